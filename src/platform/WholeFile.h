#pragma once
// Replacing a file only with a complete new one.

#include <QByteArrayView>
#include <QString>

// Who may read a file the program writes. Shared files are 0644, private ones (results, secrets)
// 0600, programs 0755; a replaced file never keeps a mode that lets others write to it.
enum class FileAccess { Shared, Private, Program };

// Writes the bytes to a temporary file beside the path and renames it over the path once every
// byte is on disk, so the path always holds the old file or the new one, never a part. On
// failure the old file stays, the temporary file is removed and `reason` (when given) gets the
// file system's explanation.
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes, QString* reason = nullptr,
                      FileAccess access = FileAccess::Shared);
