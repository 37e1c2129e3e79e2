#pragma once
// Whether a folder is safe to install into: nobody but the installing user and root may be able
// to change anything on the way to it, or a program installed there (perhaps by root) could be
// swapped for another one. Plain rules over what lstat/fstat tell; Qt Core only.

#include <QString>
#include <sys/types.h>

// One entry on the way to the installation folder, as the file system describes it.
struct WayEntry {
    enum class Kind { Folder, Link };
    Kind kind = Kind::Folder;
    uid_t owner = 0;
    mode_t mode = 0; // the permission bits, sticky bit included
};

enum class FolderVerdict {
    Safe,
    OwnedByAnotherUser, // a folder of someone other than the installing user or root
    WritableByOthers,   // group or others may write, and the sticky bit does not protect entries
    LinkOfAnotherUser,  // a link someone else made: they decide where it leads
    Link,               // a link where the installer makes its own folders
};

// A folder or a link on the way to the chosen folder: safe when it belongs to the user or root
// and, for a folder, group and others cannot write to it unless it is sticky.
FolderVerdict JudgeWayEntry(const WayEntry& entry, uid_t user);

// A folder the installer makes or reuses inside the chosen folder: the rule above, and no link
// at all, so the files always land inside the chosen folder.
FolderVerdict JudgeInstallFolder(const WayEntry& entry, uid_t user);

// The message that refuses to install into the folder, saying why.
QString RefusalText(const QString& folder, FolderVerdict verdict);
