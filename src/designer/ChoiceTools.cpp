/*
 * Turns the Designer's answer-choice commands into plain operations on texts and items. Text tools
 * take a FieldText and return a new one, which the caller then shows. The shuffles draw from a
 * RandomSource that is reseeded before the first draw, and the dialogs go through Messages.
 * KnobDrag holds the only state: a press stores the pointer and knob positions, each move shifts
 * the knob by the pointer's travel, and a release settles it at one of its two rests.
 */
#include "ChoiceTools.h"

#include "ManualPages.h"
#include "Messages.h"
#include "RandomSource.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
const QString AnswerMarker = QStringLiteral("[ans]");
const QString StaticMarker = QStringLiteral("<static>");
// From here on a released knob goes to True/False: a pixel short of half-way between the rests.
constexpr double SnapPoint = 30.5;

// A whole number from 1 to count for a draw in [0, 1).
int DrawNumber(double draw, int count) {
    // For count 3 and a draw of 0.5, floor(1.5) + 1 gives 2; the clamp keeps the result within
    // 1..count.
    return std::clamp(int(std::floor(count * draw)) + 1, 1, count);
}
} // namespace

void KnobDrag::Press(double pointerX, double knobLeft) {
    m_dragging = true;
    m_pointerX = pointerX;
    m_knobLeft = knobLeft;
}

double KnobDrag::Move(double pointerX) {
    // Once a drag has ended at an end stop, further moves leave the knob where it is until the
    // next press.
    if (!m_dragging)
        return m_knobLeft;
    // The movement is relative: the knob shifts by the pointer's travel since the last move.
    // Starting from 19, a pointer moving from 100 to 110 brings the knob to 29.
    m_knobLeft += pointerX - m_pointerX;
    m_pointerX = pointerX;
    // Reaching or passing either rest clamps the knob there and ends the drag, so a move of 20
    // from 29 stops it at 44.
    if (m_knobLeft <= KnobLeftMultipleChoice || m_knobLeft >= KnobLeftTrueFalse) {
        m_knobLeft = std::clamp<double>(m_knobLeft, KnobLeftMultipleChoice, KnobLeftTrueFalse);
        m_dragging = false;
    }
    return m_knobLeft;
}

bool KnobDrag::Release() {
    // A knob left at 29 is below 30.5 and goes back to 19 (multiple choice); one left at 31 goes
    // to 44.
    const bool trueFalse = m_knobLeft >= SnapPoint;
    m_knobLeft = KnobRestLeft(trueFalse);
    m_dragging = false;
    return trueFalse;
}

FieldText SwitchQuestionType(const FieldText& question, bool trueFalse) {
    QString text = question.text;
    int caret = question.selStart;
    if (trueFalse) {
        // Only the first marker is moved to the front, and the caret moves on by the marker's
        // length whether or not a marker was found.
        if (const qsizetype at = text.indexOf(AnswerMarker, 0, Qt::CaseInsensitive); at >= 0)
            text.remove(at, AnswerMarker.size());
        text.prepend(AnswerMarker);
        caret += int(AnswerMarker.size());
    } else {
        // Every marker, in any case, is removed here, while the True/False branch moves only the
        // first one.
        text.remove(AnswerMarker, Qt::CaseInsensitive);
        caret -= int(AnswerMarker.size());
    }
    // The selection is emptied, with the caret as its start, before ClampSelection bounds it to
    // the text.
    return ClampSelection({text, caret, 0});
}

FieldText SelectAnswerMarker(const FieldText& field) {
    const FieldText question = ClampSelection(field);
    const qsizetype at = question.text.indexOf(AnswerMarker, 0, Qt::CaseInsensitive);
    // With "[ans]" at position 10, carets from 11 through 15 select it, giving start 10 and length
    // 5. A caret at 10 or 16, or any existing selection, leaves the field unchanged.
    if (question.selLength != 0 || at < 0 || question.selStart <= at || question.selStart > at + 5)
        return question;
    return {question.text, int(at), int(AnswerMarker.size())};
}

std::array<QString, 4> ShuffleSelected(const std::array<QString, 4>& answers, int cIndex,
                                       const QList<QuizItem>& items, RandomSource& random) {
    std::array<QString, 4> shuffled = answers;
    const int count = int(items.size());
    // A database with no items leaves the answers as they were, without reseeding.
    if (count == 0)
        return shuffled;
    random.Reseed();
    for (int slot = 1; slot <= 4; ++slot)
        if (slot != cIndex)
            shuffled[slot - 1] = items[DrawNumber(random.Next(), count) - 1].Choice(slot);
    return shuffled;
}

void ShuffleAllChoices(QList<QuizItem>& items, RandomSource& random) {
    QStringList pool;
    for (const QuizItem& item : items)
        for (const QString& choice : item.Choices)
            pool.append(choice);
    const int size = int(pool.size());
    random.Reseed();
    for (int k = 1; k <= size; ++k) {
        // The swap partner b runs from k to size. With 8 choices, k = 1 and a draw of 0.5 give
        // floor(8 * 0.5 + 1) = 5, so pool positions 0 and 4 trade places.
        const int b = std::clamp(int(std::floor((size - k + 1) * random.Next() + k)), k, size);
        pool.swapItemsAt(k - 1, b - 1);
    }
    // Pool elements that fall on a correct slot are dropped: the correct choice keeps its text.
    int m = 0;
    // m advances over every slot, correct ones included, so slot s of item i (counting items from
    // 0) reads pool position 4 * i + s - 1.
    for (QuizItem& item : items)
        for (int slot = 1; slot <= 4; ++slot, ++m)
            if (slot != item.CorrectChoice)
                item.Choice(slot) = pool[m];
}

bool ShuffleAll(QList<QuizItem>& items, RandomSource& random, Messages& messages, bool tutorialActive,
                QWidget* owner) {
    // During the tutorial no question is asked; any answer other than Yes returns before anything
    // changes.
    if (!tutorialActive &&
        messages.ShowMessage(
            "Are you sure to shuffle all the Answer Choices slots?\r\n(This can still be undone "
            "as long as you haven't saved the database).",
            MsgIcon::Question, MsgButtons::YesNo, "Shuffle All", owner) != MsgResult::Yes)
        return false;
    ShuffleAllChoices(items, random);
    // The notice is shown after every shuffle, in the tutorial too.
    messages.ShowMessage("All answer choices have been shuffled,\r\nleaving the Correct Answer in place.",
                         MsgIcon::Information, MsgButtons::OK, "Designer Page", owner);
    return true;
}

FieldText MakeStaticChoice(const FieldText& answerD) {
    // The prefix is compared in lower case, so a field starting with "<STATIC>" is returned
    // exactly as it was, selection included.
    if (answerD.text.left(StaticMarker.size()).toLower() == StaticMarker)
        return answerD;
    return {StaticMarker + answerD.text, int(StaticMarker.size()), 0};
}

FieldText InsertNumberingTag(const FieldText& answerD, int n) {
    FieldText field = ClampSelection(answerD);
    // Here the match is exact, so a field starting with "<Static>" gets a second, lower-case
    // prefix.
    if (!field.text.startsWith(StaticMarker))
        field = {StaticMarker + field.text, int(StaticMarker.size()), 0};
    QString kept;
    // When there is text before the caret, the selection gives way to a single blank, or to
    // nothing when a blank already comes before it. At the very start, the selected text is kept
    // and put back in front of the tag.
    if (field.selStart != 0)
        field =
            ReplaceSelection(field, field.text[field.selStart - 1] == ' ' ? QString() : QStringLiteral(" "));
    else
        kept = field.SelectedText();
    const int after = field.selStart + field.selLength;
    // When the character right after the selection is not a blank, a trailing blank follows the
    // tag; a caret before "x" gives "<ans=2> x".
    const bool blankAfter = after < field.text.size() && field.text[after] != ' ';
    return ReplaceSelection(field, kept + QStringLiteral("<ans=%1>").arg(n) + (blankAfter ? " " : ""));
}

QString NumberingTagMenuCaption(int n) {
    // n = 1 gives "A" and n = 4 gives "D".
    return QStringLiteral("Insert \"%1\" tag").arg(QChar(u'A' + n - 1));
}

void ShowNumberingTagsHelp(Messages& messages, QWidget* owner) {
    const QStringList lines{
        "Each of the following \"number\" is the representative of the alphabets you see in the actual quiz. "
        "The numerical range is 1 to 4, beyond that is invalid and will not show properly in the quiz. "
        "To preview the output, you can either Add to the list/Confirm Changes made on the item. ",
        "",
        "1=A",
        "2=B",
        "3=C",
        "4=D",
        "",
        "Format: <ans=#>",
        "(where # is the corresponding number).",
        "",
        "Select any of the available options from the Insert dropdown menu to automatically assign one of "
        "these.",
        "",
        "IMPORTANT:",
        QString::fromUtf8("\u2022 <static> tag is a mandatory if this tag is used;"),
        QString::fromUtf8("\u2022 Currently, this only applies on Choice D."),
        "",
        QStringLiteral("For further explanations, see \"Numbering tags\" on the page \"%1\" of the manual "
                       "(Help > Open Complete Help pages).")
            .arg(ManualPageTitle(ManualPage::ItemTexts)),
    };
    messages.ShowMessage(lines.join("\r\n"), MsgIcon::Information, MsgButtons::OK,
                         "Alphabetical Numbering Tags", owner);
}
