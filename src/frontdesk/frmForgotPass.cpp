/*
 * One dialog with two modes. The recovery controls are placed by fixed geometry inside
 * RecoverySize. The edit controls sit on the panel m_picEdit, which is laid out but hidden until
 * ShowEdit makes it cover the whole dialog. ShowRecovery and ShowEdit each lend the dialog an
 * owner with BorrowedOwner, reset what the other mode or an earlier run changed, and run it
 * modally through Messages::ShowModal; showEvent then centres it on the owner's screen. Recovery
 * compares the typed answer with the stored one and either reveals the password or passes the
 * wrong guess to the counter the caller supplied, while edit mode writes the question and answer
 * into the open database's header.
 */
#include "frmForgotPass.h"

#include "CLabel.h"
#include "Helpers.h"
#include "Messages.h"
#include "Program.h"
#include "UiFont.h"
#include "WindowPlacement.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Maximum lengths: setMaxLength enforces the answer's on both answer fields, and
// LimitQuestionLength enforces the question's.
constexpr int AnswerLength = 20;
constexpr int QuestionLength = 40;
// Fixed client sizes of the two modes. The recovery geometry is computed from RecoverySize's
// width, for example 360 - 28 = 332 for the full-width labels.
const QSize RecoverySize(360, 172);
const QSize EditSize(380, 250);
const QColor DarkRed(128, 0, 0);
} // namespace

// Both modes are built once here; each Show method only resets them.
frmForgotPass::frmForgotPass(Program& program, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program) {
    setObjectName("frmForgotPass");
    setModal(true);
    setFont(UiFont(9));
    BuildRecovery();
    BuildEdit();
}

void frmForgotPass::BuildRecovery() {
    m_lblNotice = new CLabel("lblNotice", this);
    // The recovery controls are placed by hand with 14-pixel side margins rather than by a layout,
    // so they keep their places while the edit panel covers them.
    m_lblNotice->setGeometry(14, 12, RecoverySize.width() - 28, 36);

    m_lblQuestionText = new QLabel(this);
    m_lblQuestionText->setObjectName("lblQuestionText");
    m_lblQuestionText->setGeometry(14, 52, RecoverySize.width() - 28, 36);
    // The question text is centred and wrapped within a two-line-high area.
    m_lblQuestionText->setAlignment(Qt::AlignCenter);
    m_lblQuestionText->setWordWrap(true);
    QPalette redText = m_lblQuestionText->palette();
    redText.setColor(QPalette::WindowText, DarkRed);
    m_lblQuestionText->setPalette(redText);

    m_txtScAnswer = new QLineEdit(this);
    m_txtScAnswer->setObjectName("txtScAnswer");
    m_txtScAnswer->setMaxLength(AnswerLength);
    // The field starts at x 74 and is 360 - 88 = 272 wide, so it ends at 346, 14 pixels short of
    // the right edge.
    m_txtScAnswer->setGeometry(74, 96, RecoverySize.width() - 88, 24);
    m_label1 = new QLabel("&Answer:", this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(14, 96, 58, 24);
    // The buddy makes the label's & shortcut move the focus to the answer field.
    m_label1->setBuddy(m_txtScAnswer);

    m_cmdScSubmit = new QPushButton("Submit", this);
    m_cmdScSubmit->setObjectName("cmdScSubmit");
    // Right-aligned: x is 360 - 102 = 258, and with width 88 the button ends at 346, leaving the
    // same 14-pixel margin.
    m_cmdScSubmit->setGeometry(RecoverySize.width() - 102, 132, 88, 28);
    connect(m_cmdScSubmit, &QPushButton::clicked, this, &frmForgotPass::cmdScSubmit_Click);
}

void frmForgotPass::BuildEdit() {
    m_picEdit = new QWidget(this);
    m_picEdit->setObjectName("picEdit");
    // The filled background lets the panel hide the recovery controls beneath it.
    m_picEdit->setAutoFillBackground(true);

    auto* explanation = new QLabel(
        "In case you lose or forget your password in the future, you will be able to recover it by answering "
        "the question below. Make sure you make it hard enough to even guess.",
        m_picEdit);
    explanation->setWordWrap(true);
    m_txtEditQuestion = new QPlainTextEdit(m_picEdit);
    m_txtEditQuestion->setObjectName("txtEditQuestion");
    // Tab moves on to the answer field instead of typing a tab into the question.
    m_txtEditQuestion->setTabChangesFocus(true);
    m_txtEditQuestion->setFixedHeight(48);
    m_txtEditAnswer = new QLineEdit(m_picEdit);
    m_txtEditAnswer->setObjectName("txtEditAnswer");
    m_txtEditAnswer->setMaxLength(AnswerLength);
    auto* questionLabel = new QLabel("Your question:", m_picEdit);
    auto* answerLabel = new QLabel("The answer:", m_picEdit);
    auto* cmdSave = new QPushButton("Save", m_picEdit);
    cmdSave->setObjectName("cmdSave");
    cmdSave->setDefault(true);
    auto* cmdCancel = new QPushButton("Cancel", m_picEdit);
    cmdCancel->setObjectName("cmdCancel");
    // Not auto-default, so Enter goes to Save even when Cancel has the focus.
    cmdCancel->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(questionLabel, 0, 0, Qt::AlignTop);
    fields->addWidget(m_txtEditQuestion, 0, 1);
    fields->addWidget(answerLabel, 1, 0);
    fields->addWidget(m_txtEditAnswer, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(m_picEdit);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->addWidget(explanation);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    // Hidden until ShowEdit shows it; ShowRecovery hides it again.
    m_picEdit->hide();

    // textChanged fires on every edit, pastes included, so the question is cut back however it
    // grew.
    connect(m_txtEditQuestion, &QPlainTextEdit::textChanged, this, &frmForgotPass::LimitQuestionLength);
    connect(cmdSave, &QPushButton::clicked, this, &frmForgotPass::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmForgotPass::ShowRecovery(QWidget* owner, const CountWrongGuess& countWrongAnswer) {
    // borrowed lasts until this method returns, so the given owner owns the dialog for the whole
    // modal run and showEvent centres the dialog on that owner's screen.
    const BorrowedOwner borrowed(*this, owner);
    // The counter is held only for this run and dropped at its end.
    m_countWrongAnswer = countWrongAnswer;
    setWindowTitle("Forgot Password");
    setFixedSize(RecoverySize);
    m_picEdit->hide();
    m_submitCloses = false;
    m_lblNotice->SetCaption("Answer the following Security Question correctly to retrieve your password:");
    m_lblQuestionText->setText(TrimField(m_program.database().Header.SecurityQuestion.Raw()));
    // Showing these again undoes the hiding done after a right answer in an earlier run.
    for (QWidget* control : {static_cast<QWidget*>(m_lblQuestionText), static_cast<QWidget*>(m_label1),
                             static_cast<QWidget*>(m_txtScAnswer)})
        control->show();
    m_txtScAnswer->clear();
    // Re-enabled because ShowEdit disables the answer field and Submit.
    m_txtScAnswer->setEnabled(true);
    m_cmdScSubmit->setText("Submit");
    m_cmdScSubmit->setEnabled(true);
    m_cmdScSubmit->setDefault(true);
    m_txtScAnswer->setFocus();
    m_program.services().messages.ShowModal(*this);
    // The typed answer is cleared when the run ends, however the dialog was closed.
    m_txtScAnswer->clear();
    m_countWrongAnswer = nullptr;
}

bool frmForgotPass::ShowEdit(QWidget* owner) {
    const BorrowedOwner borrowed(*this, owner);
    setWindowTitle("Edit Security Question");
    setFixedSize(EditSize);
    // Cleared at opening so that the result reflects only this run; cmdSave_Click sets it.
    ChangesMade = false;
    // The recovery controls stay under the panel; while disabled they can't take the focus in edit
    // mode.
    m_txtScAnswer->setEnabled(false);
    m_cmdScSubmit->setEnabled(false);
    const QuizHeader& header = m_program.database().Header;
    // Both fields start from the stored question and answer, trimmed.
    m_txtEditQuestion->setPlainText(TrimField(header.SecurityQuestion.Raw()));
    m_txtEditAnswer->setText(TrimField(header.SecurityAnswer.Raw()));
    // After setFixedSize, rect() is the new client area, so the panel covers all of it.
    m_picEdit->setGeometry(rect());
    m_picEdit->show();
    m_picEdit->raise();
    m_txtEditQuestion->setFocus();
    m_program.services().messages.ShowModal(*this);
    return ChangesMade;
}

// Centres on every showing, after the base class has shown the dialog; parentWidget() is the owner
// lent by the Show method, or none.
void frmForgotPass::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(*this, parentWidget());
}

// Submit has two roles: it checks the answer, and after a right answer, when it reads Close, it
// only accepts.
void frmForgotPass::cmdScSubmit_Click() {
    if (m_submitCloses) {
        accept();
        return;
    }
    const QuizHeader& header = m_program.database().Header;
    // The typed text must match the trimmed stored answer exactly, case included. The typed text
    // is not trimmed, so extra spaces around it make the answer wrong.
    if (m_txtScAnswer->text() != TrimField(header.SecurityAnswer.Raw())) {
        // The answer opens the password, so guessing at it counts toward the same lock-out.
        if (!m_countWrongAnswer(*this))
            m_program.services().messages.ShowMessage("Sorry, that was a wrong answer.", MsgIcon::Information,
                                                      MsgButtons::OK, "Forgot Password", this);
        // A wrong answer always closes the window, so another try needs recovery to be opened
        // again.
        reject();
        return;
    }
    // The notice shows the trimmed stored password in bold, and the Submit button turns into
    // Close.
    m_lblNotice->SetCaption("Your password is \"<b>" + TrimField(header.Password.Raw()) + "</b>\"");
    m_cmdScSubmit->setText("Close");
    m_submitCloses = true;
    m_txtScAnswer->clear();
    m_txtScAnswer->hide();
    m_label1->hide();
    m_lblQuestionText->hide();
    // With the focus on the button, Enter closes the window.
    m_cmdScSubmit->setFocus();
}

void frmForgotPass::cmdSave_Click() {
    const QString question = m_txtEditQuestion->toPlainText();
    const QString answer = m_txtEditAnswer->text();
    // Blanks alone would be trimmed away on reading, leaving no question to recover by.
    if (question.trimmed().isEmpty() || answer.trimmed().isEmpty()) {
        m_program.services().messages.ShowMessage("You need to fill in both of the text boxes.",
                                                  MsgIcon::Exclamation, MsgButtons::OK, "Security Question",
                                                  this);
        m_txtEditQuestion->setFocus();
        return;
    }
    QuizHeader& header = m_program.database().Header;
    // The untrimmed text is stored and trimmed again when read. Only the in-memory header changes
    // here; ChangesMade tells the caller.
    header.SecurityQuestion = question;
    header.SecurityAnswer = answer;
    m_program.services().messages.ShowMessage("Your Security Question has been set.", MsgIcon::Information,
                                              MsgButtons::OK, "Security Question", this);
    // Set only after a successful save, so any other way of closing leaves it false.
    ChangesMade = true;
    accept();
}

// Keeps only the first QuestionLength characters; for example, a 50-character paste keeps the
// first 40.
void frmForgotPass::LimitQuestionLength() {
    const QString text = m_txtEditQuestion->toPlainText();
    if (text.size() <= QuestionLength)
        return;
    // Blocks textChanged while the text is replaced, so this slot isn't re-entered by its own
    // setPlainText.
    const QSignalBlocker quiet(m_txtEditQuestion);
    m_txtEditQuestion->setPlainText(text.left(QuestionLength));
    // setPlainText leaves the cursor at the start; this moves it to the end, where typing goes on.
    m_txtEditQuestion->moveCursor(QTextCursor::End);
}
