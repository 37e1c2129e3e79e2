/*
 * Builds and runs the Properties dialog over the program-wide database. ShowModal clears
 * ChangesMade, fills the labels from the header and the file, shows the General tab and runs
 * modally through Messages. On closing it confirms any open edit, clears the password boxes and
 * copies the labels into the header. When ChangesMade, it checks for changes on disk and rewrites
 * the file's header. ShowTab keeps the tab bar, the stacked pages, the icon and the default button
 * in step.
 */
#include "frmProperties.h"

#include "DatabaseCommands.h"
#include "Helpers.h"
#include "InlineEditor.h"
#include "ManageDBRules.h"
#include "Messages.h"
#include "Program.h"
#include "PropertiesRules.h"
#include "UiFont.h"
#include "frmPropertiesIcons.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {
// The values are indexes in both the tab bar and the stacked widget, whose pages are added in the
// same order.
enum Tab { GeneralTab, SecurityTab };
// Side of the heading icon in pixels, used both for the label and for drawing the pixmap.
constexpr int IconSize = 32;
constexpr int BodyWidth = 350;
constexpr int CaptionWidth = 80;

// Plain text, so a title, author or file name is always shown literally and never read as rich
// text.
QLabel* ValueLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

frmProperties::frmProperties(Program& program, frmForgotPass& securityEditor, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program), m_securityEditor(securityEditor) {
    setObjectName("frmProperties");
    setModal(true);
    setFont(UiFont(9));
    BuildControls();
}

void frmProperties::BuildControls() {
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName("tabProperties");
    m_tabs->addTab("General");
    m_tabs->addTab("Security");
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);

    auto* body = new QFrame(this);
    body->setObjectName("fraBody");
    body->setFrameShape(QFrame::StyledPanel);

    m_imgIcon = new QLabel(body);
    m_imgIcon->setObjectName("imgIcon");
    m_imgIcon->setFixedSize(IconSize, IconSize);
    m_lblTitle = ValueLabel("lblTitle", body);
    QFont bold = m_lblTitle->font();
    bold.setBold(true);
    m_lblTitle->setFont(bold);
    m_lblTitle->setWordWrap(true);
    m_lblAuthorName = ValueLabel("lblAuthorName", body);
    for (QLabel* label : {m_lblTitle, m_lblAuthorName}) {
        label->setCursor(Qt::PointingHandCursor);
        // One line of height, so an empty title or author still has area to click.
        label->setMinimumHeight(fontMetrics().lineSpacing());
        label->installEventFilter(this);
    }
    auto* names = new QGridLayout;
    names->setHorizontalSpacing(6);
    names->addWidget(m_lblTitle, 0, 0, 1, 2);
    names->addWidget(new QLabel("Author:", body), 1, 0);
    names->addWidget(m_lblAuthorName, 1, 1);
    names->setColumnStretch(1, 1);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(10);
    heading->addWidget(m_imgIcon, 0, Qt::AlignTop);
    heading->addLayout(names, 1);

    m_body = new QStackedWidget(body);
    m_body->addWidget(BuildGeneral());
    m_body->addWidget(BuildSecurity());

    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(12, 12, 12, 12);
    bodyLayout->addLayout(heading);
    bodyLayout->addWidget(Separator(body));
    bodyLayout->addWidget(m_body);
    // The fixed width keeps long values from widening the window.
    body->setFixedWidth(BodyWidth);

    m_cmdOK = new QPushButton("&OK", this);
    m_cmdOK->setObjectName("cmdProps0");
    m_cmdOK->setDefault(true);
    m_cmdCancel = new QPushButton("C&ancel", this);
    m_cmdCancel->setObjectName("cmdProps1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(body);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Must follow BuildSecurity, since its handlers and the ShowTab call below use m_cmdSetPass.
    BuildEditor();

    // Both buttons close the window with the same effect; the closing steps run in ShowModal.
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // tabBarClicked gives -1 for a click outside any tab. A click on the current tab still runs
    // ShowTab.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab >= 0)
            ShowTab(tab);
    });
    ShowTab(GeneralTab);
}

QWidget* frmProperties::BuildGeneral() {
    auto* general = new QWidget;
    general->setObjectName("picGeneral");
    m_lblItemCount = ValueLabel("lblItemCount", general);
    m_lblRevCount = ValueLabel("lblRevCount", general);
    m_lblFileName = ValueLabel("lblFileName", general);
    m_txtLocation = new QLineEdit(general);
    m_txtLocation->setObjectName("txtLocation");
    m_txtLocation->setReadOnly(true);
    m_txtLocation->setFrame(false);
    // A frameless, transparent, read-only box, so the path looks like the other values yet can be
    // scrolled and selected.
    m_txtLocation->setStyleSheet("QLineEdit { background: transparent; padding: 0px; }");
    // Lines the path up with the captions beside it, past the box's own inner margin.
    m_txtLocation->setTextMargins(-2, 0, 0, 0);
    m_lblSize = ValueLabel("lblSize", general);
    m_lblCreated = ValueLabel("lblCreated", general);
    m_lblModified = ValueLabel("lblModified", general);

    auto* grid = new QGridLayout(general);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setVerticalSpacing(7);
    grid->setColumnMinimumWidth(0, CaptionWidth);
    grid->setColumnStretch(1, 1);
    // add and separate advance the row, so rows follow call order. Entries is row 0 and Modified
    // row 8, and the stretch on row 9 pushes the rows to the top.
    int row = 0;
    const auto add = [&](const char* caption, QWidget* value) {
        grid->addWidget(new QLabel(caption, general), row, 0);
        grid->addWidget(value, row++, 1);
    };
    const auto separate = [&] { grid->addWidget(Separator(general), row++, 0, 1, 2); };
    add("Entries:", m_lblItemCount);
    add("Reviews:", m_lblRevCount);
    separate();
    add("File name:", m_lblFileName);
    add("Location:", m_txtLocation);
    add("Size:", m_lblSize);
    separate();
    add("Created:", m_lblCreated);
    add("Modified:", m_lblModified);
    grid->setRowStretch(row, 1);
    return general;
}

void frmProperties::BuildEditor() {
    m_editor = new InlineEditor(*this, {m_cmdOK, m_cmdCancel});
    // While an edit is open neither OK nor Set password is the default, so Enter goes to the
    // editor. On closing, the default goes back to the current tab's button.
    connect(m_editor, &InlineEditor::opened, this, [this] {
        m_cmdOK->setDefault(false);
        m_cmdSetPass->setDefault(false);
    });
    connect(m_editor, &InlineEditor::closed, this, &frmProperties::RestoreDefaultButton);
    // Only a confirmed edit marks the header as changed.
    connect(m_editor, &InlineEditor::confirmed, this, [this](QLabel* label, const QString& typed) {
        label->setText(ConfirmedCaption(typed));
        ChangesMade = true;
        m_cmdOK->setFocus();
    });
}

bool frmProperties::ShowModal() {
    QuizDatabase& database = m_program.database();
    // A database never saved has no file to describe or rewrite, so the window is not shown.
    if (database.Path.isEmpty())
        return false;
    ChangesMade = false;
    m_lblTitle->setText(TrimField(database.Header.Title.Raw()));
    m_lblAuthorName->setText(TrimField(database.Header.Author.Raw()));
    m_editor->Drop();
    ShowTab(GeneralTab);
    ShowProperties();
    m_program.services().messages.ShowModal(*this);

    // Closing with the editor open keeps what was typed in it.
    m_editor->Confirm();
    // No password stays behind in the window, which lives on until the program ends.
    for (QLineEdit* box : {m_txtPassword, m_txtOldPass, m_txtNewPass, m_txtConfPass})
        box->clear();
    // The header in memory takes the labels even when the write below is skipped or declined.
    database.Header.Title = m_lblTitle->text();
    database.Header.Author = m_lblAuthorName->text();
    // Without changes no question is asked and nothing is written.
    if (!ChangesMade || !MayWriteOverDisk())
        return false;
    return RewriteDatabaseHeader(database, m_program.services().messages);
}

// True without asking unless CompareWithDisk reports that the file changed. Cancel is the default
// answer, so Enter keeps the file as it is.
bool frmProperties::MayWriteOverDisk() {
    const QuizDatabase& database = m_program.database();
    if (CompareWithDisk(database.Path, database.OnDisk) != DiskState::Changed)
        return true;
    MessageRequest question;
    question.text = ChangedOnDiskMessage(database.Path) +
                    "\r\nWriting these properties replaces the title, author, password and security question "
                    "stored there.\r\n\r\nWrite them anyway?";
    question.icon = MsgIcon::Exclamation;
    question.buttons = MsgButtons::OKCancel;
    question.buttonTexts = {"&Overwrite", "Cancel"};
    question.defaultButton = MsgResult::Cancel;
    question.title = "Properties";
    question.owner = this;
    return m_program.services().messages.Ask(question) == MsgResult::OK;
}

void frmProperties::ShowProperties() {
    const QuizDatabase& database = m_program.database();
    const QFileInfo file(database.Path);
    setWindowTitle(file.fileName() + " - Properties");
    m_lblFileName->setText(file.fileName());
    m_txtLocation->setText(FolderCaption(database.Path));
    // Shows the start of a path too long for the box.
    m_txtLocation->setCursorPosition(0);
    m_lblItemCount->setText(QString::number(database.ItemCount()));
    m_lblRevCount->setText(ReviewsCaption(CountReviews(database.Items)));
    m_lblCreated->setText(TrimField(database.Header.Created.Raw()));
    ShowPasswordState();
    // For a missing file, size and modification time are cleared and an error is shown. The other
    // values still come from memory.
    if (file.exists()) {
        m_lblSize->setText(SizeCaption(file.size()));
        m_lblModified->setText(CreatedStamp(file.lastModified()));
    } else {
        m_lblSize->clear();
        m_lblModified->clear();
        m_program.services().messages.ShowMessage("Error retrieving file properties.", MsgIcon::Critical,
                                                  MsgButtons::OK, "Properties", this);
    }
}

// Switching to Security clears the new and confirm boxes and moves focus to OK. The icon is
// redrawn at the screen's pixel ratio.
void frmProperties::ShowTab(int tab) {
    const bool security = tab == SecurityTab;
    m_tabs->setCurrentIndex(tab);
    m_body->setCurrentIndex(tab);
    m_imgIcon->setPixmap(DrawPropertiesIcon(security ? PropertiesIcon::Security : PropertiesIcon::General,
                                            IconSize, devicePixelRatioF()));
    if (security) {
        m_txtNewPass->clear();
        m_txtConfPass->clear();
        m_cmdOK->setFocus();
    }
    RestoreDefaultButton();
}

// Set password is the default on the Security tab and OK elsewhere.
void frmProperties::RestoreDefaultButton() {
    const bool security = m_tabs->currentIndex() == SecurityTab;
    m_cmdSetPass->setDefault(security);
    m_cmdOK->setDefault(!security);
}

void frmProperties::BeginLabelEdit(QLabel* label) {
    const QuizHeader& header = m_program.database().Header;
    // The width comes from the header field. No line count is passed here, unlike the manager's
    // two-line title editor.
    m_editor->Edit(*label, EditableCaption(label->text()),
                   label == m_lblTitle ? header.Title.Width() : header.Author.Width());
}

// Any press that reaches the dialog itself drops an open edit.
void frmProperties::mousePressEvent(QMouseEvent* event) {
    m_editor->Drop();
    QDialog::mousePressEvent(event);
}

bool frmProperties::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Title and author start editing on press and the press is consumed.
    if ((watched == m_lblTitle || watched == m_lblAuthorName) && type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        BeginLabelEdit(static_cast<QLabel*>(watched));
        return true;
    }
    // The security-question link acts on release, and only when the release lands inside it, so
    // dragging off cancels it.
    if (watched == m_lblEditScQuestion && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        m_lblEditScQuestion->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        lblEditScQuestion_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
