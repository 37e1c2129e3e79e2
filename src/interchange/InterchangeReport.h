#pragma once
// What an import or an export did: how many questions came through, and every question that was
// skipped or changed on the way, with the reason. Nothing is dropped without a note here.

#include <QList>
#include <QString>

enum class NoteKind { Skipped, Changed };

struct ReportNote {
    // Import: the line where the question starts in the file (0 for the file as a whole).
    // Export: the item number.
    int position = 0;
    NoteKind kind = NoteKind::Skipped;
    QString question; // the first words of the question, to find it by
    QString reason;
    bool operator==(const ReportNote&) const = default;
};

struct ImportReport {
    int added = 0;
    QList<ReportNote> notes;
    QString error;          // the file could not be read at all: nothing was added
    bool cancelled = false; // stopped by the user: nothing was added
};

struct ExportReport {
    int written = 0;
    QList<ReportNote> notes;
    QString error; // nothing was written
};

// The report as the user reads it: the count, then the skipped questions and the changed ones,
// each with its line or item number. With maxNotes >= 0, at most that many notes are listed and
// the rest are counted.
QString ImportSummary(const ImportReport& report, int maxNotes = -1);
QString ExportSummary(const ExportReport& report, int maxNotes = -1);

// The start of a question's plain text, as notes show it.
QString QuestionExcerpt(const QString& plainText);
