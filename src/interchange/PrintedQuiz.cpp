/*
 * Builds the printable HTML for a quiz database. PrintedQuizHtml prepares each stored item as an
 * export would, PrintItem renders its question and its choices in shuffled order, and the key rows
 * are collected alongside and appended after a page break. One QRandomGenerator, seeded with the
 * shown seed, is drawn from item by item in order, so the same seed and database give the same
 * order.
 */
#include "PrintedQuiz.h"

#include "ExportRules.h"
#include "ItemContentTags.h"

#include <QRandomGenerator>
#include <array>
#include <numeric>

namespace {
const QString Letters = QStringLiteral("ABCD");

// The slot (1 to 4) that shows each choice: a shuffle of the four, or of the first three when
// choice D is static.
std::array<int, 4> ShuffledSlots(bool staticChoiceD, QRandomGenerator& random) {
    std::array<int, 4> slotOf;
    std::iota(slotOf.begin(), slotOf.end(), 1);
    const int shuffled = staticChoiceD ? 3 : 4;
    for (int i = shuffled - 1; i > 0; --i)
        std::swap(slotOf[i], slotOf[random.bounded(i + 1)]);
    return slotOf;
}

QString HeaderLine(const QString& label, const QString& value) {
    return QStringLiteral("<p>%1: %2</p>").arg(label, HtmlEscape(value));
}

// One item and its key entry, in the printed order.
struct PrintedItem {
    QString html;
    QString key;
};

PrintedItem PrintItem(const OutgoingItem& item, const QuizItem& stored, int shownNumber,
                      QRandomGenerator& random) {
    const RichText question = item.kind == OutgoingKind::Gap ? WithGapText(item.question) : item.question;
    // The anchor is named, for example, "printed-item-7", and LayOutPrintedQuiz finds items by it.
    // The number is the printed one, so items left out leave no gap.
    QString html = QStringLiteral("<p style=\"margin-top: 12px;\"><b><a name=\"%1%2\">%2.</a></b> %3</p>")
                       .arg(PrintedItemAnchor)
                       .arg(shownNumber)
                       .arg(HtmlFromRich(question));
    if (item.kind == OutgoingKind::Statement) {
        // A statement draws no random numbers.
        html += "<p style=\"margin-left: 24px;\">True / False</p>";
        return {html, item.statementTrue ? QStringLiteral("True") : QStringLiteral("False")};
    }
    const std::array<int, 4> slotOfChoice = ShuffledSlots(item.staticChoiceD, random);
    std::array<QString, 4> shown;
    for (int choice = 0; choice < 4; ++choice)
        shown[slotOfChoice[choice] - 1] = item.choices[choice];
    if (item.staticChoiceD)
        shown[3] = ResolveStaticChoice(stored.Choice(4), slotOfChoice);
    html += "<table style=\"margin-left: 24px;\">";
    for (int slot = 0; slot < 4; ++slot)
        html += QStringLiteral("<tr><td>%1.&nbsp;</td><td>%2</td></tr>")
                    .arg(Letters[slot])
                    .arg(HtmlEscape(shown[slot]));
    html += "</table>";
    // For example, with right = 2 and slotOf {3,1,2,4}, the key is slot 1, printed as "A".
    return {html, QString(Letters[slotOfChoice[item.right - 1] - 1])};
}
} // namespace

QString PrintedQuizHtml(const QuizDatabase& database) {
    // The seed is drawn from 1 to 999999.
    return PrintedQuizHtml(database, QRandomGenerator::system()->bounded(1u, 1000000u));
}

QString PrintedQuizHtml(const QuizDatabase& database, quint32 seed) {
    QString title = database.Header.Title.Trimmed();
    if (title.isEmpty())
        title = QStringLiteral("Quiz");
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(HtmlEscape(title));
    // "-" is what an author who gives no name usually types.
    const QString author = database.Header.Author.Trimmed();
    if (!author.isEmpty() && author != u"-")
        html += HeaderLine("Author", author);
    html += HeaderLine("Choice order", QString::number(seed));

    QRandomGenerator random(seed);
    QString key;
    // The notes are collected only because PrepareItem needs them, and nothing shows them.
    QList<ReportNote> notes; // items no document can show are left out, as an export leaves them
    int shown = 0;
    // number runs over all stored items, while shown counts only printed ones. If item 2 is
    // refused, items 1 and 3 print as 1 and 2.
    for (int number = 1; number <= database.ItemCount(); ++number) {
        const std::optional<OutgoingItem> item = PrepareItem(database.Item(number), number, notes);
        if (!item)
            continue;
        ++shown;
        // The stored item is passed as well, because a static choice D is resolved from its raw
        // choice 4.
        const PrintedItem printed = PrintItem(*item, database.Item(number), shown, random);
        html += printed.html;
        key += QStringLiteral("<tr><td><b>%1.</b>&nbsp;</td><td>%2</td></tr>").arg(shown).arg(printed.key);
    }
    // The seed is repeated on the key page, so a key can be matched with its sheet.
    html += QStringLiteral("<h2 style=\"page-break-before: always;\">Answer key</h2>%1<table>%2</table>")
                .arg(HeaderLine("Choice order", QString::number(seed)), key);
    return html + "</body></html>";
}
