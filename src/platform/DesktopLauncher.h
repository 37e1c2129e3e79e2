#pragma once
// Launcher on QProcess (programs) and QDesktopServices (addresses).

#include "Launcher.h"

class DesktopLauncher : public Launcher {
public:
    bool StartProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
    bool OpenAddress(const QUrl& address) override;
};
