#pragma once
// The interchange folder: import and export of quizzes in the formats of other quiz tools
// (Aiken, GIFT, Moodle XML) and in our own CSV/TSV table. Plain logic on Qt Core and the markup
// parser of richtext_core; it never includes a widget header and shows no message itself:
// every call returns a report for the caller to show.
//
// The Designer's File menu uses two calls:
//   Import: format = DetectImportFileFormat(path, format of the filter chosen);
//           ImportResult imported = ImportQuizFile(path, *format, progress);
//           append imported.items to the open database as a paste does (an empty database's
//           blank item 1 is replaced), mark it changed when any item came, and show
//           ImportSummary(imported.report, 20).
//   Export: ExportReport exported = ExportQuizFile(database, format, path);
//           show ExportSummary(exported, 20).
// FileDialogFilter (InterchangeFormat.h) gives the dialogs' filters.

#include "ImportProgress.h"
#include "InterchangeFormat.h"
#include "InterchangeReport.h"
#include "QuizDatabase.h"

#include <QByteArray>
#include <QList>

// Larger files are refused before they are read.
inline constexpr qint64 MaximumImportBytes = 32 * 1024 * 1024;

struct ImportResult {
    QList<QuizItem> items; // valid items, ready to store: four choices, a correct choice 1 to 4
    ImportReport report;   // report.added == items.size()
};

// Never fails silently: a file that cannot be read at all gives no items and the reason in
// report.error; every question that was skipped or changed has a note with its line.
// With a progress callback that returns false, the import stops: no items, report.cancelled set.
ImportResult ImportQuizFile(const QString& path, QuizFormat format,
                            const ImportProgress::Callback& progress = {});
ImportResult ImportQuizData(const QByteArray& data, QuizFormat format,
                            const ImportProgress::Callback& progress = {});

// The format of the file at the path by its name and the start of its content (DetectImportFormat).
std::optional<QuizFormat> DetectImportFileFormat(const QString& path, std::optional<QuizFormat> fallback);

struct ExportedData {
    QByteArray data; // UTF-8
    ExportReport report;
};

ExportedData ExportQuizData(const QList<QuizItem>& items, QuizFormat format);

// Writes the database's items to the path. The file is replaced only when it is complete and
// holds at least one item; otherwise report.error tells why and the old file stays.
ExportReport ExportQuizFile(const QuizDatabase& database, QuizFormat format, const QString& path);
