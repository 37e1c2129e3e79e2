/*
 * Maps an item and its slot arrangement to what the screen shows. The kind chooses between one
 * True/False statement and lettered captions. The slot order gives each caption its letter and
 * locates the right slot, and the caption widths pick the layout.
 */
#include "ItemPresentation.h"

#include "ItemContentTags.h"

namespace {
QString SlotCaption(int slot, const QString& text) {
    // Slot 2 with the text "Paris" gives "B. Paris".
    return QChar('A' + slot - 1) + QStringLiteral(". ") + text;
}
} // namespace

ItemKind KindOf(const QuizItem& item) {
    switch (item.QuestionMode) {
    case QuizItem::MultipleChoice:
        return ItemKind::MultipleChoice;
    case QuizItem::TrueFalse:
        return ItemKind::TrueFalse;
    default:
        return ItemKind::Unknown;
    }
}

ItemPresentation PresentItem(const QuizItem& item, const QList<int>& slotOrder, const TextWidth& width) {
    ItemPresentation shown;
    shown.Kind = KindOf(item);
    shown.StaticChoiceD = IsStaticChoice(item.Choice(4));
    shown.QuestionCaption = ExpandQuestionBreaks(item.QuestionText);

    if (shown.Kind != ItemKind::MultipleChoice) {
        // True/False and unknown items show a single statement, the choice in slot 1, but only
        // True/False fills the answer placeholder.
        const int statementChoice = slotOrder.first();
        shown.StatementTrue = statementChoice == item.CorrectChoice;
        if (shown.Kind == ItemKind::TrueFalse)
            shown.QuestionCaption =
                FillAnswerPlaceholder(shown.QuestionCaption, item.Choice(statementChoice));
        return shown;
    }

    // This starts as the identity so that a static D, which slotOrder never holds, maps to slot 4.
    // For example, slotOrder {3,1,2} with correct choice 1 gives ranAnswer 2 and slotOfChoice
    // {2,3,1,4}.
    std::array<int, 4> slotOfChoice{1, 2, 3, 4};
    for (int slot = 1; slot <= slotOrder.size(); ++slot) {
        const int choice = slotOrder[slot - 1];
        shown.Captions[slot - 1] = SlotCaption(slot, item.Choice(choice));
        slotOfChoice[choice - 1] = slot;
        if (choice == item.CorrectChoice)
            shown.ranAnswer = slot;
    }
    if (shown.ranAnswer == 0)
        shown.ranAnswer = 4;
    if (slotOrder.size() == 3)
        shown.Captions[3] = SlotCaption(4, ResolveStaticChoice(item.Choice(4), slotOfChoice));
    shown.Layout = ChooseLayout(shown.Captions, int(slotOrder.size()), width);
    return shown;
}

ChoiceLayout ChooseLayout(const std::array<QString, 4>& captions, int measuredSlots, const TextWidth& width) {
    for (int slot = 1; slot <= measuredSlots; ++slot)
        if (width(captions[slot - 1]) >= OneColumnWidth)
            return ChoiceLayout::OneColumn;
    return ChoiceLayout::TwoColumns;
}

std::array<int, 2> SlashHiddenSlots(int ranAnswer) {
    std::array<int, 2> hidden{};
    int found = 0;
    // ranAnswer 2 hides slots 1 and 3, and ranAnswer 4 hides slots 1 and 2.
    for (int slot = 1; slot <= 4 && found < 2; ++slot)
        if (slot != ranAnswer)
            hidden[found++] = slot;
    return hidden;
}
