/*
 * Runs the Advanced Text Editor window. It shows the window with its opening settings, switches
 * each group's controls on and off, filters keys and focus in its boxes, and performs the bulk
 * edit. Each group's check box enables or disables the controls listed in its Group, and
 * SetBoxEnabled also recolours the boxes among them. Execute collects the controls into a
 * BulkEditSettings. CheckExecute may refuse it with a message and a control to focus; otherwise
 * ApplyEdits runs RunBulkEdit over the database while the window is disabled and the Designer's
 * list is frozen. After every run the document is marked modified, and a successful run closes the
 * window and shows a summary.
 */
#include "frmTextEditor.h"

#include "Messages.h"
#include "NumberText.h"
#include "Program.h"
#include "ToolsDesigner.h"
#include "UiFont.h"
#include "WidgetHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {
// The window title and the summary message box share this text.
const QString EditorTitle = QStringLiteral("Advanced Text Editor");

// Enabled text and combo boxes are white, disabled ones take the button face.
void SetBoxEnabled(QWidget& box, bool enabled) {
    box.setEnabled(enabled);
    const QColor colour = enabled ? QColor(Qt::white) : QPalette().color(QPalette::Active, QPalette::Button);
    // A fixed drop-down list draws its face with the button colour.
    const auto* combo = qobject_cast<const QComboBox*>(&box);
    QPalette palette = box.palette();
    // The colour is written into all three colour groups so a box keeps its face whether the
    // window is active or inactive and whether the box is disabled. Writing only the Active group
    // would leave the style's own disabled colour showing.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, colour);
        // An editable combo draws its field with Base, so only a non-editable one also needs
        // Button.
        if (combo && !combo->isEditable())
            palette.setColor(group, QPalette::Button, colour);
    }
    box.setPalette(palette);
}

// Only these controls get the white or button-face colouring; labels, check boxes and radio
// buttons are just enabled or disabled.
bool IsBox(const QWidget& control) {
    return qobject_cast<const QLineEdit*>(&control) || qobject_cast<const QComboBox*>(&control) ||
           qobject_cast<const QPlainTextEdit*>(&control);
}

// A box losing the focus to a message box or another window is not the user leaving it.
bool UserLeft(QEvent& event) {
    // This is called only for FocusOut events (see eventFilter), so the cast to QFocusEvent holds.
    const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
} // namespace

// The flags give a fixed-size window with only a title and a close button.
frmTextEditor::frmTextEditor(Program& program, ToolsDesigner& designer, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program), m_designer(designer) {
    setObjectName("frmTextEditor");
    setWindowTitle(EditorTitle);
    setFont(UiFont(9));
    BuildControls();
    // ResetControls writes into the controls, so it must run after BuildControls has made them.
    ResetControls();
}

void frmTextEditor::OpenFromDesigner() {
    // The check runs before any reset. The message is parented to the Designer's window because
    // this one may be hidden.
    if (m_designer.EntryCount() == 0) {
        m_program.services().messages.ShowMessage("Nothing to edit.", MsgIcon::Information, MsgButtons::OK,
                                                  "Text Editor", m_designer.OwnerWindow());
        return;
    }
    // A window that is already visible keeps its current settings and position. Only a hidden one
    // is reset, sized and centred. adjustSize runs first so rect() has the final size before
    // centring.
    if (!isVisible()) {
        ResetControls();
        adjustSize();
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void frmTextEditor::ResetControls() {
    // A default-constructed BulkEditSettings supplies the opening values.
    const BulkEditSettings opening;
    m_txtReplace1->setText(opening.findText);
    // On an editable combo, changing the index replaces the edit text with that item, so the
    // replacement text has to be written after it.
    m_cboReplaceWith->setCurrentIndex(0);
    m_cboReplaceWith->setEditText(opening.replacement);
    m_chkIgnoreCase->setChecked(opening.ignoreCase);
    m_chkMatching->setChecked(opening.wholeWord);
    // The combo index is taken as the CaseMode value, and Settings casts it back, so the item
    // order must match the enum order.
    m_cboCase->setCurrentIndex(int(opening.caseMode));
    m_chkEnableEx->setChecked(false);
    m_txtExclude->setPlainText(opening.exclusionList);
    m_opInsertPos[0]->setChecked(true);
    m_txtInsertPos->setText(QString::number(opening.insertPosition));
    m_txtInsert->setText(opening.insertText);
    m_chkApply[0]->setChecked(opening.applyToQuestions);
    m_chkApply[1]->setChecked(opening.applyToChoices);
    // setChecked(false) emits toggled only when the box was on, so SetGroupEnabled is called
    // directly to disable the controls even when the check was already off.
    for (const Group* group : {&m_replace, &m_case, &m_insert}) {
        group->check->setChecked(false);
        SetGroupEnabled(*group, false);
    }
    // These two boxes belong to no Group's controls; they follow Enable Exclusion and the Custom
    // option, so they are disabled here on their own.
    SetBoxEnabled(*m_txtExclude, false);
    SetBoxEnabled(*m_txtInsertPos, false);
    // The focus starts on the first switch, not on a button the last opening left it on (that
    // button would take Enter from Execute).
    m_replace.check->setFocus();
    // Focus in the exclusion box clears the default, so the reset restores it.
    m_cmdExecute->setDefault(true);
}

void frmTextEditor::SetGroupEnabled(const Group& group, bool enabled) {
    // Boxes go through SetBoxEnabled to get their colour; every other control is only enabled or
    // disabled.
    for (QWidget* control : group.controls) {
        if (IsBox(*control))
            SetBoxEnabled(*control, enabled);
        else
            control->setEnabled(enabled);
    }
}

void frmTextEditor::chkReplace_Click() {
    const bool on = m_replace.check->isChecked();
    SetGroupEnabled(m_replace, on);
    if (on)
        m_txtReplace1->setFocus();
}

// Switching Change off also unchecks Enable Exclusion. Its toggled handler then disables the
// exclusion box, which the group's controls do not include.
void frmTextEditor::chkCase_Click() {
    const bool on = m_case.check->isChecked();
    SetGroupEnabled(m_case, on);
    if (on)
        m_cboCase->setFocus();
    else
        m_chkEnableEx->setChecked(false);
}

void frmTextEditor::chkEnableEx_Click() {
    const bool on = m_chkEnableEx->isChecked();
    SetBoxEnabled(*m_txtExclude, on);
    if (on)
        m_txtExclude->setFocus();
}

void frmTextEditor::chkInsert_Click() {
    const bool on = m_insert.check->isChecked();
    SetGroupEnabled(m_insert, on);
    if (on) {
        // Enabling the group does not touch the position box, so its state is worked out again
        // from the selected option. The insert text then takes the focus even if the Custom option
        // focused the position box.
        opInsertPos_Click();
        m_txtInsert->setFocus();
    } else {
        SetBoxEnabled(*m_txtInsertPos, false);
    }
}

void frmTextEditor::opInsertPos_Click() {
    const bool custom = m_opInsertPos[1]->isChecked();
    SetBoxEnabled(*m_txtInsertPos, custom);
    if (custom)
        m_txtInsertPos->setFocus();
}

void frmTextEditor::txtInsertPos_Change() {
    // Text whose leading number is not positive, such as empty text or "0", becomes "1" and is
    // selected so the next digit replaces it. With the two-character limit, the value stays
    // between 1 and 99. The setText call re-enters this handler, and "1" passes.
    if (LeadingNumber(m_txtInsertPos->text()) > 0)
        return;
    m_txtInsertPos->setText("1");
    m_txtInsertPos->selectAll();
}

// Only digits, Backspace, Ctrl+C and Ctrl+V type into the position; keys that type nothing
// (arrows, Delete) and the dialog's own keys pass.
bool frmTextEditor::txtInsertPos_KeyPress(const QKeyEvent& key) const {
    // True lets the key through, and eventFilter swallows the key when this returns false. Keys
    // with empty text type nothing.
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) || key.text().isEmpty())
        return true;
    const QChar typed = key.text().front();
    if (typed >= '0' && typed <= '9')
        return true;
    // Return, Enter, Escape and the Tab keys still pass, so the default button, cancelling and
    // focus movement keep working. Letters, spaces and punctuation fall to false.
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

void frmTextEditor::TidyExclusionBox() {
    // The box separates lines with '\n', so the list is converted to CRLF line ends before
    // tidying, the same form Settings passes on. The box is rewritten only when the text differs,
    // because setPlainText resets the cursor and the undo history.
    const QString tidy = TidyExclusionList(m_txtExclude->toPlainText().replace('\n', QStringLiteral("\r\n")));
    if (tidy != m_txtExclude->toPlainText())
        m_txtExclude->setPlainText(tidy);
}

bool frmTextEditor::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Returning true consumes the key, so a rejected character never reaches the box.
    if (watched == m_txtInsertPos && type == QEvent::KeyPress &&
        !txtInsertPos_KeyPress(static_cast<QKeyEvent&>(*event)))
        return true;
    if (type == QEvent::FocusIn &&
        (watched == m_txtReplace1 || watched == m_txtInsert || watched == m_txtInsertPos)) {
        auto* box = static_cast<QWidget*>(watched);
        // The select-all is posted so it runs after the box has finished handling the focus event
        // and the click that caused it, which would otherwise place the cursor and drop the
        // selection.
        QMetaObject::invokeMethod(
            box, [box] { SelectAllText(*box, false); }, Qt::QueuedConnection);
    }
    // Enter makes a new line in the exclusion list.
    if (watched == m_txtExclude && type == QEvent::FocusIn)
        m_cmdExecute->setDefault(false);
    // When a message box or popup takes the focus, the default stays off and the list is not
    // tidied until the user really leaves.
    if (watched == m_txtExclude && type == QEvent::FocusOut && UserLeft(*event)) {
        m_cmdExecute->setDefault(true);
        TidyExclusionBox();
    }
    // Every event is still passed on, so the boxes keep their normal focus and key handling.
    return QDialog::eventFilter(watched, event);
}

BulkEditSettings frmTextEditor::Settings() const {
    BulkEditSettings settings;
    settings.replace = m_replace.check->isChecked();
    settings.findText = m_txtReplace1->text();
    settings.replacement = m_cboReplaceWith->currentText();
    settings.wholeWord = m_chkMatching->isChecked();
    settings.ignoreCase = m_chkIgnoreCase->isChecked();
    settings.changeCase = m_case.check->isChecked();
    settings.caseMode = CaseMode(m_cboCase->currentIndex());
    settings.exclusion = m_chkEnableEx->isChecked();
    // The lines are handed on with CRLF ends, as TidyExclusionBox does.
    settings.exclusionList = m_txtExclude->toPlainText().replace('\n', QStringLiteral("\r\n"));
    settings.insert = m_insert.check->isChecked();
    settings.insertWhere =
        m_opInsertPos[1]->isChecked() ? InsertWhere::CustomValue : InsertWhere::EndOfString;
    // toInt gives 0 for text that is not a number; CheckExecute also receives the raw text to
    // judge it.
    settings.insertPosition = m_txtInsertPos->text().toInt();
    settings.insertText = m_txtInsert->text();
    settings.applyToQuestions = m_chkApply[0]->isChecked();
    settings.applyToChoices = m_chkApply[1]->isChecked();
    return settings;
}

void frmTextEditor::cmdExecute_Click() {
    const BulkEditSettings settings = Settings();
    // An empty result means the settings may run. Otherwise it carries the message text, the icon,
    // and which control should get the focus.
    if (const std::optional<ExecuteRefusal> refusal = CheckExecute(settings, m_txtInsertPos->text())) {
        m_program.services().messages.ShowMessage(refusal->text, refusal->icon, MsgButtons::OK, "Execute",
                                                  this);
        if (refusal->focus == EditorFocus::ApplyToQuestions)
            m_chkApply[0]->setFocus();
        else if (refusal->focus == EditorFocus::InsertPosition)
            m_txtInsertPos->setFocus();
        else if (refusal->focus == EditorFocus::InsertText)
            m_txtInsert->setFocus();
        return;
    }
    ApplyEdits(settings);
}

void frmTextEditor::ApplyEdits(const BulkEditSettings& settings) {
    // Events run between entries: a second click on Execute must not start a pass inside this one.
    setEnabled(false);
    // The list is unfrozen and the window re-enabled right after the pass, whether it finished or
    // failed.
    m_designer.FreezeList(true);
    const BulkEditOutcome outcome =
        RunBulkEdit(settings, m_program.database(), m_designer, [] { QCoreApplication::processEvents(); });
    m_designer.FreezeList(false);
    setEnabled(true);
    // Any error code other than None counts as a failed run; only a finished run refreshes the
    // selection handling.
    const bool finished = outcome.error == ToolsError::None;
    if (finished)
        m_designer.RunSelectionHandling();
    // Items before a failure changed in memory all the same, so they are offered for saving.
    m_program.document().SetModified(true);
    m_designer.EnableSave(true);
    Messages& messages = m_program.services().messages;
    if (!finished) {
        messages.ShowMessage(
            QString("An error occured while executing the operation. Please report this to the "
                    "author.\r\nError Description: %1 (ETE)")
                .arg(ErrorNumber(outcome.error)),
            MsgIcon::Critical, MsgButtons::OK, "Error", this);
        return;
    }
    // The window is hidden before the summary appears, so the summary is parented to the
    // Designer's window. Its figures come from the settings, the counts and the database's item
    // count.
    accept();
    messages.ShowMessage(BulkEditSummary(settings, outcome.counts, m_program.database().ItemCount()),
                         MsgIcon::Information, MsgButtons::OK, EditorTitle, m_designer.OwnerWindow());
}
