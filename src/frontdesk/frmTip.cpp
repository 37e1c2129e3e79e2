/*
 * Runs the Tip of the Day dialog: a fixed-layout window with a white panel, a bulb picture and a
 * plain-text tip label. ShowTips is the entry point. It reads the startup option into the check
 * box and loads the tips file through LoadTips, which either deals the tips into the random-order
 * deck or shows a not-found notice. Next Tip, the N shortcut and loading all draw from that deck.
 * Clicking the check box writes the option straight back to the settings store.
 */
#include "frmTip.h"

#include "Messages.h"
#include "Program.h"
#include "ProgramSettings.h"
#include "UiFont.h"
#include "WidgetHelpers.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr char BulbPicture[] = ":/frontdesk/tip/tip_bulb.svg";
constexpr int BulbSize = 40;

// Shown in the tip area when the tips file is missing. %1 is the file name and %2 is the data
// folder with the platform's separators.
QString NotFoundText(const QString& folder) {
    return QString("That the \"%1\" file was not found?\n\n"
                   "Place the file in the folder \"%2\" to display tips.")
        .arg(TipsFileName, QDir::toNativeSeparators(folder));
}

} // namespace

frmTip::frmTip(Program& program, QWidget* owner)
    : QDialog(owner), m_program(program), m_deck(program.services().random) {
    // Registers the compiled resources named frmTip, so that the bulb's resource path resolves
    // before ShowPicture loads it.
    Q_INIT_RESOURCE(frmTip);
    setObjectName("frmTip");
    setWindowTitle("Tip of the Day");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(UiFont(9));
    setFixedSize(432, 232);

    auto* panel = new QFrame(this);
    panel->setObjectName("picTip");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(white);
    panel->setGeometry(10, 10, 320, 184);

    auto* bulb = new QLabel(panel);
    bulb->setObjectName("imgBulb");
    bulb->setGeometry(12, 12, BulbSize, BulbSize);
    ShowPicture(*bulb, BulbPicture, BulbSize);

    auto* heading = new QLabel("Did you know...", panel);
    heading->setObjectName("Label1");
    QFont bold = UiFont(12);
    bold.setBold(true);
    heading->setFont(bold);
    heading->setGeometry(62, 20, 240, 24);

    m_tipText = new QLabel(panel);
    m_tipText->setObjectName("lblTipText");
    m_tipText->setTextFormat(Qt::PlainText); // tips talk about tags such as "<b>"
    m_tipText->setWordWrap(true);
    m_tipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tipText->setGeometry(62, 54, 246, 122);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    // OK is the default button, so Enter closes the dialog. Next Tip turns auto-default off so
    // that focusing it does not take Enter away from OK.
    ok->setDefault(true);
    ok->setGeometry(340, 10, 82, 26);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    m_nextTip = new QPushButton("&Next Tip", this);
    m_nextTip->setObjectName("cmdNextTip");
    m_nextTip->setAutoDefault(false);
    m_nextTip->setGeometry(340, 42, 82, 26);
    connect(m_nextTip, &QPushButton::clicked, this, &frmTip::ShowNextTip);

    m_loadTipsAtStartup = new QCheckBox("&Show Tips at Startup", this);
    m_loadTipsAtStartup->setObjectName("chkLoadTipsAtStartup");
    m_loadTipsAtStartup->setGeometry(12, 202, 240, 22);
    // clicked, not toggled: ticking the box from the stored option is no change by the user.
    connect(m_loadTipsAtStartup, &QCheckBox::clicked, this, &frmTip::StartupBoxClicked);

    // N anywhere in the window, whichever control has the focus.
    auto* nextKey = new QShortcut(QKeySequence(Qt::Key_N), this);
    connect(nextKey, &QShortcut::activated, this, [this] {
        // With the tips file missing, Next Tip is disabled, and this check makes N do nothing as
        // well.
        if (m_nextTip->isEnabled())
            ShowNextTip();
    });
}

bool frmTip::ShowTips() {
    const SettingsStore& store = m_program.services().settingsStore;
    // When the option was never saved, the default "1" ticks the box.
    m_loadTipsAtStartup->setChecked(ReadProgramSetting(store, 1, ShowTipsStartupKey, "1") == 1);

    if (LoadTips(m_program.services().paths.ProgramData(TipsFileName)) == TipsFileState::Corrupted) {
        // The message is parented to the opener, since this window closes straight after.
        m_program.services().messages.ShowMessage(QString("The %1 is corrupted.").arg(TipsFileName),
                                                  MsgIcon::Critical, MsgButtons::OK, "No Tip Available",
                                                  parentWidget());
        close();
        return false;
    }
    // An open window is left where it is and only brought to the front. Only a hidden window is
    // centred before showing.
    if (!isVisible()) {
        CentreOnScreen(*this, parentWidget());
        show();
    }
    raise();
    activateWindow();
    return true;
}

TipsFileState frmTip::LoadTips(const QString& path) {
    TipsFile file = ReadTipsFile(path);
    switch (file.state) {
    case TipsFileState::Loaded:
        // Dealing replaces the previous deck, so each ShowTips call reshuffles the freshly read
        // file. The first tip is shown at once.
        m_deck.Deal(std::move(file.tips));
        m_nextTip->setEnabled(true);
        ShowNextTip();
        break;
    case TipsFileState::Missing:
        m_tipText->setText(NotFoundText(m_program.services().paths.ProgramDataFolder()));
        m_nextTip->setEnabled(false);
        break;
    case TipsFileState::Corrupted:
        // Nothing to show: ShowTips reports the corruption and closes the window.
        break;
    }
    return file.state;
}

void frmTip::ShowNextTip() {
    m_tipText->setText(m_deck.NextTip());
}

void frmTip::StartupBoxClicked(bool ticked) {
    if (!ticked)
        m_program.services().messages.ShowMessage(
            "You can still view or reset the automatic startup Tips of the "
            "Day from the menu Help > Show Tips of the Day.",
            MsgIcon::Information, MsgButtons::OK, "Tips", this);
    // Saved on every click, as "1" when ticked and "0" when not. The note about the Help menu
    // appears only when unticking.
    SaveProgramSetting(m_program.services().settingsStore, 1, ShowTipsStartupKey, ticked ? "1" : "0");
}
