/*
 * Entry points for import and export. Import refuses oversized data, reads it as table rows or
 * foreign questions in the first half of the progress range, turns each into a validated QuizItem
 * in the second half, then clears everything on cancel or file-level error, and sorts notes by
 * position. Export writes tables straight from the items and otherwise prepares each item before
 * handing it to the Aiken, GIFT or Moodle XML writer. The file calls add the size limit,
 * regular-file reading and whole-file replacement.
 */
#include "QuizInterchange.h"

#include "AikenFormat.h"
#include "FormatDetection.h"
#include "GiftFormat.h"
#include "MoodleXmlFormat.h"
#include "RegularFile.h"
#include "SourceText.h"
#include "TableFormat.h"
#include "WholeFile.h"

#include <QFileInfo>
#include <algorithm>

namespace {

QString TooLarge(qint64 bytes) {
    return QString("the file has %1 bytes; at most %2 can be imported").arg(bytes).arg(MaximumImportBytes);
}

QChar Separator(QuizFormat format) {
    return format == QuizFormat::Tsv ? u'\t' : u',';
}

// Only formats other than table and Moodle XML reach this, and any of them that is not Aiken is
// read as GIFT.
ReadResult Read(const QString& text, QuizFormat format, ImportProgress& progress) {
    return format == QuizFormat::Aiken ? ReadAiken(text, progress) : ReadGift(text, progress);
}

// Reading the file and making items of its questions take about as long as each other.
constexpr int ReadingPermille = 500;

// AcceptItem decides and notes the refusal. Empty choices on True/False items are allowed only
// where a caller passes AllowedForTrueFalse, which the table import does.
void AddItem(ImportResult& result, QuizItem item, int line, EmptyChoices empty = EmptyChoices::Refused) {
    if (AcceptItem(item, line, result.report.notes, empty))
        result.items.append(item);
}

} // namespace

ImportResult ImportQuizData(const QByteArray& data, QuizFormat format,
                            const ImportProgress::Callback& callback) {
    ImportResult result;
    ImportReport& report = result.report;
    // Checked here as well, because data may come from somewhere other than ImportQuizFile.
    if (data.size() > MaximumImportBytes) {
        report.error = TooLarge(data.size());
        return result;
    }
    ImportProgress progress(callback);
    progress.Phase(0, ReadingPermille);
    // Reports the start of reading before any work is done.
    progress.Step(0, 1);
    if (format == QuizFormat::Csv || format == QuizFormat::Tsv) {
        const SourceText source = DecodeSource(data);
        // Position 0 sorts this note ahead of every line-based note.
        if (source.readAsWindows1252)
            report.notes.append(
                {0, NoteKind::Changed, {}, "the file is not UTF-8; it was read as Windows-1252"});
        TableRead table = ReadTable(source.text, Separator(format), progress);
        report.error = table.error;
        report.notes += table.notes;
        progress.Phase(ReadingPermille, 1000);
        // The loop stops at the first Step that returns false, and the cancel check below then
        // discards what was added.
        for (qsizetype i = 0; i < table.items.size() && progress.Step(i, table.items.size()); ++i)
            AddItem(result, table.items[i].item, table.items[i].line, EmptyChoices::AllowedForTrueFalse);
    } else {
        ReadResult read;
        if (format == QuizFormat::MoodleXml) {
            // The XML reader is given the raw bytes and decodes them itself, so no Windows-1252
            // note arises here.
            read = ReadMoodleXml(data, progress);
        } else {
            const SourceText source = DecodeSource(data);
            if (source.readAsWindows1252)
                report.notes.append(
                    {0, NoteKind::Changed, {}, "the file is not UTF-8; it was read as Windows-1252"});
            read = Read(source.text, format, progress);
        }
        report.error = read.error;
        report.notes += read.notes;
        progress.Phase(ReadingPermille, 1000);
        const QList<ForeignQuestion>& questions = read.questions;
        for (qsizetype i = 0; i < questions.size() && progress.Step(i, questions.size()); ++i)
            if (std::optional<QuizItem> item = ItemFromQuestion(questions[i], report.notes))
                AddItem(result, *item, questions[i].line);
    }
    // Stopped catches a stop in either phase or inside a reader. The final Step gives a last
    // chance to cancel. Either way, items, notes and error are all dropped.
    if (progress.Stopped() || !progress.Step(1, 1)) {
        result = {};
        result.report.cancelled = true;
        return result;
    }
    // A file-level error leaves only the error, even if some rows were read before it.
    if (!report.error.isEmpty()) {
        result.items.clear();
        report.notes.clear();
    }
    // Stable, so notes on the same line keep the order in which they were added.
    std::stable_sort(report.notes.begin(), report.notes.end(),
                     [](const ReportNote& a, const ReportNote& b) { return a.position < b.position; });
    report.added = int(result.items.size());
    return result;
}

ImportResult ImportQuizFile(const QString& path, QuizFormat format,
                            const ImportProgress::Callback& callback) {
    ImportResult result;
    const QFileInfo info(path);
    // isFile keeps the size of a FIFO or a device from being consulted. ReadRegularFile applies
    // the same limit while reading.
    if (info.isFile() && info.size() > MaximumImportBytes) {
        result.report.error = TooLarge(info.size());
        return result;
    }
    // Only a regular file: a FIFO or a device chosen by mistake would block the window.
    const std::optional<QByteArray> data = ReadRegularFile(path, MaximumImportBytes, &result.report.error);
    if (!data)
        return result;
    return ImportQuizData(*data, format, callback);
}

std::optional<QuizFormat> DetectImportFileFormat(const QString& path, std::optional<QuizFormat> fallback) {
    // An unreadable file gives an empty start, leaving detection to the name and the fallback.
    return DetectImportFormat(path, ReadRegularFileStart(path, FormatSniffBytes).value_or(QByteArray()),
                              fallback);
}

ExportedData ExportQuizData(const QList<QuizItem>& items, QuizFormat format) {
    ExportedData exported;
    ExportReport& report = exported.report;
    if (format == QuizFormat::Csv || format == QuizFormat::Tsv) {
        // Table formats take the stored items as they are, without PrepareItem.
        const TableWrite table = WriteTable(items, Separator(format), report.notes);
        exported.data = table.bytes;
        report.written = table.written;
        return exported;
    }
    QList<OutgoingItem> outgoing;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (std::optional<OutgoingItem> item = PrepareItem(items[i], int(i + 1), report.notes))
            outgoing.append(*item);
    switch (format) {
    case QuizFormat::Aiken:
        exported.data = WriteAiken(outgoing, report.notes);
        break;
    case QuizFormat::Gift:
        exported.data = WriteGift(outgoing, report.notes);
        break;
    // Moodle XML, and any format not named above, is written as Moodle XML.
    default:
        exported.data = WriteMoodleXml(outgoing, report.notes);
        break;
    }
    std::stable_sort(report.notes.begin(), report.notes.end(),
                     [](const ReportNote& a, const ReportNote& b) { return a.position < b.position; });
    report.written = int(outgoing.size());
    return exported;
}

ExportReport ExportQuizFile(const QuizDatabase& database, QuizFormat format, const QString& path) {
    ExportedData exported = ExportQuizData(database.Items, format);
    ExportReport& report = exported.report;
    // With nothing written, the file on disk is left untouched.
    if (report.written == 0) {
        report.error = "no item can be written";
        return report;
    }
    if (!ReplaceFileWhole(path, exported.data, &report.error))
        report.written = 0;
    return report;
}
