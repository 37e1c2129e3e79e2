/*
 * Reads files through POSIX calls so that only regular files are read and the amount read is
 * bounded. Read opens without blocking, checks the opened descriptor with fstat, then reads into a
 * buffer that grows up to the limit. KindOfFile only classifies a path. Every failure returns
 * nullopt and, when reason is given, a message.
 */
#include "RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString NotRegularReason = QStringLiteral("Not a regular file");
const QString TooLargeReason = QStringLiteral("File too large");

// Closes the descriptor when it leaves scope, on every return path of Read; copying is deleted so
// the descriptor is never closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::optional<QByteArray> Fail(QString* reason, const QString& why) {
    if (reason)
        *reason = why;
    return std::nullopt;
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads up to `limit` bytes; `refuseLonger` makes a file with more than `limit` bytes a failure
// (it may have grown since it was examined).
std::optional<QByteArray> Read(const QString& path, qint64 limit, bool refuseLonger, QString* reason) {
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer; regular files ignore it.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return Fail(reason, SystemReason(errno));
    struct stat status {};
    // fstat on the open descriptor checks the file actually opened, not whatever the path names a
    // moment later.
    if (::fstat(file.get(), &status) != 0)
        return Fail(reason, SystemReason(errno));
    if (!S_ISREG(status.st_mode))
        return Fail(reason, NotRegularReason);
    if (refuseLonger && status.st_size > limit)
        return Fail(reason, TooLargeReason);

    // One byte past the limit tells a file that grew beyond it.
    const qint64 wanted = refuseLonger ? limit + 1 : limit;
    // Starts at the reported size, capped at wanted; a negative size counts as zero.
    QByteArray bytes(qMin<qint64>(qMax<qint64>(status.st_size, 0), wanted), Qt::Uninitialized);
    qint64 used = 0;
    while (used < wanted) {
        if (used == bytes.size())
            bytes.resize(qMin<qint64>(wanted, qMax<qint64>(bytes.size() * 2, 4096)));
        const ssize_t got = ::read(file.get(), bytes.data() + used, size_t(bytes.size() - used));
        // A read cut off by a signal is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return Fail(reason, SystemReason(errno));
        if (got == 0)
            break;
        used += got;
    }
    if (refuseLonger && used > limit)
        return Fail(reason, TooLargeReason);
    bytes.truncate(used);
    return bytes;
}

} // namespace

FileKind KindOfFile(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? FileKind::Missing : FileKind::Other;
    return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
}

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* reason) {
    return Read(path, maxBytes, true, reason);
}

std::optional<QByteArray> ReadRegularFileStart(const QString& path, qint64 count, QString* reason) {
    return Read(path, count, false, reason);
}
