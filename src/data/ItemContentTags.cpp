/*
 * Resolves the markers stored in item texts into what is shown: question line breaks, the "[ans]"
 * placeholder, the slot letters inside a static choice D, review pages and their titles, and the
 * Designer's list entry. Each function works alone on the strings it is given. SplitPageHeader
 * relies on TextBetweenTags, and ListEntryText turns CR LF back into "|" as ExpandQuestionBreaks
 * reverses it.
 */
#include "ItemContentTags.h"

#include "Helpers.h"

namespace {
const QString StaticMarker = QStringLiteral("<static>");
const QString PageBreak = QStringLiteral("\r\n<separator>\r\n");
const QString HeaderOpen = QStringLiteral("<header>");
const QString HeaderClose = QStringLiteral("</header>");
// "<header>", "</header>" and CR LF: the body starts this far after the title's length,
// which holds only when the header opens its page.
constexpr int HeaderLineLength = 8 + 9 + 2;
} // namespace

QString ExpandQuestionBreaks(const QString& questionText) {
    QString expanded = questionText;
    return expanded.replace('|', QStringLiteral("\r\n"));
}

bool IsStaticChoice(const QString& choice) {
    return choice.startsWith(StaticMarker, Qt::CaseInsensitive);
}

QString ResolveStaticChoice(const QString& choiceD, const std::array<int, 4>& slotOfChoice) {
    QString text = choiceD.mid(StaticMarker.size());
    for (int n = 1; n <= 4; ++n) {
        // Choice 4 is pinned to slot 4; the others take their shuffled slot. With slotOfChoice {3,
        // 1, 2, 4}, "<ans=1>" becomes "<ans=C>", and the removals below leave "C".
        const int slot = n == 4 ? 4 : slotOfChoice[n - 1];
        text.replace(QString("<ans=%1>").arg(n), QString("<ans=%1>").arg(QChar('A' + slot - 1)));
    }
    text.remove(QStringLiteral("<ans="));
    // Every '>' left in the text goes, so a tag with an unknown number such as "<ans=7>" ends as
    // "7".
    text.remove('>');
    return TrimBlanks(text);
}

QString FillAnswerPlaceholder(const QString& question, const QString& choice) {
    const qsizetype at = question.indexOf(QStringLiteral("[ans]"), 0, Qt::CaseInsensitive);
    if (at < 0)
        return question;
    QString filled = question;
    // 5 is the length of "[ans]"; because the search ignores case, "[ANS]" is replaced too.
    return filled.replace(at, 5, choice);
}

QStringList SplitReviewPages(const QString& reviewsText) {
    if (reviewsText.isEmpty())
        return {};
    // A non-empty text without any separator gives a single page.
    return reviewsText.split(PageBreak);
}

ReviewPage SplitPageHeader(const QString& page) {
    if (!page.contains(HeaderOpen))
        return {DefaultReviewTitle, page};
    const QString title = TextBetweenTags(page, HeaderOpen, HeaderClose);
    // "<header>Intro</header>\r\nBody" gives the title "Intro" and a body from 5 + 19 = 24, just
    // after the CR LF. Without "</header>" the title is the whole page and the body comes out
    // empty.
    return {title, page.mid(title.size() + HeaderLineLength)};
}

QString TextBetweenTags(const QString& text, const QString& openingTag, const QString& closingTag) {
    const qsizetype open = text.indexOf(openingTag);
    if (open < 0)
        return text;
    const qsizetype start = open + openingTag.size();
    // The closing tag is searched only after the opening one, so a closing tag before it is
    // ignored.
    const qsizetype close = text.indexOf(closingTag, start);
    if (close < 0)
        return text;
    return text.sliced(start, close - start);
}

QString ListEntryText(const QuizItem& item) {
    QString question = item.QuestionText;
    question.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    return (item.QuestionMode == QuizItem::TrueFalse ? QString(TrueFalseListMark) : QString()) + question;
}
