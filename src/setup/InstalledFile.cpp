/*
 * Checks that an installed file is still the one the installer wrote, by identity, owner, mode and
 * SHA-256 of its bytes.
 */
#include "InstalledFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray FileDigest(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool StillAsWritten(const InstalledFile& file) {
    const int descriptor = open(QFile::encodeName(file.Path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    QFile opened;
    // From here QFile owns the descriptor and closes it on every return.
    if (!opened.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        return false;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_dev != file.Identity.Device || status.st_ino != file.Identity.Inode ||
        status.st_uid != geteuid() || (status.st_mode & 07777) != file.Mode)
        return false;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // Hashing reads through the same descriptor that was checked, so the bytes belong to that
    // file.
    return digest.addData(&opened) && digest.result() == file.Digest;
}
