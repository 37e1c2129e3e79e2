/*
 * Turns import and export reports into the text shown to the user: a headline or error line, then
 * a Skipped and a Changed section of note lines. Summary lays these out for both report types; a
 * budget shared by both sections limits how many note lines appear, and the rest are counted at
 * the end.
 */
#include "InterchangeReport.h"

#include <QSet>
#include <QStringList>

namespace {

constexpr int ExcerptLength = 40;

// Counts distinct positions rather than notes, so a question with three change notes counts once
// in its heading.
int QuestionsWith(const QList<ReportNote>& notes, NoteKind kind) {
    QSet<int> positions;
    for (const ReportNote& note : notes)
        if (note.kind == kind)
            positions.insert(note.position);
    return int(positions.size());
}

QString NoteLine(const ReportNote& note, const QString& positionWord) {
    QString line = "  ";
    if (note.position > 0)
        line += QString("%1 %2").arg(positionWord).arg(note.position);
    if (!note.question.isEmpty())
        line += QString(note.position > 0 ? " \"%1\"" : "\"%1\"").arg(note.question);
    return line + (line.trimmed().isEmpty() ? QString() : QString(": ")) + note.reason;
}

// The budget is shared by both sections and spent one per listed line; a negative budget means no
// limit, and at zero no more notes are listed, though a later section's heading still appears.
QStringList NoteLines(const QList<ReportNote>& notes, const QString& positionWord, int& budget) {
    QStringList lines;
    for (const NoteKind kind : {NoteKind::Skipped, NoteKind::Changed}) {
        const int questions = QuestionsWith(notes, kind);
        if (questions == 0)
            continue;
        lines.append(kind == NoteKind::Skipped ? QString("Skipped (%1):").arg(questions)
                                               : QString("Changed (%1):").arg(questions));
        for (const ReportNote& note : notes) {
            if (note.kind != kind)
                continue;
            if (budget == 0)
                break;
            lines.append(NoteLine(note, positionWord));
            if (budget > 0)
                --budget;
        }
    }
    return lines;
}

QString Summary(const QString& headline, const QString& error, const QList<ReportNote>& notes,
                const QString& positionWord, int maxNotes) {
    QStringList lines{error.isEmpty() ? headline : error};
    int budget = maxNotes;
    lines += NoteLines(notes, positionWord, budget);
    // The number of notes listed, which matches what NoteLines spent: all of them when maxNotes is
    // negative.
    const qsizetype listed = maxNotes < 0 ? notes.size() : qMin<qsizetype>(maxNotes, notes.size());
    if (listed < notes.size())
        lines.append(QString("... and %1 more note(s).").arg(notes.size() - listed));
    return lines.join('\n');
}

} // namespace

QString ImportSummary(const ImportReport& report, int maxNotes) {
    if (report.cancelled)
        return "The import was cancelled. Nothing was imported.";
    const QString headline =
        report.added == 1 ? QString("1 question added.") : QString("%1 questions added.").arg(report.added);
    const QString error = report.error.isEmpty() ? QString() : "Nothing was imported: " + report.error;
    return Summary(headline, error, report.notes, "line", maxNotes);
}

QString ExportSummary(const ExportReport& report, int maxNotes) {
    const QString headline =
        report.written == 1 ? QString("1 item written.") : QString("%1 items written.").arg(report.written);
    const QString error = report.error.isEmpty() ? QString() : "Nothing was written: " + report.error;
    return Summary(headline, error, report.notes, "item", maxNotes);
}

QString QuestionExcerpt(const QString& plainText) {
    const QString flat = plainText.simplified();
    // At most 40 characters: longer text keeps its first 37, trimmed, followed by "...".
    return flat.size() <= ExcerptLength ? flat : flat.left(ExcerptLength - 3).trimmed() + "...";
}
