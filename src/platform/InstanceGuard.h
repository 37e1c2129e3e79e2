#pragma once
// Refuses a second running copy of a program for the same user. The lock lives in a folder only
// that user can write to, so nobody else can take its name first and lock the program out. The
// running copy's socket, where a second copy hands over a file to open, lives beside it.

#include "ProgramInfo.h"

#include <QLockFile>
#include <QString>
#include <memory>

class InstanceGuard {
public:
    // The lock "<programName>-<user>.lock" lives in the given folder (used as it is), or by
    // default in PrivateLockFolder().
    explicit InstanceGuard(QString lockFolder = {}, QString programName = ProductName);

    // True when this process now holds the lock; a lock left by a killed copy is taken over.
    // Also true when the user has no private folder for it: running unguarded is better than
    // being refused by a lock that another user may have placed.
    bool TryAcquire();
    void Release();
    // "<programName>-<user>.socket" beside the lock; empty when there is no lock.
    const QString& SocketPath() const { return m_socketPath; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_socketPath;
};

// The user's runtime folder ($XDG_RUNTIME_DIR) when it is theirs and closed to everyone else;
// otherwise the folder "MCVeltrom-locks" under the user's cache folder, made with mode 0700 when
// missing and used only while it is a real folder of the user's, closed to everyone else. Empty
// when neither is.
QString PrivateLockFolder();
