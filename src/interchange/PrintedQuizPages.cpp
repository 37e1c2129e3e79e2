/*
 * Fills a text document with the printed quiz and then adds page breaks so that items do not
 * straddle pages. Starting at the first item anchor, it groups each item's blocks up to the next
 * item or the next forced break. It measures the group with the document layout and, when the
 * group crosses a page boundary but fits on one page, sets a break before its first block.
 */
#include "PrintedQuizPages.h"

#include "PrintedQuiz.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {
// The first block of each item: its question opens with the item's anchor.
bool OpensItem(const QTextBlock& block) {
    // The anchor may sit on any fragment of the block.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        for (const QString& name : fragment.fragment().charFormat().anchorNames())
            if (name.startsWith(PrintedItemAnchor))
                return true;
    return false;
}

bool BreaksBefore(const QTextBlock& block) {
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}
} // namespace

void LayOutPrintedQuiz(QTextDocument& document, const QuizDatabase& database, quint32 seed, QSizeF pageSize) {
    document.setHtml(PrintedQuizHtml(database, seed));
    document.setPageSize(pageSize);
    const qreal pageHeight = pageSize.height();
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QTextBlock block = document.begin();
    while (block.isValid() && !OpensItem(block))
        block = block.next();
    while (block.isValid()) {
        const QTextBlock first = block;
        qreal bottom = 0;
        do {
            bottom = std::max(bottom, layout->blockBoundingRect(block).bottom());
            block = block.next();
        } while (block.isValid() && !OpensItem(block) && !BreaksBefore(block));
        const qreal top = layout->blockBoundingRect(first).top();
        // Compares page indices of the top and bottom. With pageHeight 1000, top 950 and bottom
        // 1100, the indices 0 and 1 differ. Using bottom - 1 lets an item that ends exactly at
        // 1000 stay on page 0.
        const bool crosses = std::floor(top / pageHeight) != std::floor((bottom - 1) / pageHeight);
        // An item taller than a page is left as it is, because moving it would not stop the cut.
        if (crosses && bottom - top < pageHeight) {
            QTextBlockFormat breakBefore;
            breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(first).mergeBlockFormat(breakBefore);
        }
        while (block.isValid() && !OpensItem(block))
            block = block.next();
    }
}
