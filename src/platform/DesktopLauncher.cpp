/*
 * Forwards each request straight to Qt: programs start detached with their argument list,
 * addresses go to the desktop's handler.
 */
#include "DesktopLauncher.h"

#include <QDesktopServices>
#include <QProcess>

bool DesktopLauncher::StartProgram(const QString& program, const QStringList& arguments,
                                   const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool DesktopLauncher::OpenAddress(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}
