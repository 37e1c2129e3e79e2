#include "InstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString UserName() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(getuid());
}

// A real folder (not a link) of this user that no one else may enter or write to.
bool IsPrivateFolder(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && lstat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 077) == 0;
}

QString FallbackLockFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = QDir(cache).filePath(QString(ProductName) + "-locks");
    // An existing folder keeps its mode: one opened to others is not used, not repaired.
    mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

} // namespace

QString PrivateLockFolder() {
    // Read directly rather than through QStandardPaths, whose own fallback is a name in the
    // shared temporary folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return runtime;
    const QString fallback = FallbackLockFolder();
    return IsPrivateFolder(fallback) ? fallback : QString();
}

InstanceGuard::InstanceGuard(QString lockFolder, QString programName) {
    if (lockFolder.isEmpty())
        lockFolder = PrivateLockFolder();
    if (lockFolder.isEmpty())
        return;
    const QString name = QDir(lockFolder).filePath(programName + '-' + UserName());
    m_lock = std::make_unique<QLockFile>(name + ".lock");
    m_socketPath = name + ".socket";
    // Zero makes QLockFile check the holder's PID, so a killed holder's lock is taken at once.
    m_lock->setStaleLockTime(0);
}

bool InstanceGuard::TryAcquire() {
    return !m_lock || m_lock->isLocked() || m_lock->tryLock(0);
}

void InstanceGuard::Release() {
    if (m_lock)
        m_lock->unlock();
}
