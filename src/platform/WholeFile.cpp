#include "WholeFile.h"

#include <QSaveFile>

bool ReplaceFileWhole(const QString& path, QByteArrayView bytes, QString* reason, FileAccess) {
    QSaveFile file(path);
    // commit() ignores a failure of its own last flush: a file small enough to stay in the write
    // buffer (16 KB) would replace the old one cut short on a full disk, and the commit would
    // succeed. Flushing first catches it.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() &&
                         file.commit();
    if (!written && reason)
        *reason = file.errorString();
    return written;
}
