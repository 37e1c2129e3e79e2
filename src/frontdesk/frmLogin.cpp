/*
 * Builds the shared password dialog and runs it through Ask, which sets it up for the caller, runs
 * it modally over the lent owner and returns whether the password matched. A right password plays
 * the login sound and, on the quiz screen only, stores the stay-logged-in choice. A wrong one goes
 * to CountFailure, which the recovery window's answer check also uses, so both kinds of guess
 * count toward the same lock-out. The recovery window is created on first use and opened from Ask
 * only after this dialog has closed.
 */
#include "frmLogin.h"

#include "Helpers.h"
#include "Messages.h"
#include "Program.h"
#include "SoundPlayer.h"
#include "UiFont.h"
#include "WindowPlacement.h"
#include "clsLabelHover.h"
#include "frmForgotPass.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Ours, compiled in: it plays whether or not the sound effects are switched on.
constexpr char LoginSound[] = "qrc:/frontdesk/login.wav";
// The longest password the field accepts.
constexpr int PasswordLength = 35;
constexpr int PromptWidth = 300;
} // namespace

frmLogin::frmLogin(Program& program, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program) {
    // Registers the compiled frontdesk resources before anything reads from them.
    Q_INIT_RESOURCE(frontdesk);
    setObjectName("frmLogin");
    setWindowTitle("Administrator Login");
    setModal(true);
    setFont(UiFont(9));

    auto* label1 = new QLabel(
        "The database is protected. If you are the author, please enter the &password to access it.", this);
    label1->setObjectName("Label1");
    label1->setWordWrap(true);
    label1->setFixedWidth(PromptWidth);

    m_txtPass = new QLineEdit(this);
    m_txtPass->setObjectName("txtPass");
    // Password echo mode: typed characters are drawn as bullets and never shown.
    m_txtPass->setEchoMode(QLineEdit::Password);
    m_txtPass->setMaxLength(PasswordLength);
    // The bullet of Windows-1252 (U+2022), whatever the style would draw.
    m_txtPass->setStyleSheet("lineedit-password-character: 8226;");
    label1->setBuddy(m_txtPass);

    m_optionsRow = new QWidget(this);
    m_chkStayLogged = new QCheckBox("&Stay logged-in", m_optionsRow);
    m_chkStayLogged->setObjectName("chkStayLogged");
    m_lblForgot = new QLabel("Forgot password?", m_optionsRow);
    m_lblForgot->setObjectName("lblForgot");
    // The hover helper reports a click on the forgot label through its Click signal.
    auto* forgotHover = new clsLabelHover(this);
    forgotHover->SetLabelHover(m_lblForgot);
    auto* optionsLayout = new QHBoxLayout(m_optionsRow);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(m_chkStayLogged);
    optionsLayout->addStretch();
    optionsLayout->addWidget(m_lblForgot);
    // The row keeps its height while its controls are hidden; only the manager's set-ups drop it.
    m_optionsRow->setFixedHeight(m_chkStayLogged->sizeHint().height());

    m_cmdLogin = new QPushButton("&Login", this);
    m_cmdLogin->setObjectName("cmdLogin");
    m_cmdLogin->setDefault(true);
    QFont bold = m_cmdLogin->font();
    bold.setBold(true);
    m_cmdLogin->setFont(bold);
    auto* cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // Not auto-default, so Enter keeps logging in even when Cancel has the focus.
    cmdCancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdLogin);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->addWidget(label1);
    layout->addWidget(m_txtPass);
    layout->addWidget(m_optionsRow);
    layout->addSpacing(4);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // After a click on the check box, the focus returns to the password so typing can continue.
    connect(m_chkStayLogged, &QCheckBox::clicked, this, [this] { m_txtPass->setFocus(); });
    connect(forgotHover, &clsLabelHover::Click, this, &frmLogin::lblForgot_Click);
    connect(m_cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLogin_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defaulted here rather than in the header, so the unique_ptr to frmForgotPass is destroyed where
// that type is complete.
frmLogin::~frmLogin() = default;

bool frmLogin::Ask(LoginCaller caller, const QString& passCheck, QWidget* owner) {
    const BorrowedOwner borrowed(*this, owner);
    // Order matters: SetUpFor sets the title and which controls show, the fields are reset, and
    // only then does CentreOn centre the laid-out dialog on the lent owner.
    SetUpFor(caller);
    m_passCheck = passCheck;
    m_forgotClicked = false;
    m_txtPass->clear();
    m_chkStayLogged->setChecked(false);
    m_txtPass->setFocus();
    CentreOn(*this, parentWidget());
    // Preset to Rejected so that an earlier accepted run's result can't carry over into this one.
    setResult(QDialog::Rejected);
    m_program.services().messages.ShowModal(*this);
    // Read before the clearing below; the password to match is held only for the length of the
    // run.
    const bool granted = result() == QDialog::Accepted;
    m_passCheck.clear();
    m_txtPass->clear();
    // A forgot click rejects, so granted is false here. The recovery window gets the same owner
    // while borrowed is still in effect, and its wrong answers go to CountFailure.
    if (m_forgotClicked)
        ForgotPass().ShowRecovery(parentWidget(), [this](QWidget& window) { return CountFailure(window); });
    return granted;
}

frmForgotPass& frmLogin::ForgotPass() {
    // Without an owner of its own: each opening lends it the window it is opened from.
    if (!m_forgotPass)
        m_forgotPass = std::make_unique<frmForgotPass>(m_program, nullptr);
    return *m_forgotPass;
}

// Manager callers, for header edit and open, get no options row at all, and only the quiz screen
// offers stay-logged-in. The forgot link shows only outside the manager and only when the
// database's security question is not blank. Only ManagerOpen gets the unlock wording.
void frmLogin::SetUpFor(LoginCaller caller) {
    m_caller = caller;
    const bool manager = caller == LoginCaller::ManagerHeaderEdit || caller == LoginCaller::ManagerOpen;
    setWindowTitle(caller == LoginCaller::ManagerOpen ? "Authorization Required" : "Administrator Login");
    m_cmdLogin->setText(caller == LoginCaller::ManagerOpen ? "&Unlock" : "&Login");
    m_chkStayLogged->setVisible(caller == LoginCaller::QuizScreen);
    m_lblForgot->setVisible(!manager &&
                            !TrimField(m_program.database().Header.SecurityQuestion.Raw()).isEmpty());
    // Hiding the row itself removes its fixed height from the layout, and SetFixedSize shrinks the
    // dialog by that height.
    m_optionsRow->setVisible(!manager);
}

void frmLogin::cmdLogin_Click() {
    const Services& services = m_program.services();
    // An exact, case-sensitive match with the passCheck given to Ask.
    if (m_txtPass->text() == m_passCheck) {
        services.sound.Play(LoginSound);
        // The box is only offered on the quiz screen; elsewhere the choice made there stands.
        if (m_caller == LoginCaller::QuizScreen)
            m_program.session().SetStaysLoggedIn(m_chkStayLogged->isChecked());
        accept();
        return;
    }

    // When this failure started a lock-out, CountFailure has already said so, and the dialog
    // closes as refused.
    if (CountFailure(*this)) {
        reject();
        return;
    }
    services.messages.ShowMessage("Authentication failed. Password did not match.", MsgIcon::Exclamation,
                                  MsgButtons::OK, "Admin Login", this);
    // Otherwise the dialog stays open for another try, with the field emptied.
    m_txtPass->clear();
    m_txtPass->setFocus();
}

// Counts a wrong password or security answer; the fifth since the last lock-out starts the next
// one, told in `window`.
bool frmLogin::CountFailure(QWidget& window) {
    // The session decides whether this failure starts a lock-out; false means the guess was only
    // counted.
    if (!m_program.session().CountFailure())
        return false;
    // The message takes its title and parent from window, so it appears over whichever window the
    // guess was made in, the login or the recovery window.
    m_program.services().messages.ShowMessage("Try again in 3 minutes.", MsgIcon::Exclamation, MsgButtons::OK,
                                              window.windowTitle(), &window);
    return true;
}

void frmLogin::lblForgot_Click() {
    // The recovery window opens once this one has closed, from Ask.
    m_forgotClicked = true;
    reject();
}
