// The Designer Page's item tools: shuffling the choices of one item or of all, copying and
// pasting items, and Test Selected Item.
#include "frmDesign.h"

#include "ChoiceTools.h"
#include "DesignerFields.h"
#include "DesignerWindows.h"
#include "Messages.h"
#include "Program.h"
#include "QuestionListView.h"
#include "QuizRequest.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>

void frmDesign::ConnectTools() {
    connect(m_c.cmdToobarButtons[0], &QPushButton::clicked, this, &frmDesign::ShuffleSelectedItem);
    connect(m_c.menus.mnuShuffleSelected, &QAction::triggered, this, &frmDesign::ShuffleSelectedItem);
    connect(m_c.menus.mnuShuffleAll, &QAction::triggered, this, &frmDesign::ShuffleAllItems);
    connect(m_c.menus.mnuCopy, &QAction::triggered, this, &frmDesign::CopyItems);
    connect(m_c.menus.mnuPaste, &QAction::triggered, this, &frmDesign::PasteItems);
    connect(m_c.menus.mnuTestItem, &QAction::triggered, this, &frmDesign::TestSelectedItem);
    connect(m_c.cmdTestItem, &QPushButton::clicked, this, &frmDesign::TestSelectedItem);
}

void frmDesign::ShuffleSelectedItem() {
    // It draws new choices into the fields of the item being written; in view mode those show a
    // stored item, which it would misrepresent without changing.
    if (m_session->List().IsEmpty() || !m_session->Modes().EditMode())
        return;
    std::array<QString, 4> answers;
    for (int i = 0; i < 4; ++i)
        answers[i] = m_fields->Choice(i);
    answers = ShuffleSelected(answers, m_fields->CorrectChoice(), m_program.database().Items,
                              m_program.services().random);
    for (int i = 0; i < 4; ++i)
        m_fields->PutChoice(i, answers[i]);
    m_session->MarkChanged(false);
    MirrorSaveCommand();
}

void frmDesign::ShuffleAllItems() {
    const UndoStep step(*this, "Shuffle All");
    if (m_session->List().IsEmpty())
        return;
    const Services& services = m_program.services();
    const EditFields before = FieldsOnShow();
    const bool editHeldWork = m_session->EditHoldsWork(before);
    if (!ShuffleAll(m_program.database().Items, services.random, services.messages, m_tutorialActive, this))
        return;
    const DesignerModes& modes = m_session->Modes();
    if (!modes.EditMode()) {
        ShowSelectedItem();
    } else if (const QuizItem* edited = m_session->EditedItem(); edited && !editHeldWork) {
        // The item being edited shows its new choices raw, as an edit shows them; fields the author
        // has changed stay as typed. A new item's fields are the author's alone.
        for (int i = 0; i < 4; ++i)
            m_fields->PutChoice(i, edited->Choices[i]);
    }
    m_session->MarkChanged(false);
    MirrorSaveCommand();
}

void frmDesign::CopyItems() {
    const ListSelection selection = m_c.lstQuestion->Selection();
    const std::optional<QString> text =
        ::CopyItems(m_session->List(), m_session->Database(), selection.currentRow, selection.selectedRows);
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.clear();
    if (text)
        clipboard.setText(*text);
}

void frmDesign::PasteItems() {
    const UndoStep step(*this, "Paste");
    const PasteOutcome outcome = m_session->Paste(QApplication::clipboard()->text());
    if (outcome.status == PasteStatus::Failed)
        QApplication::clipboard()->clear();
    if (outcome.status != PasteStatus::Pasted)
        return;
    SelectAddedRows(outcome.addedRows);
}

void frmDesign::TestSelectedItem() {
    const int row = CurrentRow();
    if (row < 0 || row >= m_session->List().Count() || m_session->Modes().EditMode())
        return;
    // A test is a run of its own from question 1, also over a running quiz: carrying on that run's
    // position would show a tested item twice or number past the run's end.
    QuizRequest request = RequestFor(m_program.database(), QuizOrigin::ItemTest);
    request.firstItem = m_session->List().Entry(row).itemIndex;
    m_windows.StartQuiz(std::move(request));
}

void frmDesign::ReturnFromTest() {
    // Closed meanwhile (from the quiz screen's administrator icon, then Exit): its list may no
    // longer match the database, so it opens afresh instead of as it was.
    if (m_closed) {
        Load(DesignerEntry::EditDatabase);
        return;
    }
    show();
    raise();
    activateWindow();
}
