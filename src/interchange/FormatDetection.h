#pragma once
// Which format a file to import is written in. The file dialog's filter only narrows the list the
// user picks from: a ".gift" file chosen under the Aiken filter is still GIFT.

#include "InterchangeFormat.h"

#include <QByteArray>
#include <QString>
#include <optional>

// How much of a file's start the content rules look at.
inline constexpr qint64 FormatSniffBytes = 64 * 1024;

// A suffix of one format decides ("gift", "xml", "csv", "tsv", "tab"). Any other name, above all
// ".txt" (Aiken, GIFT and TSV all use it), is decided by the start of the content: a Moodle
// <quiz>, a table's header row (question ... correct), GIFT's answer braces and "::name::" against
// Aiken's "ANSWER:" lines. Where the content does not tell either, `fallback` (the filter's format)
// is taken, else the usual format of the suffix; nothing when there is neither.
std::optional<QuizFormat> DetectImportFormat(const QString& fileName, const QByteArray& start,
                                             std::optional<QuizFormat> fallback = {});

// The one format whose suffix the name has ("quiz.gift"); nothing for ".txt", which several share.
std::optional<QuizFormat> FormatOfFileName(const QString& fileName);

// The format a file dialog filter of FileDialogFilter stands for; nothing for any other filter.
std::optional<QuizFormat> FormatOfFilter(const QString& filter);

// "All supported files (*.txt *.gift ...)": every suffix of every format, once.
QString AllSupportedFilter();
