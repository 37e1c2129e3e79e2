#pragma once
// The printed quiz laid out on pages: a text document moves only lines to the next page, so an
// item near the bottom of a page would be cut in two. Each item that would cross a page break
// starts on the next page instead (one taller than a page is left to break).

#include <QSizeF>

class QTextDocument;
struct QuizDatabase;

// Fills `document` with the printed quiz and lays it out on pages of `pageSize`, in the units of
// the document's paint device.
void LayOutPrintedQuiz(QTextDocument& document, const QuizDatabase& database, quint32 seed, QSizeF pageSize);
