#pragma once
// Folders held open by descriptor while the installer works in them. Every folder on the way is
// checked as it is opened, one step at a time and never through a link unchecked, and files are
// then made by name inside the held folder: a link swapped in afterwards cannot send them
// anywhere else, and an existing link at a file's name is replaced, never followed.

#include "FolderSafety.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <sys/types.h>

class HeldFolder {
public:
    HeldFolder() = default;
    HeldFolder(int descriptor, QString path) : m_descriptor(descriptor), m_path(std::move(path)) {}
    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    bool IsOpen() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }
    // The folder's absolute path through the folders as they really are (links resolved).
    const QString& Path() const { return m_path; }

private:
    int m_descriptor = -1;
    QString m_path;
};

// A folder that was opened, or the folder on the way that is not safe; neither when the system
// refused (missing, not a folder, no permission).
struct FolderOpening {
    HeldFolder Folder;
    QString UnsafeFolder; // the entry that failed the safety rule, when one did
    FolderVerdict Verdict = FolderVerdict::Safe;

    bool Opened() const { return Folder.IsOpen(); }
};

// Opens the folder at the path (relative to the working folder when not absolute), checking
// every folder from "/" down to it, and every link on the way together with where it leads,
// with JudgeWayEntry for the user.
FolderOpening OpenFolderSafely(const QString& path, uid_t user);

enum class WhenMissing { Fail, Make };

// Opens the subfolder of a held folder, making it with mode 0755 when it is missing and asked to;
// a folder found there must pass JudgeInstallFolder (so it is never a link).
FolderOpening OpenInstallFolder(const HeldFolder& parent, const QString& name, uid_t user,
                                WhenMissing missing = WhenMissing::Make);

// Which file a name led to when it was written.
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0;
};

// Writes the bytes to a new temporary file in the folder, gives it the mode and renames it over
// the name, so the name holds the old file or the whole new one, and a link at the name is
// replaced by the file itself. Nothing when it fails; the old file then stays.
std::optional<FileIdentity> WriteFileIn(const HeldFolder& folder, const QString& name, QByteArrayView bytes,
                                        mode_t mode);
