#pragma once
// The results as CSV for spreadsheets (RFC 4180): the attempts, their answers one row each, and
// the item analysis. UTF-8 without a byte order mark, CRLF line ends and a header row; a field
// holding a comma, a quote, CR or LF is quoted, its quotes doubled. A text that a spreadsheet
// would take for a formula (starting with =, +, - or @) is written quoted behind an apostrophe,
// as spreadsheet programs export it, so that opening the file never runs a taker's "name";
// numbers are written as they are. Attempts and answers are read and written a page at a time,
// never the whole table at once.

#include "ResultsStore.h"

#include <QIODevice>

enum class CsvKind { Text, Number };

// One field as written, quoted where it must be.
QByteArray CsvField(const QString& value, CsvKind kind);

// Each writes the attempts of the filter, oldest first; the failure of the store or of the device.
std::optional<ResultsFailure> WriteAttemptsCsv(ResultsStore& store, const AttemptFilter& filter,
                                               QIODevice& out);
std::optional<ResultsFailure> WriteAnswersCsv(ResultsStore& store, const AttemptFilter& filter,
                                              QIODevice& out);
// One row per item, with its flags.
std::optional<ResultsFailure> WriteItemsCsv(ResultsStore& store, const AttemptFilter& filter, QIODevice& out);
