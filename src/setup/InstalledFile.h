#pragma once
// A file the installer wrote, as it was written, so that it starts that very program and
// nothing that took its place.

#include "HeldFolder.h"

#include <QByteArray>
#include <QString>

struct InstalledFile {
    QString Path; // absolute, through the folders as they really are
    FileIdentity Identity;
    mode_t Mode = 0;
    QByteArray Digest; // SHA-256 of the bytes written
};

// The digest that InstalledFile::Digest holds for these bytes.
QByteArray FileDigest(QByteArrayView bytes);

// True when the path still names the very file written (not a replacement, not a link), owned
// by this user, with its mode and exactly its bytes.
bool StillAsWritten(const InstalledFile& file);
