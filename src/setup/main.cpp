#include "DesktopLauncher.h"
#include "EmbeddedFiles.h"
#include "FileSizeLimit.h"
#include "InstanceGuard.h"
#include "QtMessages.h"
#include "QtResourceStore.h"
#include "frmExtractor.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReportWritesPastFileSizeLimitAsErrors();
    QApplication app(argc, argv);
    QApplication::setApplicationName("mcv-setup");

    // A lock of the installer's own: it starts the program it installed while it still holds it.
    InstanceGuard instance({}, "mcv-setup");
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
