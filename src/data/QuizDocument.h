#pragma once
// The open database: its items and header, the file it came from, and whether it holds changes
// that have not reached that file. Windows change the database through it and follow
// modifiedChanged instead of asking one another.

#include "QuizDatabase.h"

#include <QObject>

class QuizDocument : public QObject {
    Q_OBJECT
public:
    QuizDatabase& Database() { return m_database; }
    const QuizDatabase& Database() const { return m_database; }
    const QString& Path() const { return m_database.Path; }

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    // Takes over a database just read from (or written to) its file: nothing is unsaved.
    void Adopt(QuizDatabase database);

signals:
    void modifiedChanged(bool modified);

private:
    QuizDatabase m_database;
    bool m_modified = false;
};
