// The Designer Page's tools: the formatting toolbars and the colour palette, the question-type
// switch, the answer-choice tools, copying and pasting items, and Test Selected Item.
#include "frmDesign.h"

#include "ChoiceTools.h"
#include "ColorPalette.h"
#include "DesignerWindows.h"
#include "FieldRoom.h"
#include "Messages.h"
#include "Program.h"
#include "QuestionTypeSwitch.h"
#include "QuizRequest.h"
#include "TextFormat.h"
#include "clsPalette.h"
#include "frmAbout.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
FieldText ShownText(const QPlainTextEdit& field) {
    const QTextCursor cursor = field.textCursor();
    return FromWidgetText(
        {field.toPlainText(), cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()});
}

FieldText ShownText(const QLineEdit& field) {
    const bool selected = field.hasSelectedText();
    return {field.text(), selected ? field.selectionStart() : field.cursorPosition(),
            selected ? int(field.selectedText().size()) : 0};
}

const QString HelpAddress = QString(WebsiteAddress) + "help/";
} // namespace

void frmDesign::ConnectTools() {
    m_palette = new clsPalette(m_program.services().messages, this);
    m_palette->SetPalette(m_c.picPalette);
    connect(m_palette, &clsPalette::ColorChosen, this, [this](quint32 colour) {
        FormatField(*LastFocusedField(),
                    [colour](const FieldText& field) { return InsertColorTag(field, colour); });
    });
    for (int button = 0; button < 5; ++button) {
        connect(m_c.cmdQFormats[button], &QPushButton::clicked, this,
                [this, button] { FormatButton(*m_c.txtQuestion, button + 1); });
        connect(m_c.cmdRevFormats[button], &QPushButton::clicked, this,
                [this, button] { FormatButton(*m_c.txtReviews, button + 1); });
    }
    connect(m_c.cmdToobarButtons[3], &QPushButton::clicked, this, [this] {
        Messages& messages = m_program.services().messages;
        FormatField(*m_c.txtReviews, [this, &messages](const FieldText& field) {
            return InsertHeader(field, messages, this);
        });
    });
    connect(m_c.cmdToobarButtons[4], &QPushButton::clicked, this, [this] {
        FormatField(*m_c.txtReviews, [](const FieldText& field) { return InsertSeparator(field); });
    });
    connect(m_c.picQModeHolder, &QuestionTypeSwitch::TypeChanged, this, &frmDesign::QuestionTypeChanged);

    connect(m_c.cmdToobarButtons[0], &QPushButton::clicked, this, &frmDesign::ShuffleSelectedItem);
    connect(m_c.menus.mnuShuffleSelected, &QAction::triggered, this, &frmDesign::ShuffleSelectedItem);
    connect(m_c.menus.mnuShuffleAll, &QAction::triggered, this, &frmDesign::ShuffleAllItems);
    connect(m_c.cmdToobarButtons[1], &QPushButton::clicked, this,
            [this] { ChangeAnswerD([](const FieldText& field) { return MakeStaticChoice(field); }); });
    connect(m_c.cmdToobarButtons[2], &QPushButton::clicked, this, [this] {
        const QPushButton& button = *m_c.cmdToobarButtons[2];
        m_c.mnuInsertAlphabets->popup(button.mapToGlobal(QPoint(0, button.height())));
    });
    const QList<QAction*> alphabets = m_c.mnuInsertAlphabets->actions();
    for (int n = 1; n <= 4; ++n)
        connect(alphabets[n - 1], &QAction::triggered, this, [this, n] {
            ChangeAnswerD([n](const FieldText& field) { return InsertNumberingTag(field, n); });
        });
    connect(m_c.mnuAlphaHelp, &QAction::triggered, this,
            [this] { ShowNumberingTagsHelp(m_program.services().messages, HelpAddress, this); });

    connect(m_c.menus.mnuCopy, &QAction::triggered, this, &frmDesign::CopyItems);
    connect(m_c.menus.mnuPaste, &QAction::triggered, this, &frmDesign::PasteItems);
    connect(m_c.menus.mnuTestItem, &QAction::triggered, this, &frmDesign::TestSelectedItem);
    connect(m_c.cmdTestItem, &QPushButton::clicked, this, &frmDesign::TestSelectedItem);

    for (QPlainTextEdit* field : {m_c.txtQuestion, m_c.txtReviews}) {
        field->installEventFilter(this);
        field->viewport()->installEventFilter(this);
    }
}

QPlainTextEdit* frmDesign::LastFocusedField() const {
    return lastFocus == "txtReviews" ? m_c.txtReviews : m_c.txtQuestion;
}

void frmDesign::FormatField(QPlainTextEdit& field, const std::function<FieldText(const FieldText&)>& change) {
    const FieldText shown = ToWidgetText(change(ShownText(field)));
    if (shown.text != field.toPlainText())
        field.setPlainText(shown.text);
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(shown.selStart);
    cursor.setPosition(shown.selStart + shown.selLength, QTextCursor::KeepAnchor);
    field.setTextCursor(cursor);
    field.setFocus();
}

void frmDesign::FormatButton(QPlainTextEdit& field, int button) {
    if (button == 4) {
        OpenPalette(field, &field == m_c.txtQuestion ? *m_c.cmdQFormats[3] : *m_c.cmdRevFormats[3]);
        return;
    }
    if (button == 5) {
        const FormattedField kind =
            &field == m_c.txtQuestion ? FormattedField::Question : FormattedField::Reviews;
        FormatField(field, [kind](const FieldText& text) { return ClearFormatting(text, kind); });
        if (kind == FormattedField::Question)
            m_c.picQModeHolder->SetTrueFalse(false);
        return;
    }
    FormatField(field, [button](const FieldText& text) { return MakeFormat(text, FormatKind(button)); });
}

void frmDesign::OpenPalette(QPlainTextEdit& field, const QPushButton& button) {
    lastFocus = field.objectName();
    m_palette->ShowBelow(button);
}

bool frmDesign::TextFieldKey(QPlainTextEdit& field, const QKeyEvent& key) {
    if (key.modifiers() != Qt::ControlModifier)
        return false;
    const std::map<int, FormatKind> formats = {
        {Qt::Key_B, FormatKind::Bold}, {Qt::Key_I, FormatKind::Italic}, {Qt::Key_U, FormatKind::Underline}};
    const auto format = formats.find(key.key());
    if (format == formats.end())
        return false;
    const FormatKind kind = format->second;
    FormatField(field, [kind](const FieldText& text) { return MakeFormat(text, kind); });
    return true;
}

void frmDesign::QuestionTypeChanged(bool trueFalse) {
    FormatField(*m_c.txtQuestion,
                [trueFalse](const FieldText& field) { return SwitchQuestionType(field, trueFalse); });
}

void frmDesign::QuestionClicked() {
    if (!m_c.picQModeHolder->TrueFalse())
        return;
    const FieldText before = ShownText(*m_c.txtQuestion);
    if (SelectAnswerMarker(before) != before)
        FormatField(*m_c.txtQuestion, [](const FieldText& field) { return SelectAnswerMarker(field); });
}

void frmDesign::ShuffleSelectedItem() {
    // It draws new choices into the fields of the item being written; in view mode those show a
    // stored item, which it would misrepresent without changing.
    if (m_session->List().IsEmpty() || !m_session->Modes().EditMode())
        return;
    std::array<QString, 4> answers;
    for (int i = 0; i < 4; ++i)
        answers[i] = m_c.txtAns[i]->text();
    answers = ShuffleSelected(answers, cIndex, m_program.database().Items, m_program.services().random);
    for (int i = 0; i < 4; ++i)
        PutFieldText(*m_c.txtAns[i], answers[i], AnswerFieldLimit);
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
            PutFieldText(*m_c.txtAns[i], edited->Choices[i], AnswerFieldLimit);
    }
    m_session->MarkChanged(false);
    MirrorSaveCommand();
}

void frmDesign::ChangeAnswerD(const std::function<FieldText(const FieldText&)>& change) {
    QLineEdit& field = *m_c.txtAns[3];
    const FieldText changed = change(ShownText(field));
    PutFieldText(field, changed.text, AnswerFieldLimit);
    if (changed.selLength > 0)
        field.setSelection(changed.selStart, changed.selLength);
    else
        field.setCursorPosition(changed.selStart);
    field.setFocus();
}

void frmDesign::CopyItems() {
    const ListSelection selection = CurrentSelection();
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
