/*
 * Builds the Find window and carries out its commands through ToolsDesigner, leaving the matching
 * to FindNextRow and CountMatches, which receive a FindQuery read from the controls. m_scope
 * follows the radio buttons. m_searchStarted decides whether Find Next begins at row 0 or after
 * the current row, and it is cleared whenever the window opens fresh or the user leaves the text
 * box. The search text is kept in the Designer's FindWhat, so it survives the window.
 */
#include "frmFind.h"

#include "Helpers.h"
#include "Messages.h"
#include "Program.h"
#include "ToolsDesigner.h"
#include "UiFont.h"
#include "WidgetHelpers.h"
#include "frmManual.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString FindTitle = QStringLiteral("Find");

QPushButton* Button(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

frmFind::frmFind(Program& program, ToolsDesigner& designer, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program), m_designer(designer) {
    setObjectName("frmFind");
    setWindowTitle(FindTitle);
    setFont(UiFont(9));
    BuildControls();
}

void frmFind::BuildControls() {
    auto* lblFind = new QLabel("Enter &Text to Find:", this);
    m_txtFind = new QLineEdit(this);
    m_txtFind->setObjectName("txtFind");
    // The filter selects the box's text when it gains focus and stores the text as FindWhat when
    // the user leaves it.
    m_txtFind->installEventFilter(this);
    lblFind->setBuddy(m_txtFind);

    auto* fraSearchIn = new QGroupBox("Search in", this);
    fraSearchIn->setObjectName("fraSearchIn");
    auto* scopes = new QGridLayout(fraSearchIn);
    const char* captions[] = {"&Question List", "&Answer Choices", "&Reviews", "E&verywhere"};
    for (int i = 0; i < 4; ++i) {
        m_opSearchIn[i] = new QRadioButton(captions[i], fraSearchIn);
        m_opSearchIn[i]->setObjectName(QString("opSearchIn%1").arg(i + 1));
        // Two buttons per row: Question List and Answer Choices on the first, Reviews and
        // Everywhere on the second.
        scopes->addWidget(m_opSearchIn[i], i / 2, i % 2);
        connect(m_opSearchIn[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            // Only the button being switched on writes the scope. Buttons 0 to 3 give SearchScope
            // values 1 to 4, and cmdCount_Click relies on the fourth being Everywhere.
            if (chosen)
                m_scope = SearchScope(i + 1);
        });
    }

    const auto checkBox = [this](const QString& caption, const QString& name) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(name);
        return box;
    };
    m_chkWholeWord = checkBox("Find &Whole Word Only", "chkWholeWord");
    m_chkMatchCase = checkBox("&Match Case", "chkMatchCase");
    m_chkPattern = checkBox("Use &Pattern Matching", "chkPattern");
    m_chkIgnoreBreaks = checkBox("&Ignore Line-breaks", "chkIgnoreBreaks");

    m_cmdFind = Button("&Find Next", "cmdFind", this);
    // As the default button, Find Next runs when Enter is pressed in the text box.
    m_cmdFind->setDefault(true);
    QFont bold = m_cmdFind->font();
    bold.setBold(true);
    m_cmdFind->setFont(bold);
    m_cmdCount = Button("&Count", "cmdCount", this);
    auto* cmdCancel = Button("Cance&l", "cmdCancel", this);
    auto* cmdHelp = Button("&Help", "cmdHelp", this);

    auto* options = new QGridLayout;
    options->addWidget(m_chkWholeWord, 0, 0);
    options->addWidget(m_chkMatchCase, 0, 1);
    options->addWidget(m_chkPattern, 1, 0);
    options->addWidget(m_chkIgnoreBreaks, 1, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(lblFind);
    left->addWidget(m_txtFind);
    left->addWidget(fraSearchIn);
    left->addLayout(options);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_cmdFind, m_cmdCount, cmdCancel, cmdHelp})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_txtFind, &QLineEdit::textChanged, this, &frmFind::txtFind_Change);
    connect(m_cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(m_cmdCount, &QPushButton::clicked, this, &frmFind::cmdCount_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { OpenManual(m_program.services(), ManualPage::Find, this); });
}

void frmFind::OpenFromDesigner() {
    // Only a hidden window is reset; an open one keeps its options and its search position.
    if (!isVisible()) {
        m_opSearchIn[0]->setChecked(true);
        for (QCheckBox* option : {m_chkWholeWord, m_chkMatchCase, m_chkPattern, m_chkIgnoreBreaks})
            option->setChecked(false);
        m_searchStarted = false;
        m_txtFind->setText(m_designer.FindWhat());
        // Called directly so that both buttons follow the loaded text, whatever signal setText
        // raised.
        txtFind_Change();
        m_txtFind->setFocus();
    }
    show();
    BringToFront();
}

FindQuery frmFind::Query() const {
    return {m_txtFind->text(),           m_scope,
            m_chkWholeWord->isChecked(), m_chkMatchCase->isChecked(),
            m_chkPattern->isChecked(),   m_chkIgnoreBreaks->isChecked()};
}

void frmFind::txtFind_Change() {
    // Text made only of blanks disables both buttons, and Count always follows Find Next.
    m_cmdFind->setEnabled(!TrimBlanks(m_txtFind->text()).isEmpty());
    m_cmdCount->setEnabled(m_cmdFind->isEnabled());
}

void frmFind::cmdFind_Click() {
    // With an empty list nothing happens, not even a message.
    if (m_designer.EntryCount() == 0)
        return;
    // SelectEntry keeps other selections, so clearing them first leaves only the found entry
    // selected.
    m_designer.DeselectAll();
    FindQuery query = Query();
    if (query.ignoreBreaks)
        query.searchText.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    // A continued search starts after the current row; a new one starts at the top.
    const int start = m_searchStarted ? m_designer.CurrentRow() + 1 : 0;
    const RowSearch found = FindNextRow(query, m_designer, m_program.database(), start,
                                        [] { QCoreApplication::processEvents(); });
    if (found.error != ToolsError::None) {
        ShowError(found.error);
        return;
    }
    if (found.row >= 0) {
        m_designer.SelectEntry(found.row);
        m_designer.SetFindWhat(query.searchText);
        m_designer.CenterSelection(found.row);
        m_searchStarted = true;
        BringToFront();
        return;
    }
    Messages& messages = m_program.services().messages;
    const MsgResult again = messages.ShowMessage(
        "End of the list reached. Do you want to search again from the beginning of the list?",
        MsgIcon::Question, MsgButtons::YesNo, FindTitle, this);
    // A restart is offered only after an earlier hit. A search from the top that found nothing
    // ends with the "cannot find" message even when Yes was chosen.
    if (m_searchStarted && again == MsgResult::Yes) {
        m_searchStarted = false;
        // The recursive call starts at row 0 with m_searchStarted false, so if it finds nothing it
        // cannot restart again.
        m_designer.SelectEntry(0);
        cmdFind_Click();
        return;
    }
    messages.ShowMessage("Cannot find any more occurrence containing the specified keyword.",
                         MsgIcon::Information, MsgButtons::OK, "Find Next", this);
    BringToFront();
    m_txtFind->setFocus();
}

void frmFind::cmdCount_Click() {
    Messages& messages = m_program.services().messages;
    // Everywhere is refused before counting, and the focus moves to that scope's button.
    if (m_scope == SearchScope::Everywhere) {
        messages.ShowMessage("This feature is not available for this type of search scope.",
                             MsgIcon::Information, MsgButtons::OK, "Count", this);
        m_opSearchIn[3]->setFocus();
        return;
    }
    // The query goes unchanged: unlike Find Next, CR LF pairs in the search text are not replaced
    // here, and only the flag travels in the query.
    const CountOutcome outcome = CountMatches(Query(), m_designer, m_program.database());
    if (outcome.error != ToolsError::None) {
        ShowError(outcome.error);
        return;
    }
    messages.ShowMessage(QString("%1 tokens found.").arg(outcome.count), MsgIcon::Information, MsgButtons::OK,
                         "Count", this);
}

void frmFind::ShowError(ToolsError error) {
    m_program.services().messages.ShowMessage(
        QString(
            "An error occurred while trying to find an item. %1, #%2\r\n\r\nPlease report this to the author "
            "and if possible, include also the report of the last known good behavior of the program before "
            "the incident. Thank you.")
            .arg(ErrorDescription(error))
            .arg(ErrorNumber(error)),
        MsgIcon::Critical, MsgButtons::OK, FindTitle, this);
}

void frmFind::BringToFront() {
    raise();
    activateWindow();
}

void frmFind::done(int result) {
    // However the window closes (Cancel, Escape or the close button), the Designer is raised and
    // activated again when it exists.
    QDialog::done(result);
    if (QWidget* designer = m_designer.OwnerWindow()) {
        designer->raise();
        designer->activateWindow();
    }
}

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_txtFind && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(
            this, [this] { SelectAllText(*m_txtFind, false); }, Qt::QueuedConnection);
    if (watched == m_txtFind && event->type() == QEvent::FocusOut) {
        // A message box or another window taking the focus is not the user leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Any other reason, such as Tab or a click elsewhere, stores the text and makes the next
        // Find Next start from the top.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_designer.SetFindWhat(m_txtFind->text());
            m_searchStarted = false;
        }
    }
    // The event is passed on, so the box still handles its own focus changes.
    return QDialog::eventFilter(watched, event);
}
