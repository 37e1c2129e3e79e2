#pragma once
// Starts other programs and opens web addresses, without a shell in between.

#include <QString>
#include <QStringList>
#include <QUrl>

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts the program without waiting for it; false when it could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
    // Opens the address with the desktop's handler; false when none took it.
    virtual bool OpenAddress(const QUrl& address) = 0;
};
