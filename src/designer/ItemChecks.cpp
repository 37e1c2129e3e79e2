/*
 * Decides whether the Designer's edit fields may be written into an item. CheckAddToList and
 * CheckConfirmChanges run their checks in a fixed order and return the first one that fails, or
 * nothing when all pass. CheckNumberingTags scans answer D for "<ans=" and reports where the first
 * bad tag's text lies, so the caller can select it; NumberingTagRefusal gives the message that
 * goes with it.
 */
#include "ItemChecks.h"

#include "Helpers.h"
#include "ItemContentTags.h"

namespace {
const QString DesignerCaption = QStringLiteral("Designer Page");
const QString EmptyQuestion = QStringLiteral("Question text cannot be empty.");
const QString EmptyAnswer =
    QStringLiteral("One or more answer field is empty. You need to get all four of them filled.");

Refusal EmptyAnswerRefusal() {
    return {EmptyAnswer, MsgIcon::Exclamation, DesignerCaption};
}

// Takes the seven characters from `at`, lowercased; a tag cut off by the end of the text yields
// fewer than seven and fails. So "<ANS=3>" passes, while "<ans=5>" and "<ans=12>" fail.
bool IsNumberingTag(const QString& text, qsizetype at) {
    const QString tag = text.mid(at, 7).toLower();
    return tag.size() == 7 && tag.startsWith(QStringLiteral("<ans=")) && tag[5] >= '1' && tag[5] <= '4' &&
           tag[6] == '>';
}
} // namespace

std::optional<Refusal> CheckAddToList(const EditFields& fields, const QuestionList& list) {
    if (TrimBlanks(fields.question).isEmpty())
        return Refusal{EmptyQuestion, MsgIcon::Information, "Add", FocusTarget::QuestionField};
    // The mark is looked for on the untrimmed question, so a mark after leading blanks does not
    // skip the answer check.
    if (!fields.question.startsWith(TrueFalseListMark) && AnyAnswerEmpty(fields.answers))
        return EmptyAnswerRefusal();
    if (fields.cIndex == 0)
        return Refusal{"You haven't specified the Correct Answer for the question.", MsgIcon::Information,
                       "Design Form"};
    // The limit comes before the duplicate search, so a full list is refused without a scan of
    // every entry.
    if (list.Count() >= ItemLimit)
        return Refusal{"You have reached the limit number of items allowed.\r\nIf you wish to add some more "
                       "entries, you are encouraged to create a new database instead.",
                       MsgIcon::Exclamation, "Add", FocusTarget::List};
    // The match ignores case; its row goes into the refusal so that the existing entry can be
    // selected.
    if (const int row = list.FindEntry(fields.question); row >= 0)
        return Refusal{"Such entry already exists.", MsgIcon::Information, "Add", FocusTarget::List, row};
    return std::nullopt;
}

std::optional<Refusal> CheckConfirmChanges(const EditFields& fields) {
    // Here the answers are checked first, so an item with both an empty question and an empty
    // answer gets the answer message.
    if (AnyAnswerEmpty(fields.answers))
        return EmptyAnswerRefusal();
    if (TrimBlanks(fields.question).isEmpty())
        return Refusal{EmptyQuestion, MsgIcon::Information, "Edit", FocusTarget::QuestionField};
    return std::nullopt;
}

NumberingTagCheck CheckNumberingTags(const QString& answerD) {
    const QString opening = QStringLiteral("<ans=");
    for (qsizetype at = answerD.indexOf(opening, 0, Qt::CaseInsensitive); at >= 0;
         at = answerD.indexOf(opening, at + 4, Qt::CaseInsensitive)) {
        if (IsNumberingTag(answerD, at))
            continue;
        // For "x <ans=7> y": at is 2, start is 7, close is 8, so the selection is the single
        // character "7". With no ">" after the tag, the selection runs to the end of the text.
        const qsizetype start = at + opening.size();
        const qsizetype close = answerD.indexOf('>', start);
        const qsizetype end = close < 0 ? answerD.size() : close;
        return {false, int(start), int(end - start)};
    }
    // No bad tag: valid, with an empty selection.
    return {};
}

Refusal NumberingTagRefusal(bool adding) {
    return {"Wrong numbering tag.\r\nValid numbers are 1 to 4 only.", MsgIcon::Exclamation,
            adding ? "Add" : "Edit", FocusTarget::AnswerD};
}
