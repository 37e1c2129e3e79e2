#include "DesktopLauncher.h"
#include "EmbeddedFiles.h"
#include "FileSizeLimit.h"
#include "InstanceGuard.h"
#include "QtMessages.h"
#include "QtResourceStore.h"
#include "frmExtractor.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// A folder of the installer's own: the program keeps its lock elsewhere, and the installer
// starts the program it installed while it still holds this one.
QString InstallerLockFolder() {
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return runtime.mkpath("mcv-setup") ? runtime.filePath("mcv-setup") : runtime.path();
}

} // namespace

int main(int argc, char* argv[]) {
    ReportWritesPastFileSizeLimitAsErrors();
    QApplication app(argc, argv);
    QApplication::setApplicationName("mcv-setup");

    InstanceGuard instance(InstallerLockFolder());
    if (!instance.TryAcquire())
        return 0;

    LoadEmbeddedFiles();
    QtMessages messages;
    DesktopLauncher launcher;
    QtResourceStore resources;
    frmExtractor window({messages, launcher, resources, QCoreApplication::applicationDirPath()});
    QObject::connect(&window, &QDialog::finished, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
