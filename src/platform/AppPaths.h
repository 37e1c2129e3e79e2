#pragma once
// The program's own folder, where its data files and the database folder live.

#include <QString>

class AppPaths {
public:
    explicit AppPaths(QString programFolder);
    // The folder of the running executable.
    static AppPaths OfRunningProgram();

    const QString& ProgramFolder() const { return m_programFolder; }
    // A path inside the program's folder ("SE/correct_answer.wav", "score_marks.dat").
    QString Beside(const QString& relativePath) const;

private:
    QString m_programFolder;
};
