#pragma once
// Moodle XML, the "multichoice" and "truefalse" questions: question text, general feedback and
// each answer with its "fraction" (credit in percent) and feedback; texts are HTML, Moodle's
// auto-format or plain text as their "format" says. Every other question type, categories
// included, is reported as skipped. A file that is not well-formed XML is not read at all.

#include "ExportRules.h"
#include "ReadResult.h"

#include <QByteArray>

ReadResult ReadMoodleXml(const QByteArray& bytes);
ReadResult ReadMoodleXml(const QByteArray& bytes, ImportProgress& progress);

// Multiple-choice items as "multichoice" with one answer at 100 (answer shuffling off when
// choice D is static), statements as "truefalse", True/False items with [ans] as "multichoice"
// with the gap written "_____" (they come back as multiple choice; noted).
QByteArray WriteMoodleXml(const QList<OutgoingItem>& items, QList<ReportNote>& notes);
