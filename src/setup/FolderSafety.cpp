/*
 * Applies ownership and permission rules to one entry and turns a verdict into a refusal message.
 * JudgeInstallFolder rejects any link before applying JudgeWayEntry.
 */
#include "FolderSafety.h"

#include <sys/stat.h>

FolderVerdict JudgeWayEntry(const WayEntry& entry, uid_t user) {
    // uid 0 is root.
    const bool trustedOwner = entry.owner == user || entry.owner == 0;
    // A link's own permission bits are not checked, only who owns it.
    if (entry.kind == WayEntry::Kind::Link)
        return trustedOwner ? FolderVerdict::Safe : FolderVerdict::LinkOfAnotherUser;
    if (!trustedOwner)
        return FolderVerdict::OwnedByAnotherUser;
    // The sticky bit means users cannot remove or rename entries they do not own; so mode 01777
    // passes, but 0775 fails.
    if ((entry.mode & (S_IWGRP | S_IWOTH)) && !(entry.mode & S_ISVTX))
        return FolderVerdict::WritableByOthers;
    return FolderVerdict::Safe;
}

FolderVerdict JudgeInstallFolder(const WayEntry& entry, uid_t user) {
    if (entry.kind == WayEntry::Kind::Link)
        return FolderVerdict::Link;
    return JudgeWayEntry(entry, user);
}

QString RefusalText(const QString& folder, FolderVerdict verdict) {
    QString why;
    switch (verdict) {
    case FolderVerdict::Safe:
        // Safe gives an empty message.
        return {};
    case FolderVerdict::OwnedByAnotherUser:
        why = "it belongs to another user";
        break;
    case FolderVerdict::WritableByOthers:
        why = "other users can write to it";
        break;
    case FolderVerdict::LinkOfAnotherUser:
        why = "it is a link made by another user";
        break;
    case FolderVerdict::Link:
        why = "it is a link, and the files are written only into real folders";
        break;
    }
    return QString("The folder \"%1\" is not safe to install into: %2.\n"
                   "Choose a folder that only you can change.")
        .arg(folder, why);
}
