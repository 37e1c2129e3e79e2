#pragma once
// GIFT, the multiple-choice and true/false part: questions separated by blank lines, "//"
// comment lines, an optional "::name::" (not kept), an optional format marker ("[html]",
// "[moodle]", "[plain]", "[markdown]"), and the answers in braces: "{=right ~wrong ~wrong}"
// with "#feedback" after an answer, "~%50%" partial credit and "####general feedback"; answers
// inside the sentence make a missing-word question; "{T}", "{TRUE}", "{F}", "{FALSE}" a
// statement, with "#feedback if wrong#feedback if right". Short answer, numerical, matching and
// essay questions are read only to be reported.

#include "ExportRules.h"
#include "ReadResult.h"

ReadResult ReadGift(const QString& text);
ReadResult ReadGift(const QString& text, ImportProgress& progress);

// A question whose texts need formatting, review pages or "<" and "&" is written as "[html]";
// the others as plain text. A True/False item with [ans] becomes a missing-word question.
QByteArray WriteGift(const QList<OutgoingItem>& items, QList<ReportNote>& notes);
