/*
 * Installer dialog: the user picks a folder and optional files, and Extract writes them through
 * ExtractFiles and may start the installed program. Six check boxes map onto a FileSelection,
 * whose summed resource sizes the details frame shows after every click, and hovering a box shows
 * its description. Messages, resources, the launcher and the starting folder come from the
 * injected services. A refusal or a failed file keeps the window open; success disables Extract,
 * so closing no longer asks, and the program is started only if still as written.
 */
#include "frmExtractor.h"

#include "Launcher.h"
#include "Messages.h"
#include "ProgramInfo.h"
#include "ResourceWriter.h"
#include "UiFont.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char TitlePicture[] = ":/setup/pictures/installer.svg";
constexpr int TitlePictureSize = 48;
constexpr int DescriptionWidth = 190;
constexpr char ExtractErrorText[] = "An error occured while extracting or executing (some of) the files.";
constexpr char ProgramChangedText[] =
    "The installed program \"%1\" was changed after it was written, so it was not started.";

// One check box: its caption, whether it starts checked, whether the user may change it, and the
// text shown while the pointer is over it.
struct FileBox {
    const char* caption;
    bool checked;
    bool enabled;
    const char* description;
};

// Indexed as chkFiles(0..5); a greyed check mark stands for a file that is always written.
constexpr FileBox FileBoxes[] = {
    {"Sound files (48 KB)", true, true,
     "Enables program audio, like sounds for Correct and Wrong answers selections, etc."},
    {"Sample \"How-To\"s database.mcv", true, true,
     "Example database containing five informative entries. (Recommended)."},
    {"MCV Updater (soon)", false, false, ""},
    {"Main Program (required)", true, false, ""},
    {"TIPOFDAY.tip", true, false, "Tip of the day"},
    {"score_marks.dat", false, true, "Editable \"Result\" notes file. (see Helps section for more details)."},
};

// Reads the picture at device pixels and marks the ratio, so it lays out at size logical pixels
// yet stays sharp: size 48 at ratio 1.5 reads 72 by 72 pixels.
QPixmap Picture(const QString& path, int size, qreal devicePixelRatio) {
    QImageReader reader(path);
    const int pixels = qRound(size * devicePixelRatio);
    reader.setScaledSize(QSize(pixels, pixels));
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace

frmExtractor::frmExtractor(InstallerServices services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_services(std::move(services)) {
    // Registers the compiled-in resource set named setup, which the title picture and reads under
    // ":/setup" look up.
    Q_INIT_RESOURCE(setup);
    setObjectName("frmExtractor");
    setWindowTitle("Install MC Veltrom");
    setWindowIcon(QIcon(TitlePicture));
    setFont(UiFont(9));
    // Tracking delivers mouse moves without a pressed button, so mouseMoveEvent can clear the
    // description.
    setMouseTracking(true); // the background empties the description

    // Built in the order the keyboard visits them.
    QWidget* titleBar = BuildTitleBar();
    QWidget* folderFrame = BuildFolderFrame();
    QWidget* filesFrame = BuildFilesFrame();
    QWidget* detailsFrame = BuildDetailsFrame();
    QWidget* descriptionFrame = BuildDescriptionFrame();

    m_chkLaunch = new QCheckBox("&Launch program when finished", this);
    m_chkLaunch->setObjectName("chkLaunch");
    m_chkLaunch->setChecked(true);
    m_cmdExtract = new QPushButton("&Extract", this);
    m_cmdExtract->setObjectName("cmdExtract");
    // Enter presses Extract; the other buttons are kept from becoming default when they get focus.
    m_cmdExtract->setDefault(true);
    m_cmdCancel = new QPushButton("&Cancel", this);
    m_cmdCancel->setObjectName("cmdCancel");
    m_cmdCancel->setAutoDefault(false);
    connect(m_cmdExtract, &QPushButton::clicked, this, &frmExtractor::cmdExtract_Click);
    // Cancel goes through reject, the same as the Escape key, so it asks before closing.
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmExtractor::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(detailsFrame);
    side->addWidget(descriptionFrame, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(filesFrame);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkLaunch);
    buttons->addStretch();
    buttons->addWidget(m_cmdExtract);
    buttons->addWidget(m_cmdCancel);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 10, 12, 12);
    body->addWidget(folderFrame);
    body->addLayout(middle);
    body->addSpacing(4);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titleBar);
    layout->addLayout(body);
    // The dialog takes exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Runs last because it reads the check boxes and writes the size label, both made above.
    ShowRequiredSpace();
}

QWidget* frmExtractor::BuildTitleBar() {
    auto* titleBar = new QFrame(this);
    titleBar->setObjectName("fraTitlebar");
    titleBar->setFrameShape(QFrame::StyledPanel);
    titleBar->setAutoFillBackground(true);
    QPalette white = titleBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    titleBar->setPalette(white);

    auto* picture = new QLabel(titleBar);
    picture->setObjectName("imgTitle");
    picture->setFixedSize(TitlePictureSize, TitlePictureSize);
    picture->setPixmap(Picture(TitlePicture, TitlePictureSize, devicePixelRatioF()));

    auto* label1 = new QLabel(
        "Welcome to the MC Veltrom Self-Extractor!\nFollow the quick steps below to start the installation.",
        titleBar);
    label1->setObjectName("Label1");
    label1->setTextFormat(Qt::PlainText);

    auto* layout = new QHBoxLayout(titleBar);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(12);
    layout->addWidget(picture);
    layout->addWidget(label1, 1);
    return titleBar;
}

QWidget* frmExtractor::BuildFolderFrame() {
    auto* frame = new QGroupBox("Extract &to", this);
    frame->setObjectName("fraExtractTo");
    // The line starts at the services' own folder with a closing separator.
    m_txtInstallDir = new QLineEdit(AddBackslash(m_services.ownFolder), frame);
    m_txtInstallDir->setObjectName("txtInstallDir");
    m_txtInstallDir->installEventFilter(this);
    auto* cmdSelectFolder = new QPushButton("Select", frame);
    cmdSelectFolder->setObjectName("cmdSelectFolder");
    cmdSelectFolder->setAutoDefault(false);
    connect(cmdSelectFolder, &QPushButton::clicked, this, &frmExtractor::cmdSelectFolder_Click);

    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(m_txtInstallDir, 1);
    layout->addWidget(cmdSelectFolder);
    return frame;
}

QWidget* frmExtractor::BuildFilesFrame() {
    auto* frame = new QGroupBox("&Files", this);
    frame->setObjectName("fraFiles");
    auto* layout = new QVBoxLayout(frame);
    // FileBoxes is indexed alongside m_chkFiles, so it must have at least as many entries.
    for (int index = 0; index < int(m_chkFiles.size()); ++index) {
        const FileBox& box = FileBoxes[index];
        auto* check = new QCheckBox(box.caption, frame);
        check->setObjectName(QString("chkFiles%1").arg(index));
        check->setChecked(box.checked);
        check->setEnabled(box.enabled);
        check->installEventFilter(this);
        // clicked fires for user clicks only, each one summing the required space again.
        connect(check, &QCheckBox::clicked, this, &frmExtractor::ShowRequiredSpace);
        layout->addWidget(check);
        m_chkFiles[index] = check;
    }
    layout->addStretch();
    return frame;
}

QWidget* frmExtractor::BuildDetailsFrame() {
    auto* frame = new QGroupBox("Details", this);
    frame->setObjectName("fraDetails");
    // A placeholder that the constructor's closing ShowRequiredSpace call replaces.
    m_lblSize = new QLabel(RequiredSpaceText(0), frame);
    m_lblSize->setObjectName("lblSize");
    const auto [major, minor, build, revision] = ProgramVersionNumbers;
    auto* lblVersion = new QLabel(
        QString("Version: %1.%2.%3 (Build %4)").arg(major).arg(minor).arg(build).arg(revision), frame);
    lblVersion->setObjectName("lblVersion");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_lblSize);
    layout->addWidget(lblVersion);
    return frame;
}

QWidget* frmExtractor::BuildDescriptionFrame() {
    auto* frame = new QGroupBox("Description", this);
    frame->setObjectName("fraDescription");
    m_lblDesc = new QLabel(frame);
    m_lblDesc->setObjectName("lblDesc");
    m_lblDesc->setTextFormat(Qt::PlainText);
    m_lblDesc->setWordWrap(true);
    m_lblDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed width makes long descriptions wrap instead of widening the fixed-size dialog.
    m_lblDesc->setFixedWidth(DescriptionWidth);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(m_lblDesc, 1);
    return frame;
}

// Boxes 2 and 3 are not read: the program is always written and the updater never is. Box 4 is
// greyed and checked, so Tips stays on.
FileSelection frmExtractor::Selection() const {
    const auto on = [this](int index) { return m_chkFiles[index]->isChecked(); };
    FileSelection selection;
    selection.Sounds = on(0);
    selection.SampleDatabase = on(1);
    selection.Tips = on(4);
    selection.GradeTable = on(5);
    return selection;
}

void frmExtractor::reject() {
    // Once an installation completed Extract is disabled, so closing asks nothing; otherwise only
    // Yes closes.
    if (m_cmdExtract->isEnabled() &&
        m_services.messages.ShowMessage("Cancel the installation and exit now?", MsgIcon::Question,
                                        MsgButtons::YesNo, "Cancel", this) != MsgResult::Yes)
        return;
    QDialog::reject();
}

bool frmExtractor::eventFilter(QObject* watched, QEvent* event) {
    // Selecting all on focus lets typing replace the whole path.
    if (watched == m_txtInstallDir && event->type() == QEvent::FocusIn)
        m_txtInstallDir->selectAll();
    if (event->type() == QEvent::Enter)
        for (int index = 0; index < int(m_chkFiles.size()); ++index)
            if (watched == m_chkFiles[index])
                m_lblDesc->setText(FileBoxes[index].description);
    return QDialog::eventFilter(watched, event);
}

void frmExtractor::mouseMoveEvent(QMouseEvent* event) {
    // childAt gives null only over the dialog's own background, where the description is emptied.
    if (!childAt(event->position().toPoint()))
        m_lblDesc->clear();
    QDialog::mouseMoveEvent(event);
}

void frmExtractor::cmdExtract_Click() {
    Messages& messages = m_services.messages;
    const QString chosen = m_txtInstallDir->text();
    // An empty text is refused before any folder is opened; otherwise the text must name a folder.
    if (chosen.isEmpty() || !QFileInfo(chosen).isDir()) {
        messages.ShowMessage("Folder does not exist!", MsgIcon::Exclamation, MsgButtons::OK, "Extract", this);
        m_txtInstallDir->setFocus();
        return;
    }

    // The text goes as typed; OpenFolderSafely resolves a relative path against the working
    // folder.
    const ExtractionResult result = ExtractFiles(m_services.resources, chosen, Selection());
    // A refusal means nothing was written; focus returns to the path so another can be typed.
    if (!result.Refusal.isEmpty()) {
        messages.ShowMessage(result.Refusal, MsgIcon::Exclamation, MsgButtons::OK, "Extract", this);
        m_txtInstallDir->setFocus();
        return;
    }
    if (!result.Succeeded()) {
        // Not "completed": the window stays so that another folder can be tried.
        messages.ShowMessage(ExtractErrorText, MsgIcon::Critical, MsgButtons::OK, "Error", this);
        return;
    }
    // With Extract disabled reject no longer asks, and Cancel now reads Close.
    m_cmdExtract->setEnabled(false);
    m_cmdCancel->setText("&Close");
    messages.ShowMessage("Installation completed.", MsgIcon::Information, MsgButtons::OK, windowTitle(),
                         this);
    // Succeeded means no target failed, and FilesToWrite always lists the program, so
    // result.Program is filled here.
    if (m_chkLaunch->isChecked())
        Launch(result.Program);
    // accept closes the dialog after the launch attempt, whatever its outcome.
    accept();
}

void frmExtractor::Launch(const InstalledFile& program) {
    // Only the very file written is started: one replaced or changed meanwhile is not.
    if (!StillAsWritten(program)) {
        m_services.messages.ShowMessage(QString(ProgramChangedText).arg(program.Path), MsgIcon::Critical,
                                        MsgButtons::OK, "Error", this);
        return;
    }
    // Started as it is, never through a shell: the folder name stays a path, not a command.
    if (!m_services.launcher.StartProgram(program.Path, {}, QFileInfo(program.Path).path()))
        m_services.messages.ShowMessage(ExtractErrorText, MsgIcon::Critical, MsgButtons::OK, "Error", this);
}

void frmExtractor::cmdSelectFolder_Click() {
    const std::optional<QString> chosen = m_services.messages.BrowseFolder(
        "Select a folder to extract the files into.", m_services.ownFolder, this);
    // No choice, or an empty one, leaves the typed path as it was.
    if (!chosen || chosen->isEmpty())
        return;
    // The chosen folder gets a closing separator, the same as the starting text.
    m_txtInstallDir->setText(AddBackslash(*chosen));
    m_txtInstallDir->selectAll();
    m_txtInstallDir->setFocus();
}

void frmExtractor::ShowRequiredSpace() {
    // Sums again from the store on every click; a resource it lacks counts as zero bytes.
    m_lblSize->setText(RequiredSpaceText(RequiredBytes(m_services.resources, Selection())));
}
