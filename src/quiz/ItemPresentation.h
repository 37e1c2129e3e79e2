#pragma once
// How one item looks for a given slot arrangement: the question caption, the choice captions,
// the slot of the right choice, the True/False statement and the choice layout.

#include "QuizDatabase.h"
#include "RunView.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

// The width in pixels of a caption in the screen's font.
using TextWidth = std::function<int(const QString&)>;

// A caption at least this wide puts the choices of its item in one column.
inline constexpr int OneColumnWidth = 180;

// Unknown: a QuestionMode other than 0 and 1, which only a foreign file holds. It is shown
// with the True/False area and judged like a True/False item.
enum class ItemKind { MultipleChoice, TrueFalse, Unknown };

struct ItemPresentation {
    ItemKind Kind = ItemKind::MultipleChoice;
    bool StaticChoiceD = false;
    QString QuestionCaption;
    std::array<QString, 4> Captions; // slots A to D; multiple choice only
    int ranAnswer = 0;               // slot of the correct choice; 0 unless multiple choice
    bool StatementTrue = false;      // not multiple choice: the choice in slot 1 is the correct one
    ChoiceLayout Layout = ChoiceLayout::TwoColumns;
};

ItemKind KindOf(const QuizItem& item);

// slotOrder holds the choice of each slot: three entries when choice D is static (it keeps
// slot D and refers to the others by their letters), four otherwise. A correct choice that
// no slot holds is taken to be in slot D.
ItemPresentation PresentItem(const QuizItem& item, const QList<int>& slotOrder, const TextWidth& width);

// One column when a caption of the first `measuredSlots` slots is too wide for two; a static
// choice D is never measured.
ChoiceLayout ChooseLayout(const std::array<QString, 4>& captions, int measuredSlots, const TextWidth& width);

// The two slots Slash! hides: the first two in order A to D that are not the right one.
std::array<int, 2> SlashHiddenSlots(int ranAnswer);
