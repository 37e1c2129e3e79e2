#pragma once
// The installer's one window: the folder to extract into, the optional files, whether to start
// the program afterwards. The file map and the writing are setup_core's; the window collects
// the choices and tells the user how it went.

#include "InstalledFile.h"
#include "SetupFiles.h"

#include <QDialog>
#include <array>

class Launcher;
class Messages;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

struct InstallerServices {
    Messages& messages;
    Launcher& launcher;
    const ResourceStore& resources;
    QString ownFolder; // where the installer itself lies: the folder offered first
};

class frmExtractor : public QDialog {
    Q_OBJECT
public:
    explicit frmExtractor(InstallerServices services, QWidget* owner = nullptr);

    // The optional files as the boxes stand.
    FileSelection Selection() const;

    // Cancel, Escape and the close box: ask while nothing was extracted, close at once after.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* BuildTitleBar();
    QWidget* BuildFolderFrame();
    QWidget* BuildFilesFrame();
    QWidget* BuildDetailsFrame();
    QWidget* BuildDescriptionFrame();

    void cmdExtract_Click();
    void cmdSelectFolder_Click();
    void ShowRequiredSpace();
    void Launch(const InstalledFile& program);

    InstallerServices m_services;
    std::array<QCheckBox*, 6> m_chkFiles{};
    QLineEdit* m_txtInstallDir = nullptr;
    QCheckBox* m_chkLaunch = nullptr;
    QPushButton* m_cmdExtract = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QLabel* m_lblSize = nullptr;
    QLabel* m_lblDesc = nullptr;
};
