#pragma once
// The manual window: the shipped HTML manual in a browser pane with Back, Forward, Contents and
// "Open in Browser". Links between the manual's pages are followed here; an address outside the
// manual goes to the desktop's browser through the Launcher.

#include "ManualPages.h"

#include <QWidget>

struct Services;
class QPushButton;
class QTextBrowser;
class QUrl;

class frmManual : public QWidget {
    Q_OBJECT
public:
    // owner: the window whose Help opened the manual; the manual window belongs to it.
    frmManual(const Services& services, QWidget* owner);

    // Shows the page, scrolled to the anchor when one is given, and brings the window to the
    // front. A missing page is told with its path and leaves the window as it was; false then.
    bool ShowPage(ManualPage page, const QString& anchor = {});

    QTextBrowser& Browser() const { return *m_browser; }

private:
    void FollowLink(const QUrl& link);
    bool ShowFile(const QString& path, const QString& anchor);
    void TellMissing(const QString& path);
    void OpenInBrowser();
    void MirrorSource();

    const Services& m_services;
    QTextBrowser* m_browser = nullptr;
    QPushButton* m_cmdBack = nullptr;
    QPushButton* m_cmdForward = nullptr;
};

// Help's way into the manual: the owner's manual window (made on first use, owned by the owner)
// at the page and anchor. Null when the page is missing, which the user has been told.
frmManual* OpenManual(const Services& services, ManualPage page, QWidget* owner, const QString& anchor = {});
