#pragma once
// Replacing a file only with a complete new one, and never through a link that leads elsewhere
// or over something that is not a file.

#include <QByteArrayView>
#include <QString>

// Who may read a file the program writes. Shared files are 0644, private ones (results, secrets)
// 0600, programs 0755; a replaced file never keeps a mode that lets others write to it.
enum class FileAccess { Shared, Private, Program };

// Writes the bytes to a temporary file beside the path and renames it over the path once every
// byte is on disk, so the path always holds the old file or the new one, never a part. On
// failure the old file stays, the temporary file is removed and `reason` (when given) gets the
// file system's explanation ("No space left on device", "File too large", ...).
//
// What is at the path decides:
// - nothing: a new file, 0644 (Shared), 0600 (Private) or 0755 (Program), whatever the umask;
// - a regular file: replaced; it keeps its permissions without write for group and others
//   (Private: 0600 at most; Program: the owner may always run it);
// - a link to a regular file in the same folder: that file is replaced and the link stays;
// - any other link (out of the folder, dangling, to a device): refused, nothing is written;
// - a FIFO, device, socket or folder: refused with "Not a regular file", never opened.
bool ReplaceFileWhole(const QString& path, QByteArrayView bytes, QString* reason = nullptr,
                      FileAccess access = FileAccess::Shared);

// The same, but only where nothing is at the path yet, not even a link; otherwise it fails with
// "File exists". Checked by the rename itself, so a file that appears meanwhile is kept.
bool CreateFileWhole(const QString& path, QByteArrayView bytes, QString* reason = nullptr,
                     FileAccess access = FileAccess::Shared);
