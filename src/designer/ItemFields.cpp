/*
 * Converts between the edit fields and a QuizItem: BuildItem goes one way and FieldsForEditing the
 * other, and ItemFieldsChanged compares them in the form that FieldsForEditing shows.
 * RenderChoiceD and AnyAnswerEmpty read the tags of answer D.
 */
#include "ItemFields.h"

#include "Helpers.h"
#include "ItemContentTags.h"

namespace {
const QString NumberingTag = QStringLiteral("<ans=");
const QString StaticMarker = QStringLiteral("<static>");
} // namespace

QuizItem BuildItem(const EditFields& fields, BuildKind kind) {
    // Only Add to List trims; Confirm Changes stores the text as typed.
    const bool trim = kind == BuildKind::AddToList;
    QuizItem item;
    item.QuestionText = trim ? TrimBlanks(fields.question) : fields.question;
    item.QuestionMode = fields.trueFalse ? QuizItem::TrueFalse : QuizItem::MultipleChoice;
    item.Choices = fields.answers;
    item.CorrectChoice = fields.cIndex;
    item.ReviewsText = trim ? TrimBlanks(fields.reviews) : fields.reviews;
    return item;
}

EditFields FieldsForEditing(const QuizItem& item) {
    // The question is expanded here and in ItemFieldsChanged the same way, so an item opened and
    // left untouched compares equal.
    return {ExpandQuestionBreaks(item.QuestionText), item.QuestionMode == QuizItem::TrueFalse, item.Choices,
            item.CorrectChoice, item.ReviewsText};
}

QString RenderChoiceD(const QString& text) {
    // The marker is found in any case, but "<ans=" is only found, converted and removed in lower
    // case.
    if (!text.contains(StaticMarker, Qt::CaseInsensitive))
        return text;
    // The first eight characters go wherever the marker stands: "<static>x <ans=2>" becomes "x
    // <ans=2>", then "x <ans=B>", and after the removals "x B".
    QString rendered = text.mid(StaticMarker.size());
    for (qsizetype at = rendered.indexOf(NumberingTag); at >= 0;
         at = rendered.indexOf(NumberingTag, at + 1)) {
        const qsizetype digitAt = at + NumberingTag.size();
        if (digitAt < rendered.size() && rendered[digitAt] >= '1' && rendered[digitAt] <= '4')
            rendered[digitAt] = QChar('A' + rendered[digitAt].unicode() - '1');
    }
    rendered.remove(NumberingTag);
    rendered.remove('>');
    return rendered;
}

bool AnyAnswerEmpty(const std::array<QString, 4>& answers) {
    for (const QString& answer : answers)
        if (TrimBlanks(answer).isEmpty())
            return true;
    // The trimmed answer D is lowercased before the comparison, so "  <STATIC> " also counts as
    // empty.
    return TrimBlanks(answers[3]).toLower() == StaticMarker;
}

bool ItemFieldsChanged(const EditFields& fields, const QuizItem& item) {
    return fields.question != ExpandQuestionBreaks(item.QuestionText) || fields.reviews != item.ReviewsText ||
           fields.cIndex != item.CorrectChoice || fields.answers != item.Choices;
}
