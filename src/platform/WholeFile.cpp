#include "WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// Every step works relative to the folder opened once, so a folder renamed or swapped meanwhile
// cannot send the file elsewhere, and the temporary file is never reached through a link.

namespace {

const QString NotRegularReason = QStringLiteral("Not a regular file");
const QString LinkOutsideReason =
    QStringLiteral("Refusing to write through a link that leads outside the folder");
const QString DanglingLinkReason =
    QStringLiteral("Refusing to write through a link to a file that does not exist");

// Links followed within the folder before giving up, as the system does with ELOOP.
constexpr int MaximumLinks = 8;
constexpr int TemporaryAttempts = 100;
constexpr int SuffixLength = 6;

enum class Existing { Replace, Keep };

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void Reset(int fd) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now, so that a late write error (NFS, quotas) still counts.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool Fail(QString* reason, const QString& why) {
    if (reason)
        *reason = why;
    return false;
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool FailWithErrno(QString* reason) {
    return Fail(reason, SystemReason(errno));
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name at which the bytes land, and the permissions of what it replaces.
struct Target {
    QByteArray name;
    std::optional<mode_t> replacedMode;
};

// Whether the link text names an entry of the folder itself, and which one.
std::optional<QByteArray> NameInFolder(int folder, const struct stat& folderStatus, const QByteArray& text) {
    const qsizetype slash = text.lastIndexOf('/');
    const QByteArray name = text.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    if (slash < 0)
        return name;
    const QByteArray folderPart = slash == 0 ? QByteArray("/") : text.left(slash);
    // O_PATH needs no right to read the folder; identity is all that is compared.
    const Descriptor linked(::openat(folder, folderPart.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat linkedStatus {};
    if (linked.get() < 0 || ::fstat(linked.get(), &linkedStatus) != 0 ||
        !SameFile(linkedStatus, folderStatus))
        return std::nullopt;
    return name;
}

// Follows links only while they stay in the folder and end at a regular file.
std::optional<Target> ResolveTarget(int folder, QByteArray name, Existing existing, QString* reason) {
    struct stat folderStatus {};
    if (::fstat(folder, &folderStatus) != 0) {
        FailWithErrno(reason);
        return std::nullopt;
    }
    for (int links = 0; links <= MaximumLinks; ++links) {
        struct stat status {};
        if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                FailWithErrno(reason);
            else if (links > 0)
                Fail(reason, DanglingLinkReason);
            else
                return Target{name, std::nullopt};
            return std::nullopt;
        }
        if (existing == Existing::Keep) {
            Fail(reason, SystemReason(EEXIST));
            return std::nullopt;
        }
        if (S_ISREG(status.st_mode))
            return Target{name, status.st_mode};
        if (!S_ISLNK(status.st_mode)) {
            Fail(reason, NotRegularReason);
            return std::nullopt;
        }
        QByteArray text(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(folder, name.constData(), text.data(), size_t(text.size()));
        if (length < 0) {
            FailWithErrno(reason);
            return std::nullopt;
        }
        text.truncate(length);
        const std::optional<QByteArray> next = NameInFolder(folder, folderStatus, text);
        if (!next) {
            Fail(reason, LinkOutsideReason);
            return std::nullopt;
        }
        name = *next;
    }
    Fail(reason, SystemReason(ELOOP));
    return std::nullopt;
}

mode_t ModeFor(const Target& target, FileAccess access) {
    if (!target.replacedMode) {
        switch (access) {
        case FileAccess::Private:
            return 0600;
        case FileAccess::Program:
            return 0755;
        case FileAccess::Shared:
            break;
        }
        return 0644;
    }
    // Set-user-ID and the like are dropped with group and other write: new contents earn no
    // privileges the old ones had.
    mode_t mode = *target.replacedMode & 0755;
    if (access == FileAccess::Private)
        mode &= 0600;
    else if (access == FileAccess::Program)
        mode |= 0700;
    return mode;
}

bool WriteAll(int fd, QByteArrayView bytes) {
    constexpr qsizetype Chunk = qsizetype(1) << 30;
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(qMin(left, Chunk)));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// "<name>.XXXXXX" like the temporary files of other savers, so a leftover of a killed save is
// recognisable and never looks like a database ("quiz.mcv.a1B2c3").
QByteArray TemporaryName(const QByteArray& name) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary = name.left(NAME_MAX - SuffixLength - 1) + '.';
    for (int i = 0; i < SuffixLength; ++i)
        temporary += Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
    return temporary;
}

bool MoveIntoPlace(int folder, const QByteArray& temporary, const QByteArray& name, Existing existing) {
    if (existing == Existing::Replace)
        return ::renameat(folder, temporary.constData(), folder, name.constData()) == 0;
    if (::renameat2(folder, temporary.constData(), folder, name.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: a hard link fails just as atomically on a taken name.
    if (::linkat(folder, temporary.constData(), folder, name.constData(), 0) != 0)
        return false;
    ::unlinkat(folder, temporary.constData(), 0);
    return true;
}

bool WriteWhole(const QString& path, QByteArrayView bytes, QString* reason, FileAccess access,
                Existing existing) {
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty())
        return Fail(reason, SystemReason(EISDIR));
    const QByteArray folderPath = QFile::encodeName(info.path());
    Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder we may write and enter but not list can still take the file; only its sync is lost.
    const bool canSyncFolder = folder.get() >= 0;
    if (!canSyncFolder && errno == EACCES)
        folder.Reset(::open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return FailWithErrno(reason);

    const std::optional<Target> target = ResolveTarget(folder.get(), name, existing, reason);
    if (!target)
        return false;

    QByteArray temporary;
    Descriptor file;
    for (int attempt = 0; attempt < TemporaryAttempts && file.get() < 0; ++attempt) {
        temporary = TemporaryName(target->name);
        file.Reset(::openat(folder.get(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0 && errno != EEXIST)
            return FailWithErrno(reason);
    }
    if (file.get() < 0)
        return FailWithErrno(reason);

    const bool complete = WriteAll(file.get(), bytes) &&
                          ::fchmod(file.get(), ModeFor(*target, access)) == 0 && ::fsync(file.get()) == 0 &&
                          file.Close() && MoveIntoPlace(folder.get(), temporary, target->name, existing);
    if (!complete) {
        const int error = errno;
        ::unlinkat(folder.get(), temporary.constData(), 0);
        return Fail(reason, SystemReason(error));
    }
    // The new file is in place whatever this says; the sync only makes the rename outlast a crash.
    if (canSyncFolder)
        ::fsync(folder.get());
    return true;
}

} // namespace

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes, QString* reason, FileAccess access) {
    return WriteWhole(path, bytes, reason, access, Existing::Replace);
}

bool CreateFileWhole(const QString& path, QByteArrayView bytes, QString* reason, FileAccess access) {
    return WriteWhole(path, bytes, reason, access, Existing::Keep);
}
