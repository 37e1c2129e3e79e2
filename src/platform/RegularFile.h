#pragma once
// Reading files that outside hands can replace: a FIFO, a device or a link to one must not
// block the program or fill its memory, so only regular files are read, and only up to a limit.

#include <QByteArray>
#include <QString>
#include <optional>

enum class FileKind { Missing, Regular, Other };

// What the path names, following links; a path that cannot be examined counts as Other.
FileKind KindOfFile(const QString& path);

// The whole file when it is a regular file of at most maxBytes. Otherwise nothing, and
// `reason` (when given) gets a short explanation: the system's reason ("Permission denied",
// "No such file or directory"), "Not a regular file" or "File too large".
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes, QString* reason = nullptr);

// The first `count` bytes (fewer when the file is shorter) of a regular file of any size.
std::optional<QByteArray> ReadRegularFileStart(const QString& path, qint64 count, QString* reason = nullptr);
