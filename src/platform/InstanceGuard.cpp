#include "InstanceGuard.h"

#include "ProgramInfo.h"

#include <QDir>
#include <pwd.h>
#include <unistd.h>

namespace {
QString UserName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(getuid());
}
} // namespace

InstanceGuard::InstanceGuard(QString lockFolder) {
    const QDir folder(lockFolder.isEmpty() ? QDir::tempPath() : lockFolder);
    m_lock = std::make_unique<QLockFile>(folder.filePath(QString("%1-%2.lock").arg(ProductName, UserName())));
    // Zero makes QLockFile check the holder's PID, so a killed holder's lock is taken at once.
    m_lock->setStaleLockTime(0);
}

bool InstanceGuard::TryAcquire() {
    return m_lock->isLocked() || m_lock->tryLock(0);
}

void InstanceGuard::Release() {
    m_lock->unlock();
}
