/*
 * Builds and runs the database manager dialog, one window serving both Open and Save As. Run
 * resets the per-run state (the action, the done flag and the window's own header), sets the
 * captions for the action, refills the list from the database folder and runs the dialog modally
 * through Messages. The handlers in frmManageDBActions.cpp set m_done and accept. Selecting a list
 * entry reads that file's header into m_header and the labels. The event filter routes clicks on
 * the title and author labels to the inline editor, Delete on the list to deletion, and focus on
 * the name box to select-all.
 */
#include "frmManageDB.h"

#include "AppPaths.h"
#include "DatabaseCommands.h"
#include "DatabaseFolder.h"
#include "InlineEditor.h"
#include "ManageDBDesigner.h"
#include "ManageDBRules.h"
#include "Messages.h"
#include "Program.h"
#include "UiFont.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Maximum length of the name box, set through setMaxLength.
constexpr int FileNameLength = 45;
// Fixed width of the title and author labels, so long values wrap instead of widening the
// fixed-size window.
constexpr int InfoWidth = 220;

// A bold caption label owned by parent.
QLabel* CaptionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}
} // namespace

// The window has a title and close box only and a fixed size. The controls are built once here,
// and each Run reconfigures them for Open or Save.
frmManageDB::frmManageDB(Program& program, frmLogin& login, ManageDBDesigner& designer, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_program(program), m_login(login), m_designer(designer) {
    setObjectName("frmManageDB");
    setModal(true);
    setFont(UiFont(9));
    BuildControls();
}

void frmManageDB::BuildControls() {
    m_lstFiles = new QListWidget(this);
    m_lstFiles->setObjectName("lstFiles");
    m_lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstFiles->setMinimumSize(210, 190);
    // The dialog's event filter turns the Delete key on this list into DeleteSelectedFile.
    m_lstFiles->installEventFilter(this);

    m_lblTitle = new QLabel(NotSpecified, this);
    m_lblTitle->setObjectName("lblTitle");
    m_lblNumLabel = CaptionLabel("Questions", this);
    m_lblNumLabel->setObjectName("lblNumLabel");
    m_lblNum = new QLabel("0", this);
    m_lblNum->setObjectName("lblNum");
    auto* lblAuthorLabel = CaptionLabel("Author", this);
    lblAuthorLabel->setObjectName("lblAuthorLabel");
    m_lblAuthor = new QLabel(NotSpecified, this);
    m_lblAuthor->setObjectName("lblAuthor");
    for (QLabel* label : {m_lblTitle, m_lblAuthor}) {
        label->setWordWrap(true);
        label->setFixedWidth(InfoWidth);
        label->setCursor(Qt::PointingHandCursor);
        label->setToolTip("Click to edit");
        // A left-button release on either label goes through LabelClicked, which opens the inline
        // editor once the checks pass.
        label->installEventFilter(this);
    }
    // Room for two lines, which matches the two-line editor that BeginLabelEdit opens over the
    // title.
    m_lblTitle->setMinimumHeight(2 * fontMetrics().lineSpacing());
    // Saving hides the question count; its room stays for the title's editor to float over.
    for (QLabel* label : {m_lblNumLabel, m_lblNum}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        label->setSizePolicy(policy);
    }

    auto* info = new QVBoxLayout;
    info->addWidget(CaptionLabel("Title", this));
    info->addWidget(m_lblTitle);
    info->addSpacing(6);
    info->addWidget(m_lblNumLabel);
    info->addWidget(m_lblNum);
    info->addSpacing(6);
    info->addWidget(lblAuthorLabel);
    info->addWidget(m_lblAuthor);
    info->addStretch();

    auto* nameLabel = new QLabel("File &name:", this);
    m_txtFilename = new QLineEdit("Untitled", this);
    m_txtFilename->setObjectName("txtFilename");
    m_txtFilename->setMaxLength(FileNameLength);
    // On focus-in the filter queues a select-all on the box.
    m_txtFilename->installEventFilter(this);
    nameLabel->setBuddy(m_txtFilename);

    m_cmdAction = new QPushButton(this);
    m_cmdAction->setObjectName("cmdAction");
    m_cmdAction->setDefault(true);
    QFont bold = m_cmdAction->font();
    bold.setBold(true);
    m_cmdAction->setFont(bold);
    auto* cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // Cancel never takes over Enter when it has focus; Enter stays with the action button.
    cmdCancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->addWidget(m_lstFiles, 0, 0, 1, 2);
    grid->addLayout(info, 0, 2, 1, 2);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_txtFilename, 1, 1, 1, 2);
    grid->addWidget(m_cmdAction, 1, 3);
    grid->addWidget(cmdCancel, 2, 3);
    // The window's size follows the layout's size hint and cannot be resized by the user.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_editor = new InlineEditor(*this, {m_cmdAction});
    // While an edit is open the action button stops being the default, so Enter goes to the editor
    // rather than running Open or Save.
    connect(m_editor, &InlineEditor::opened, this, [this] { m_cmdAction->setDefault(false); });
    connect(m_editor, &InlineEditor::closed, this, [this] { m_cmdAction->setDefault(true); });
    // A confirmed edit puts the converted caption into the edited label and hands focus back to
    // the action button.
    connect(m_editor, &InlineEditor::confirmed, this, [this](QLabel* label, const QString& typed) {
        label->setText(ConfirmedHeaderCaption(typed));
        m_cmdAction->setFocus();
    });

    // A double-click runs the same handler as the action button, on the entry it has just
    // selected.
    connect(m_lstFiles, &QListWidget::itemSelectionChanged, this, &frmManageDB::SelectEntry);
    connect(m_lstFiles, &QListWidget::itemDoubleClicked, this, &frmManageDB::cmdAction_Click);
    connect(m_cmdAction, &QPushButton::clicked, this, &frmManageDB::cmdAction_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmManageDB::OpenDatabase() {
    return Run(Action::Open);
}

bool frmManageDB::SaveDatabaseAs() {
    return Run(Action::Save);
}

// Shared body of both public entries. m_done is cleared so the result reflects only this run.
// m_header is cleared so a header read in an earlier run cannot feed the open or edit checks
// before a file is selected here.
bool frmManageDB::Run(Action action) {
    const bool open = action == Action::Open;
    m_action = action;
    m_done = false;
    m_header = {};
    setWindowTitle(open ? "Open MCV..." : "Save As...");
    m_cmdAction->setText(open ? "&Open" : "&Save");
    m_lblNumLabel->setVisible(open);
    m_lblNum->setVisible(open);
    // Save As starts from what the database holds, so that saving under a new name keeps it.
    const QuizHeader& own = m_program.database().Header;
    m_lblTitle->setText(open ? QString(NotSpecified) : SaveAsCaption(own.Title));
    m_lblAuthor->setText(open ? QString(NotSpecified) : SaveAsCaption(own.Author));
    m_txtFilename->setText(open ? QString() : QString("Untitled"));
    // Drops any edit left over from a previous run before showing. The Drop after ShowModal closes
    // an edit still open when the window shut. Save confirms its edit itself in cmdAction_Click
    // before acting.
    m_editor->Drop();
    RefreshFileList();
    // Before any selection the count shown is that of the database the Designer holds.
    m_lblNum->setText(QString::number(m_designer.QuestionCount()));
    m_txtFilename->setFocus();
    // Blocks until accept (from a successful Save or Open) or reject (from Cancel, Esc or the
    // close box).
    m_program.services().messages.ShowModal(*this);
    m_editor->Drop();
    return m_done;
}

void frmManageDB::RefreshFileList() {
    // Blocking signals keeps clear and the refill from firing itemSelectionChanged, which would
    // read file headers. Row -1 leaves nothing selected.
    const QSignalBlocker blocker(m_lstFiles);
    m_lstFiles->clear();
    m_lstFiles->addItems(ListDatabaseFiles(DatabaseFolder(m_program.services().paths)));
    m_lstFiles->setCurrentRow(-1);
}

// The names as listed. Save matches the typed name against them, and the row it gets back indexes
// this list.
QStringList frmManageDB::ListedFiles() const {
    QStringList listed;
    for (int row = 0; row < m_lstFiles->count(); ++row)
        listed.append(m_lstFiles->item(row)->text());
    return listed;
}

QString frmManageDB::SelectedName() const {
    const QList<QListWidgetItem*> selected = m_lstFiles->selectedItems();
    // The list allows a single selection, so the first item is the only one. An empty string means
    // nothing is selected.
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QString frmManageDB::PathOf(const QString& fileName) const {
    // Joins the name to the database folder without checking it. Save validates typed names
    // through ChooseSaveAsTarget first.
    return QDir(DatabaseFolder(m_program.services().paths)).filePath(fileName);
}

// An empty selection changes nothing. When the listed file has gone from disk, the labels keep
// their text but the name box still takes the name. When the header cannot be read, nothing
// changes at all.
void frmManageDB::SelectEntry() {
    const QString name = SelectedName();
    if (name.isEmpty())
        return;
    if (QFileInfo::exists(PathOf(name))) {
        if (!ReadSelectedHeader())
            return;
        m_lblTitle->setText(ShownHeaderField(m_header.Title));
        m_lblAuthor->setText(ShownHeaderField(m_header.Author));
    }
    m_txtFilename->setText(NameBoxText(name));
}

// m_header and the count change only on a successful read. On failure the previous header stays.
bool frmManageDB::ReadSelectedHeader() {
    const QString path = PathOf(SelectedName());
    QuizHeader header;
    const std::optional<qint32> count = ReadDatabaseHeader(path, header, m_program.services().messages);
    if (!count) {
        m_program.services().messages.ShowMessage("Error opening file.", MsgIcon::Critical, MsgButtons::OK,
                                                  "Error", this);
        return false;
    }
    m_header = header;
    m_lblNum->setText(QString::number(*count));
    return true;
}

// The blocker ends before the reading below, so setting the row does not run SelectEntry a second
// time. HeaderOnly still replaces m_header and the count with those of the row's file.
void frmManageDB::SelectListEntry(int row, EntryShown shown) {
    {
        const QSignalBlocker blocker(m_lstFiles);
        m_lstFiles->setCurrentRow(row);
    }
    if (shown == EntryShown::Whole)
        SelectEntry();
    else
        ReadSelectedHeader();
}

// The field widths come from the program-wide database's header, not the selected file's. The
// title gets a two-line editor and the author a one-line editor.
void frmManageDB::BeginLabelEdit(QLabel* label) {
    const bool title = label == m_lblTitle;
    const QuizHeader& header = m_program.database().Header;
    m_editor->Edit(*label, EditableHeaderCaption(label->text()),
                   title ? header.Title.Width() : header.Author.Width(), title ? 2 : 1);
}

// Esc leaves an open edit first. Only a second Esc closes the window.
void frmManageDB::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (m_editor->EditedLabel())
            m_editor->Drop();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmManageDB::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The edit opens on release, not press, and the event is consumed.
    if ((watched == m_lblTitle || watched == m_lblAuthor) && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LabelClicked(static_cast<QLabel*>(watched));
        return true;
    }
    if (watched == m_txtFilename && type == QEvent::FocusIn)
        QMetaObject::invokeMethod(m_txtFilename, &QLineEdit::selectAll, Qt::QueuedConnection);
    if (watched == m_lstFiles && type == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteSelectedFile();
        return true;
    }
    // Other events, including focus-in on the name box, go on to the normal handling.
    return QDialog::eventFilter(watched, event);
}
