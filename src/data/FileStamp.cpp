/*
 * Records what a file held when it was read or written (size, modification time in nanoseconds and
 * a SHA-256 of the content) and later tells whether the file on disk still matches. StampOf hashes
 * the content it is handed and does not read the file again. CompareWithDisk checks in order of
 * cost: presence, kind and size first, then modification time, and only reads and hashes the file
 * when the times differ.
 */
#include "FileStamp.h"

#include "RegularFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <cerrno>
#include <sys/stat.h>

namespace {
QByteArray Sha256(QByteArrayView content) {
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

// Seconds and nanoseconds folded into one count so a single comparison covers both: 5 s and 250 ns
// give 5000000250.
qint64 ModifiedNs(const struct stat& status) {
    return qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}
} // namespace

FileStamp StampOf(const QString& path, QByteArrayView content) {
    FileStamp stamp;
    stamp.known = true;
    stamp.size = content.size();
    stamp.sha256 = Sha256(content);
    struct stat status {};
    // When stat fails, modifiedNs stays 0, so a later comparison cannot match on time and falls
    // through to the hash.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0)
        stamp.modifiedNs = ModifiedNs(status);
    return stamp;
}

DiskState CompareWithDisk(const QString& path, const FileStamp& stamp) {
    if (!stamp.known)
        return DiskState::AsStamped;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? DiskState::Missing : DiskState::Changed;
    if (!S_ISREG(status.st_mode) || status.st_size != stamp.size)
        return DiskState::Changed;
    if (ModifiedNs(status) == stamp.modifiedNs)
        return DiskState::AsStamped;
    // A failed read (an empty optional) counts as Changed, as does a different hash.
    const std::optional<QByteArray> content = ReadRegularFile(path, stamp.size);
    return content && Sha256(*content) == stamp.sha256 ? DiskState::AsStamped : DiskState::Changed;
}
