#include "PrintedQuiz.h"

#include "ExportRules.h"

namespace {
const QString Letters = QStringLiteral("ABCD");

QString HeaderLine(const QString& label, const QString& value) {
    return value.isEmpty() ? QString() : QStringLiteral("<p>%1: %2</p>").arg(label, HtmlEscape(value));
}

QString QuestionHtml(const OutgoingItem& item, int shownNumber) {
    const RichText question = item.kind == OutgoingKind::Gap ? WithGapText(item.question) : item.question;
    QString html = QStringLiteral("<p style=\"margin-top: 12px;\"><b>%1.</b> %2</p>")
                       .arg(shownNumber)
                       .arg(HtmlFromRich(question));
    if (item.kind == OutgoingKind::Statement)
        return html + "<p style=\"margin-left: 24px;\">True / False</p>";
    html += "<table style=\"margin-left: 24px;\">";
    for (int i = 0; i < 4; ++i)
        html += QStringLiteral("<tr><td>%1.&nbsp;</td><td>%2</td></tr>")
                    .arg(Letters[i])
                    .arg(HtmlEscape(item.choices[i]));
    return html + "</table>";
}

QString KeyEntry(const OutgoingItem& item) {
    if (item.kind == OutgoingKind::Statement)
        return item.statementTrue ? QStringLiteral("True") : QStringLiteral("False");
    return QString(Letters[item.right - 1]);
}
} // namespace

QString PrintedQuizHtml(const QuizDatabase& database) {
    QString title = database.Header.Title.Trimmed();
    if (title.isEmpty())
        title = QStringLiteral("Quiz");
    QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(HtmlEscape(title));
    html += HeaderLine("Author", database.Header.Author.Trimmed());

    QString key;
    QList<ReportNote> notes; // items no document can show are left out, as an export leaves them
    int shown = 0;
    for (int number = 1; number <= database.ItemCount(); ++number) {
        const std::optional<OutgoingItem> item = PrepareItem(database.Item(number), number, notes);
        if (!item)
            continue;
        ++shown;
        html += QuestionHtml(*item, shown);
        key +=
            QStringLiteral("<tr><td><b>%1.</b>&nbsp;</td><td>%2</td></tr>").arg(shown).arg(KeyEntry(*item));
    }
    html +=
        QStringLiteral("<h2 style=\"page-break-before: always;\">Answer key</h2><table>%1</table>").arg(key);
    return html + "</body></html>";
}
