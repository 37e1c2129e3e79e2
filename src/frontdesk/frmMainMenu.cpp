// Construction, the start-up sequence, the list and the info panel, and the option buttons.
// The commands are in frmMainMenuCommands.cpp.
#include "frmMainMenu.h"

#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFolder.h"
#include "Helpers.h"
#include "InstanceGuard.h"
#include "MainMenuStartup.h"
#include "Messages.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "RegularFile.h"
#include "SoundEffects.h"
#include "UiFont.h"
#include "WidgetHelpers.h"
#include "WindowPlacement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace {
constexpr char UnreadableTitle[] = "Error";
} // namespace

// The Ctrl probe asks the system for the modifier state at the moment of the call, not from the
// last key event. A command reached by mouse and one reached by Enter therefore both see Ctrl.
frmMainMenu::frmMainMenu(Program& program, MainMenuWindows& windows, InstanceGuard& instance)
    : m_program(program), m_windows(windows), m_instance(instance) {
    m_ctrlHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };
    setObjectName("frmMainMenu");
    setWindowTitle("MC Veltrom - Main Menu");
    // Fixed size, and no minimise, maximise or close box: "Exit Program" is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(9));
    // The controls are built before ConnectControls runs, because connecting dereferences every
    // widget pointer held in m_controls.
    m_controls = BuildMainMenuControls(*this);
    ConnectControls();
    // Keeps the Sound caption in step whenever the session's sound state changes, not only when
    // this window's button switches it.
    connect(&m_program.session(), &ProgramSession::soundChanged, this, &frmMainMenu::ShowSoundCaption);
}

// Clicking "Timed" goes through SelectMode, so it always resets the time option to one hour. The
// combo's index signal is blocked while ListFiles refills the list, so it fires only for a user's
// pick or a later single change.
void frmMainMenu::ConnectControls() {
    connect(m_controls.cboFileList, &QComboBox::currentIndexChanged, this, [this] { RetrieveDBInfo(); });
    for (int choice = 0; choice < QuestionCountChoices; ++choice)
        connect(m_controls.opQNum[choice], &QRadioButton::clicked, this,
                [this, choice] { SelectQuestionCount(choice); });
    connect(m_controls.opMode[0], &QRadioButton::clicked, this, [this] { SelectMode(RunMode::Timed); });
    connect(m_controls.opMode[1], &QRadioButton::clicked, this, [this] { SelectMode(RunMode::Free); });
    for (int index = 0; index < TimeOptionCount; ++index)
        connect(m_controls.opTimeSub[index], &QRadioButton::clicked, this,
                [this, index] { SelectTimeOption(TimeOption(index)); });
    connect(m_controls.Command(MenuCommand::StartQuiz), &QPushButton::clicked, this, &frmMainMenu::StartQuiz);
    connect(m_controls.Command(MenuCommand::Sound), &QPushButton::clicked, this, &frmMainMenu::SwitchSound);
    connect(m_controls.Command(MenuCommand::ExitProgram), &QPushButton::clicked, this,
            &frmMainMenu::ExitProgram);
    connect(m_controls.Command(MenuCommand::About), &QPushButton::clicked, this, &frmMainMenu::OpenAbout);
    connect(m_controls.cmdCreate, &QPushButton::clicked, this, &frmMainMenu::CreateNewQuestionnaire);
}

// The instance check comes first, so a second copy returns false before it reads settings or
// touches the lock-out. A settings failure is only reported, and loading goes on.
bool frmMainMenu::Load() {
    const Services& services = m_program.services();
    if (!m_instance.TryAcquire()) {
        services.messages.ShowMessage("The program is already running in the background.", MsgIcon::Critical,
                                      MsgButtons::OK, "Multiple Instance Not Allowed");
        return false;
    }
    if (!LoadProgramSettings(services.settingsStore, m_program.settings()))
        services.messages.ShowMessage("Error retrieving settings.", MsgIcon::Critical, MsgButtons::OK,
                                      ProgramTitle);
    ProgramSession& session = m_program.session();
    const StartupFlags startup = ReadStartupFlags(services.settingsStore, services.clock);
    // The lock-out start and the first-run flag are restored from the settings store, with the
    // clock passed to ReadStartupFlags.
    session.RestoreLockout(startup.LockoutStart);
    session.RestoreFirstRun(startup.FirstRun);

    // Each load starts from the window's first state, as a window loaded anew does.
    m_controls.lblTitle->setText("-");
    m_controls.lblTitle->setToolTip({});
    m_controls.lblAuName->setText("-");
    SelectMode(RunMode::Free);
    m_controls.cmdCreate->setVisible(m_program.settings().ShowCreateButton != 0);
    m_controls.opQNum[0]->setChecked(true);
    // 10 is the question count of opQNum[0], whose caption is (0 + 1) * 10. It holds until
    // RetrieveDBInfo applies the listed file's own choices.
    m_questionCount = 10;
    m_program.database().Items = {QuizItem{}};
    // The Sound button is usable only with the sound folder present. The session then turns sound
    // off unless the files exist, and the caption is shown from that result.
    m_controls.Command(MenuCommand::Sound)->setEnabled(SoundFolderPresent(services.paths));
    session.KeepSoundOnlyWithFiles(services.paths);
    ShowSoundCaption();
    // Refilling keeps the combo's current entry chosen. When anything is listed, it also
    // overwrites the title, author and question choices reset just above.
    ListAllFiles();
    ShowVersionLabel();

    CentreOnScreen(*this);
    show();
    raise();
    activateWindow();
#ifdef Q_OS_WIN
    // Told once a run, over the window once it is on screen (built before, the notice kept the
    // menu from showing): until the Designer Page first closes every load is a first run.
    // Elsewhere the program uses the desktop's own font and has nothing to tell.
    if (!m_loadedBefore && session.FirstRun() && !FontInstalled(WindowsUiFontFamily))
        QTimer::singleShot(0, this, &frmMainMenu::TellMissingFont);
#endif
    // Set only after the first successful load, so the missing-font notice can appear at most once
    // per run.
    m_loadedBefore = true;
    return true;
}

#ifdef Q_OS_WIN
void frmMainMenu::TellMissingFont() {
    m_program.services().messages.ShowMessage(
        QString("You don't currently have the font \"%1\" installed on your machine, though this program "
                "heavily uses the font on the whole UI, and without it, some things may look ugly.\n"
                "It should come pre-installed on Windows OS by Microsoft.")
            .arg(WindowsUiFontFamily),
        MsgIcon::Information, MsgButtons::OK, QString(ProgramTitle) + " - Missing Font", this);
}
#endif

bool frmMainMenu::ListAllFiles() {
    // The database chosen before a run or a visit to the Designer stays chosen while it is there.
    return ListFiles(SelectedPath());
}

// The list is rebuilt in a fixed order: the folder's files first, each carrying its full path as
// item data. Then the remembered outside files follow, each with a native-path tooltip. An outside
// file is skipped while it is not a regular file, or when it sits in the folder under a name
// already listed.
bool frmMainMenu::ListFiles(const QString& chosenPath) {
    QComboBox& list = *m_controls.cboFileList;
    const QString folder = DatabaseFolder(m_program.services().paths);
    const QStringList names = ListDatabaseFiles(folder);
    {
        // Blocking signals stops RetrieveDBInfo from running for every intermediate index while
        // the list is cleared and filled.
        const QSignalBlocker quiet(list);
        list.clear();
        for (const QString& name : names)
            list.addItem(name, QDir(folder).filePath(name));
        for (const QString& path : m_outsideFiles) {
            // Listed like the folder's own: only while it is a regular file, and only once.
            if (KindOfFile(path) != FileKind::Regular ||
                (LiesInFolder(path, folder) && names.contains(QFileInfo(path).fileName())))
                continue;
            list.addItem(OutsideEntryLabel(path), path);
            list.setItemData(list.count() - 1, QDir::toNativeSeparators(path), Qt::ToolTipRole);
        }
        // findData gives -1 when chosenPath is not listed, and std::max turns that into 0. For
        // example, a chosen file deleted since the last listing falls back to the first entry.
        list.setCurrentIndex(std::max(0, list.findData(chosenPath)));
    }
    const bool any = list.count() > 0;
    EnableChoices(any);
    QPalette palette = list.palette();
    // An empty list is painted in the button colour, so it reads as disabled alongside the greyed
    // choices.
    palette.setColor(QPalette::Base, any ? QColor(Qt::white) : palette.color(QPalette::Button));
    list.setPalette(palette);
    list.setEnabled(any);
    m_controls.Command(MenuCommand::StartQuiz)->setEnabled(any);
    // The per-number states of the first entry come after everything was enabled.
    if (any)
        RetrieveDBInfo();
    return any;
}

// The whole file is read before the list changes, so a file with a load error leaves the list and
// selection untouched. A file inside the folder that the folder listing already holds is selected
// by its folder path. Any other file is remembered once and listed from now on.
bool frmMainMenu::OpenFile(const QString& path) {
    const LoadResult loaded = ReadDatabaseFile(path);
    if (loaded.error != DataError::None) {
        m_program.services().messages.ShowMessage(
            LoadFailedMessage(ErrorNumber(loaded.error), loaded.systemMessage), MsgIcon::Critical,
            MsgButtons::OK, "Error", this);
        return false;
    }
    const QString folder = DatabaseFolder(m_program.services().paths);
    const QString name = QFileInfo(path).fileName();
    QString entryPath = path;
    if (LiesInFolder(path, folder) && ListDatabaseFiles(folder).contains(name))
        entryPath = QDir(folder).filePath(name);
    else if (!m_outsideFiles.contains(path))
        m_outsideFiles.append(path);
    ListFiles(entryPath);
    return true;
}

// Frames, labels and every radio button are switched one by one. ShowQuestionCounts must run
// afterwards to disable the counts the item count does not allow.
void frmMainMenu::EnableChoices(bool enabled) {
    for (QGroupBox* frame : {m_controls.fraQuestionnaire, m_controls.fraMode, m_controls.fraQNum})
        frame->setEnabled(enabled);
    for (QLabel* label :
         {m_controls.lblTitleCaption, m_controls.lblTitle, m_controls.lblAuthorCaption, m_controls.lblAuName})
        label->setEnabled(enabled);
    for (QRadioButton* option : m_controls.opMode)
        option->setEnabled(enabled);
    for (QRadioButton* option : m_controls.opTimeSub)
        option->setEnabled(enabled);
    for (QRadioButton* option : m_controls.opQNum)
        option->setEnabled(enabled);
}

// An empty path means nothing is selected, and the labels are left as they were.
// ReadDatabaseHeader gets the message service to report its own failures and returns no count for
// a file too short to hold a header.
void frmMainMenu::RetrieveDBInfo() {
    const QString path = SelectedPath();
    if (path.isEmpty())
        return;
    // The header is only shown: a start or the Designer reads the file again.
    QuizHeader header;
    const std::optional<qint32> count = ReadDatabaseHeader(path, header, m_program.services().messages);
    // A file too short to hold a header is as unreadable as one whose title cannot be decoded;
    // nothing of the previous file's header (its password) may stay with it.
    if (!count) {
        header = QuizHeader();
        header.Title = UnreadableTitle;
    }
    const QString title = TrimField(header.Title.Raw());
    // Readability is judged from the title alone. Any header whose trimmed title equals
    // UnreadableTitle is shown with author "-" and the choices for zero items.
    const bool readable = title != UnreadableTitle;
    m_controls.lblTitle->setText(title);
    // The tooltip is padded with one space on each side of the title.
    m_controls.lblTitle->setToolTip(readable ? ' ' + title + ' ' : QString());
    m_controls.lblAuName->setText(readable ? TrimField(header.Author.Raw()) : QString("-"));
    ShowQuestionCounts(QuestionCountOptionsFor(readable ? *count : 0));
}

// Each choice's question number is kept as its "Tag" property and read back by
// SelectQuestionCount. setChecked emits no clicked signal, so the selected choice is also applied
// directly here.
void frmMainMenu::ShowQuestionCounts(const QuestionCountOptions& options) {
    for (int choice = 0; choice < QuestionCountChoices; ++choice) {
        m_controls.opQNum[choice]->setEnabled(options.Choices[choice].Enabled);
        m_controls.opQNum[choice]->setProperty("Tag", options.Choices[choice].Tag);
    }
    m_controls.opQNum[AllAvailableChoice]->setToolTip(options.AllAvailableToolTip);
    m_controls.opQNum[options.Selected]->setChecked(true);
    SelectQuestionCount(options.Selected);
}

void frmMainMenu::SelectQuestionCount(int choice) {
    m_questionCount = m_controls.opQNum[choice]->property("Tag").toInt();
}

// A timed run starts on one hour; a free run has no time option checked at all.
void frmMainMenu::SelectMode(RunMode mode) {
    m_controls.opMode[mode == RunMode::Timed ? 0 : 1]->setChecked(true);
    if (mode == RunMode::Free)
        ClearTimeOptions();
    else
        m_controls.opTimeSub[int(TimeOption::OneHour)]->setChecked(true);
}

void frmMainMenu::SelectTimeOption(TimeOption option) {
    // Mode and time options are separate button groups, so picking a time also has to check
    // "Timed" explicitly.
    m_controls.opMode[0]->setChecked(true);
    m_controls.opTimeSub[int(option)]->setChecked(true);
}

void frmMainMenu::ClearTimeOptions() {
    // An exclusive group keeps one member checked; a free run has none.
    m_controls.timeGroup->setExclusive(false);
    for (QRadioButton* option : m_controls.opTimeSub)
        option->setChecked(false);
    // Exclusivity is restored, so a later click again leaves exactly one time option checked.
    m_controls.timeGroup->setExclusive(true);
}

RunMode frmMainMenu::Mode() const {
    return m_controls.opMode[0]->isChecked() ? RunMode::Timed : RunMode::Free;
}

TimeOption frmMainMenu::ChosenTimeOption() const {
    // checkedId is -1 when no option is checked, as in a free run, and that maps to option 0.
    // Mode() decides whether the time counts at all.
    const int checked = m_controls.timeGroup->checkedId();
    return TimeOption(checked < 0 ? 0 : checked);
}

QString frmMainMenu::SelectedPath() const {
    // The item data holds the full path. With nothing selected, the invalid QVariant gives an
    // empty string.
    return m_controls.cboFileList->currentData().toString();
}

void frmMainMenu::ShowVersionLabel() {
    // The text goes to both the version label and its shadow copy, which must match to draw as
    // one.
    const QString text = VersionLabel(ProgramVersion());
    m_controls.lblVersion->setText(text);
    m_controls.lblVersionSd->setText(text);
}

void frmMainMenu::ShowSoundCaption() {
    m_controls.Command(MenuCommand::Sound)
        ->setText(m_program.session().SoundOn() ? "Sound: ON" : "Sound: OFF");
}
