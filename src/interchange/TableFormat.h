#pragma once
// Our own table, CSV or TSV: a header row naming the columns question, A, B, C, D, correct and
// (if wanted) reviews, in any order and letter case; then one item a row, "correct" holding the
// letter A to D. Fields follow RFC 4180: in double quotes when they hold the separator, a quote,
// a line break or outer blanks, with quotes doubled. Texts are exactly as stored, tags included;
// the question of a True/False item starts with "<mode=tf>", as in the Designer's list, and such
// an item may leave choices empty, as the Designer's Add to List allows.

#include "ImportProgress.h"
#include "InterchangeReport.h"
#include "QuizDatabase.h"

#include <QByteArray>
#include <QList>

struct TableItem {
    int line = 0; // where its row starts
    QuizItem item;
};

struct TableRead {
    QList<TableItem> items;
    QList<ReportNote> notes;
    QString error; // the header row is missing or wrong: nothing is read
};

// The separator is a tab for TSV; for CSV a comma, or a semicolon when the header row uses one
// (as spreadsheets do where the comma is the decimal sign).
TableRead ReadTable(const QString& text, QChar separator);
TableRead ReadTable(const QString& text, QChar separator, ImportProgress& progress);

struct TableWrite {
    QByteArray bytes; // UTF-8 with a byte-order mark, so spreadsheets know it
    int written = 0;
};

// Every item with a question, a correct choice 1 to 4 and a known question type; the others
// are noted as skipped.
TableWrite WriteTable(const QList<QuizItem>& items, QChar separator, QList<ReportNote>& notes);
