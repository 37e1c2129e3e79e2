#pragma once
// What a file held when the program last read or wrote it, so that a save can tell whether
// another copy of the program (or anyone else) has changed the file since.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct FileStamp {
    bool known = false; // false until the program read or wrote the file
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time, nanoseconds since the epoch
    QByteArray sha256;     // of the content
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at the path, whose content is `content` (just read or just written).
FileStamp StampOf(const QString& path, QByteArrayView content);

enum class DiskState {
    AsStamped, // the same content as stamped (or nothing was stamped to compare with)
    Changed,   // other content, or something that is not a regular file
    Missing,   // deleted or moved away
};

// Size first; the same size and modification time count as unchanged; otherwise the content's
// hash decides, so a file merely touched or saved again with the same content is not a change.
DiskState CompareWithDisk(const QString& path, const FileStamp& stamp);
