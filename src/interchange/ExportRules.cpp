/*
 * Converts a stored QuizItem into the format-neutral OutgoingItem that the export writers print.
 * RefusedForExport first drops items that cannot be written and notes why. PrepareItem then
 * classifies each remaining item as a fixed true-or-false statement, a True/False item with a gap,
 * or an ordinary four-choice question. WithGapText and NoteChange are shared with the writers: one
 * puts the visible gap text in place of the gap mark, the other records a loss against an item.
 */
#include "ExportRules.h"

#include "ItemContentTags.h"

#include <QRegularExpression>

namespace {

// Matches a whole question of the form "text" is [ans]. ; the capture is the statement's text, and
// line breaks inside it are allowed.
const QRegularExpression StatementPattern(R"re(^"(.*)" is \[ans\]\.$)re",
                                          QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression AnswerPlaceholder(R"(\[ans\])", QRegularExpression::CaseInsensitiveOption);

QString Excerpt(const RichText& question) {
    return QuestionExcerpt(PlainFromRich(WithGapText(question)));
}

// The import's form of a fixed statement, and whether it is true.
std::optional<bool> StatementTruth(const QuizItem& item, const QString& question) {
    // A statement needs True/False mode, the pattern, choices "true" and "false", a correct choice
    // of 1 or 2, and choices 3 and 4 both equal to the wrong word. For example, correct 1 needs
    // "true", "false", "false", "false" and gives true.
    if (item.QuestionMode != QuizItem::TrueFalse || !StatementPattern.match(question).hasMatch())
        return std::nullopt;
    const bool statementTrue = item.CorrectChoice == 1;
    const QString wrong = statementTrue ? "false" : "true";
    if ((item.CorrectChoice != 1 && item.CorrectChoice != 2) || item.Choice(1) != u"true" ||
        item.Choice(2) != u"false" || item.Choice(3) != wrong || item.Choice(4) != wrong)
        return std::nullopt;
    return statementTrue;
}

QList<RichPage> ReviewPages(const QString& reviews) {
    QList<RichPage> pages;
    for (const QString& page : SplitReviewPages(reviews)) {
        const ReviewPage split = SplitPageHeader(page);
        // A title is kept only when the page had an explicit <header>.
        const bool titled = page.contains(QStringLiteral("<header>"));
        pages.append({titled ? split.title : QString(), RichFromMarkup(split.body)});
    }
    return pages;
}

} // namespace

bool RefusedForExport(const QuizItem& item, int number, QList<ReportNote>& notes) {
    const QString plain = ParseMarkup(ExpandQuestionBreaks(item.QuestionText), {}).PlainCaption;
    QString reason;
    // Checks run in order and only the first failure is reported: unknown type, then a correct
    // choice outside 1 to 4, then an empty question.
    if (item.QuestionMode != QuizItem::MultipleChoice && item.QuestionMode != QuizItem::TrueFalse)
        reason = QString("question type %1 is unknown").arg(item.QuestionMode);
    else if (item.CorrectChoice < 1 || item.CorrectChoice > 4)
        reason = QString("no correct choice (it is %1, not 1 to 4)").arg(item.CorrectChoice);
    else if (plain.trimmed().isEmpty())
        reason = "the question is empty";
    if (reason.isEmpty())
        return false;
    notes.append({number, NoteKind::Skipped, QuestionExcerpt(plain), reason});
    return true;
}

std::optional<OutgoingItem> PrepareItem(const QuizItem& item, int number, QList<ReportNote>& notes) {
    if (RefusedForExport(item, number, notes))
        return std::nullopt;
    OutgoingItem out;
    out.number = number;
    QString question = ExpandQuestionBreaks(item.QuestionText);
    out.right = item.CorrectChoice;
    out.reviews = ReviewPages(item.ReviewsText);
    // A statement returns here without choices. The writers use statementTrue instead.
    if (const std::optional<bool> truth = StatementTruth(item, question)) {
        out.kind = OutgoingKind::Statement;
        out.statementTrue = *truth;
        out.question = RichFromMarkup(StatementPattern.match(question).captured(1));
        return out;
    }
    for (int n = 1; n <= 4; ++n)
        out.choices[n - 1] = item.Choice(n);
    if (IsStaticChoice(item.Choice(4))) {
        out.staticChoiceD = true;
        // A static choice D is written as the text it shows for choices 1 to 4.
        out.choices[3] = ResolveStaticChoice(item.Choice(4), {1, 2, 3, 4});
    }
    const QRegularExpressionMatch placeholder = AnswerPlaceholder.match(question);
    const bool trueFalse = item.QuestionMode == QuizItem::TrueFalse;
    // Only the first [ans] (any case) becomes the gap mark.
    if (trueFalse && placeholder.hasMatch()) {
        out.kind = OutgoingKind::Gap;
        question.replace(placeholder.capturedStart(), placeholder.capturedLength(), GapMark);
    }
    out.question = RichFromMarkup(question);
    // The note is added after out.question is set, because NoteChange takes its excerpt from that
    // field.
    if (trueFalse && !placeholder.hasMatch())
        NoteChange(notes, out, "True/False item without [ans] written as a multiple-choice question");
    return out;
}

RichText WithGapText(const RichText& question) {
    RichText written = question;
    for (MarkupPiece& piece : written)
        piece.Text.replace(GapMark, GapText);
    return written;
}

void NoteChange(QList<ReportNote>& notes, const OutgoingItem& item, const QString& reason) {
    notes.append({item.number, NoteKind::Changed, Excerpt(item.question), reason});
}
