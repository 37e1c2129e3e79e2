/*
 * Shows the shipped HTML manual in a window owned by the window whose Help opened it. The browser
 * pane never follows links on its own: each click goes to FollowLink, which keeps local files in
 * the pane and hands other addresses to the Launcher. Back and Forward drive the pane's history
 * and take their enabled state from it, and each change of source renames the window after the
 * page's title. OpenManual reuses the owner's manual window or makes one, and deletes a window it
 * made when the first page is missing.
 */
#include "frmManual.h"

#include "Launcher.h"
#include "Messages.h"
#include "Program.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QString ManualTitle = QStringLiteral("MC Veltrom Manual");

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The anchor, when given, becomes the fragment that names the place to scroll to.
QUrl FileUrl(const QString& path, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}
} // namespace

frmManual::frmManual(const Services& services, QWidget* owner)
    : QWidget(owner, Qt::Window), m_services(services) {
    setObjectName("frmManual");
    setWindowTitle(ManualTitle);
    resize(760, 640);

    m_cmdBack = Button("&Back", "cmdBack", this);
    m_cmdForward = Button("&Forward", "cmdForward", this);
    auto* cmdContents = Button("&Contents", "cmdContents", this);
    auto* cmdOpenInBrowser = Button("Open in &Browser", "cmdOpenInBrowser", this);
    // Both start disabled; backwardAvailable and forwardAvailable enable them once the pane has
    // history to move through.
    m_cmdBack->setEnabled(false);
    m_cmdForward->setEnabled(false);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("txtManual");
    // Every link comes to FollowLink, so that only the manual's own pages open here.
    m_browser->setOpenLinks(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_cmdBack, m_cmdForward, cmdContents})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(cmdOpenInBrowser);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);

    connect(m_cmdBack, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_cmdForward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_cmdBack, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_cmdForward, &QPushButton::setEnabled);
    connect(cmdContents, &QPushButton::clicked, this, [this] { ShowPage(ManualPage::Contents); });
    connect(cmdOpenInBrowser, &QPushButton::clicked, this, &frmManual::OpenInBrowser);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &frmManual::FollowLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &frmManual::MirrorSource);
}

bool frmManual::ShowPage(ManualPage page, const QString& anchor) {
    if (!ShowFile(ManualPagePath(m_services.paths, page), anchor))
        return false;
    // Shown and raised only after a page loaded, so a missing first page leaves a newly made
    // window hidden.
    show();
    raise();
    activateWindow();
    return true;
}

bool frmManual::ShowFile(const QString& path, const QString& anchor) {
    // A missing file is reported and setSource is not called, so the pane keeps its current page
    // and history.
    if (!QFileInfo(path).isFile()) {
        TellMissing(path);
        return false;
    }
    m_browser->setSource(FileUrl(path, anchor));
    return true;
}

void frmManual::FollowLink(const QUrl& link) {
    // Relative links resolve against the page shown, so "find.html" from a manual page names the
    // file beside it. Local targets stay in the pane with their fragment as anchor; anything else
    // goes to the Launcher, and a refusal is reported.
    const QUrl target = m_browser->source().resolved(link);
    if (target.isLocalFile())
        ShowFile(target.toLocalFile(), target.fragment());
    else if (!m_services.launcher.OpenAddress(target))
        m_services.messages.ShowMessage(
            QStringLiteral("No program opened the address:\r\n%1").arg(target.toDisplayString()),
            MsgIcon::Exclamation, MsgButtons::OK, ManualTitle, this);
}

void frmManual::TellMissing(const QString& path) {
    m_services.messages.ShowMessage(
        QStringLiteral("The manual's page could not be found:\r\n%1\r\n\r\nThe manual belongs in the folder "
                       "\"manual\" among the program's files; installing the program again puts it back.")
            .arg(QDir::toNativeSeparators(path)),
        MsgIcon::Exclamation, MsgButtons::OK, ManualTitle, isVisible() ? this : parentWidget());
}

void frmManual::OpenInBrowser() {
    // The fragment is kept, so the outside browser opens at the same place in the page.
    const QUrl shown = m_browser->source();
    const QString path = shown.toLocalFile();
    if (m_services.launcher.OpenAddress(FileUrl(path, shown.fragment())))
        return;
    m_services.messages.ShowMessage(
        QStringLiteral("No web browser opened the manual. You can open this page yourself:\r\n%1")
            .arg(QDir::toNativeSeparators(path)),
        MsgIcon::Exclamation, MsgButtons::OK, ManualTitle, this);
}

// documentTitle is the shown page's HTML title; a page without one leaves only the manual's name.
void frmManual::MirrorSource() {
    const QString title = m_browser->documentTitle();
    setWindowTitle(title.isEmpty() ? ManualTitle : title + " - " + ManualTitle);
}

frmManual* OpenManual(const Services& services, ManualPage page, QWidget* owner, const QString& anchor) {
    // Only a direct child of the owner is reused, so OpenManual gives each owner one window of its
    // own instead of making another.
    auto* manual = owner->findChild<frmManual*>(QString(), Qt::FindDirectChildrenOnly);
    const bool made = !manual;
    if (made)
        manual = new frmManual(services, owner);
    if (manual->ShowPage(page, anchor))
        return manual;
    // Only a window made by this call is deleted; an existing one stays open on the page it
    // already showed.
    if (made)
        delete manual;
    return nullptr;
}
