#pragma once
// Aiken: multiple-choice questions as plain text. A question line (we also take several),
// choice lines "A. text" or "A) text" (the blank may be missing), then "ANSWER: B"; blank lines between
// questions. "ANSWER: A, C" names several right answers, which the import rules skip.

#include "ExportRules.h"
#include "ReadResult.h"

ReadResult ReadAiken(const QString& text);
ReadResult ReadAiken(const QString& text, ImportProgress& progress);

// Writes the items it can; each loss (formatting, reviews, the gap of a True/False item, line
// breaks) is noted. A statement is written with the choices True and False.
QByteArray WriteAiken(const QList<OutgoingItem>& items, QList<ReportNote>& notes);
