// The Security tab: the password boxes, the strength meter, Set and Remove, and the link to the
// security-question editor.
#include "frmProperties.h"

#include "Helpers.h"
#include "Messages.h"
#include "PasswordStrength.h"
#include "Program.h"
#include "PropertiesRules.h"
#include "frmForgotPass.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Height in pixels of both the grey track and the coloured bar inside it.
constexpr int MeterHeight = 5;
const QColor NearWhite(252, 252, 252);
const QColor TrackGrey(224, 224, 224);

// All four password boxes share these settings. The length cap comes from PasswordMaxLength.
QLineEdit* PasswordBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(PasswordMaxLength);
    // The bullet of Windows-1252 (U+2022), whatever the style would draw.
    box->setStyleSheet("lineedit-password-character: 8226;");
    return box;
}

// Enabled boxes of the Security tab stand out on a near-white ground.
void EnableBox(QLineEdit& box, bool enabled) {
    // A disabled box takes its parent's window colour and blends into the tab. This needs the box
    // to have a parent widget, as every box made here does.
    box.setEnabled(enabled);
    QPalette ground = box.palette();
    ground.setColor(QPalette::Base,
                    enabled ? NearWhite : box.parentWidget()->palette().color(QPalette::Window));
    box.setPalette(ground);
}

// A plain QWidget paints no background unless auto-fill is on. Without that line the meter track
// and bar would stay invisible.
void Fill(QWidget& shape, const QColor& colour) {
    QPalette ground = shape.palette();
    ground.setColor(QPalette::Window, colour);
    shape.setPalette(ground);
    shape.setAutoFillBackground(true);
}

// The ampersand in the caption becomes a mnemonic that moves focus to the buddy box.
QLabel* BuddyLabel(const char* caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}
} // namespace

QWidget* frmProperties::BuildSecurity() {
    m_picSecurity = new QWidget;
    m_picSecurity->setObjectName("picSecurity");
    m_txtPassword = PasswordBox("txtPassword", m_picSecurity);
    // This box only shows the stored password. ShowPasswordState fills it in.
    m_txtPassword->setReadOnly(true);
    m_txtOldPass = PasswordBox("txtOldPass", m_picSecurity);
    m_txtNewPass = PasswordBox("txtNewPass", m_picSecurity);
    m_txtConfPass = PasswordBox("txtConfPass", m_picSecurity);

    m_shpPStrengthH = new QWidget(m_picSecurity);
    m_shpPStrengthH->setObjectName("shpPStrengthH");
    m_shpPStrengthH->setFixedHeight(MeterHeight);
    Fill(*m_shpPStrengthH, TrackGrey);
    // The bar is a child of the track and outside any layout. ShowStrength places and sizes it by
    // hand inside the track.
    m_shpPStrength = new QWidget(m_shpPStrengthH);
    m_shpPStrength->setObjectName("shpPStrength");
    m_lblPStrength = new QLabel(m_picSecurity);
    m_lblPStrength->setObjectName("lblPStrength");
    m_lblPStrength->setToolTip(" Password strength ");
    m_lblPStrength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Keeping the size of the hidden meter and label stops the rows below from jumping up when the
    // meter hides for an empty password.
    for (QWidget* meter : {m_shpPStrengthH, static_cast<QWidget*>(m_lblPStrength)}) {
        QSizePolicy policy = meter->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        meter->setSizePolicy(policy);
    }

    m_cmdSetPass = new QPushButton("&Set", m_picSecurity);
    m_cmdSetPass->setObjectName("cmdSetPass");
    m_cmdSetPass->setToolTip(" Set new password ");
    m_cmdRemPass = new QPushButton("&Remove", m_picSecurity);
    m_cmdRemPass->setObjectName("cmdRemPass");
    m_cmdRemPass->setToolTip(" Remove password ");
    m_lblEditScQuestion = new QLabel("Edit security question", m_picSecurity);
    m_lblEditScQuestion->setObjectName("lblEditScQuestion");
    m_lblEditScQuestion->setCursor(Qt::PointingHandCursor);
    m_lblEditScQuestion->setStyleSheet("QLabel { color: #0000C0; text-decoration: underline; }");
    // A QLabel has no click signal, so the dialog filters the label's events to notice clicks on
    // the link.
    m_lblEditScQuestion->installEventFilter(this);

    auto* grid = new QGridLayout(m_picSecurity);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    grid->addWidget(BuddyLabel("&Password:", m_txtPassword, m_picSecurity), 0, 0);
    grid->addWidget(m_txtPassword, 0, 1);
    grid->addWidget(BuddyLabel("&Old password:", m_txtOldPass, m_picSecurity), 1, 0);
    grid->addWidget(m_txtOldPass, 1, 1);
    grid->addWidget(BuddyLabel("&New password:", m_txtNewPass, m_picSecurity), 2, 0);
    grid->addWidget(m_txtNewPass, 2, 1);
    auto* meter = new QVBoxLayout;
    meter->setSpacing(1);
    meter->addWidget(m_shpPStrengthH);
    meter->addWidget(m_lblPStrength);
    grid->addLayout(meter, 3, 1);
    grid->addWidget(BuddyLabel("&Confirm new password:", m_txtConfPass, m_picSecurity), 4, 0);
    grid->addWidget(m_txtConfPass, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdSetPass);
    buttons->addWidget(m_cmdRemPass);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // Row 6 is an empty spacer, and the stretch of row 8 pushes every row to the top of the tab.
    grid->setRowMinimumHeight(6, 6);
    grid->addWidget(m_lblEditScQuestion, 7, 0, 1, 2, Qt::AlignLeft);
    grid->setRowStretch(8, 1);

    connect(m_txtNewPass, &QLineEdit::textChanged, this, &frmProperties::ShowStrength);
    connect(m_cmdSetPass, &QPushButton::clicked, this, &frmProperties::cmdSetPass_Click);
    connect(m_cmdRemPass, &QPushButton::clicked, this, &frmProperties::cmdRemPass_Click);
    // Sets the meter to the state for the current text, which is empty at first, before the tab is
    // shown.
    ShowStrength();
    return m_picSecurity;
}

void frmProperties::ShowPasswordState() {
    // The database counts as protected only when the stored password is non-empty after TrimField.
    // In that case the old-password box and Remove are enabled.
    const QString password = TrimField(m_program.database().Header.Password.Raw());
    const bool protectedDatabase = !password.isEmpty();
    m_txtPassword->setText(password);
    EnableBox(*m_txtPassword, protectedDatabase);
    EnableBox(*m_txtOldPass, protectedDatabase);
    m_cmdRemPass->setEnabled(protectedDatabase);
}

void frmProperties::ShowStrength() {
    // The new box's width is passed along so that the bar width returned in the view fits inside a
    // track as wide as that box.
    const PasswordStrengthView view = PasswordStrength(m_txtNewPass->text(), m_txtNewPass->width());
    m_shpPStrengthH->setVisible(view.visible);
    m_lblPStrength->setVisible(view.visible);
    const QColor colour(view.colour.red, view.colour.green, view.colour.blue);
    Fill(*m_shpPStrength, colour);
    m_shpPStrength->setGeometry(0, 0, view.barWidth, MeterHeight);
    QPalette text = m_lblPStrength->palette();
    text.setColor(QPalette::WindowText, colour);
    m_lblPStrength->setPalette(text);
    // When the view has no word, the label keeps whatever text it last showed.
    if (view.word)
        m_lblPStrength->setText(*view.word);
}

void frmProperties::cmdSetPass_Click() {
    Messages& messages = m_program.services().messages;
    QuizHeader& header = m_program.database().Header;
    const QString newPassword = m_txtNewPass->text();
    // CheckNewPassword compares the stored password with the typed old, new and confirmation texts
    // and returns the first problem found. Each rejection shows its message and leaves the stored
    // password as it was.
    switch (CheckNewPassword(TrimField(header.Password.Raw()), m_txtOldPass->text(), newPassword,
                             m_txtConfPass->text())) {
    case NewPasswordCheck::WrongOldPassword:
        messages.ShowMessage("Wrong old password.", MsgIcon::Exclamation, MsgButtons::OK, "Set Password",
                             this);
        // Only the wrong old password is wiped. The other boxes keep their text so that they can
        // be corrected.
        m_txtOldPass->clear();
        m_txtOldPass->setFocus();
        return;
    case NewPasswordCheck::Mismatch:
        messages.ShowMessage("Password did not match.", MsgIcon::Exclamation, MsgButtons::OK, "Set Password",
                             this);
        return;
    case NewPasswordCheck::Blank:
        messages.ShowMessage("Password cannot be blank.", MsgIcon::Information, MsgButtons::OK,
                             "Set Password", this);
        return;
    case NewPasswordCheck::TooShort:
        messages.ShowMessage("The password needs to be at least 4 characters long.", MsgIcon::Information,
                             MsgButtons::OK, "Set Password", this);
        m_txtNewPass->setFocus();
        return;
    case NewPasswordCheck::Accepted:
        break;
    }

    header.Password = newPassword;
    // Clearing the new box fires textChanged, so ShowStrength runs again and resets the meter to
    // its empty state.
    m_txtNewPass->clear();
    m_txtConfPass->clear();
    m_txtOldPass->clear();
    // Refreshes the read-only box and the enabled states from the new header value.
    ShowPasswordState();
    messages.ShowMessage("Password has been changed.", MsgIcon::Information, MsgButtons::OK, "Set Password",
                         this);
    // Whoever stayed logged in with the old password is logged out.
    m_program.session().SetStaysLoggedIn(false);
    ChangesMade = true;
    m_cmdOK->setFocus();
}

void frmProperties::cmdRemPass_Click() {
    const MsgResult answer = m_program.services().messages.ShowMessage(
        "Remove the password protection off the file?", MsgIcon::Question, MsgButtons::OKCancel,
        "Remove Password", this);
    if (answer != MsgResult::OK)
        return;
    // An empty stored password is what ShowPasswordState reads as no protection, so the
    // old-password box and Remove become disabled.
    m_program.database().Header.Password = QString();
    m_txtOldPass->clear();
    ShowPasswordState();
    ChangesMade = true;
    m_cmdOK->setFocus();
}

void frmProperties::lblEditScQuestion_Click() {
    // The properties are shown again whether or not the editor reports a change.
    if (m_securityEditor.ShowEdit(this))
        ChangesMade = true;
    ShowProperties();
}
