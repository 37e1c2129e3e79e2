#include "UserFiles.h"

#include "AppPaths.h"
#include "DatabaseFile.h"
#include "DatabaseFolder.h"
#include "RegularFile.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool Exists(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

// Makes the folder, and its missing parents, with mode 0700 as the data home's folders are
// made. A folder already there counts only when it is a real folder, not a link to one.
bool MakePrivateFolder(const QString& path, QString* reason) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno == ENOENT) {
        const QString parent = QDir::cleanPath(path + "/..");
        if (parent != path && MakePrivateFolder(parent, reason))
            ::mkdir(name.constData(), 0700);
    }
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        *reason = SystemReason(errno);
        return false;
    }
    if (S_ISLNK(status.st_mode)) {
        *reason = "It is a link, not a folder";
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        *reason = "It is not a folder";
        return false;
    }
    return true;
}

// The user may keep the folder elsewhere through a link of their own, as with the data home: a link
// to a real folder that belongs to the user and that nobody else may write to is used as it is.
bool IsOwnFolderThroughLink(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    struct stat folder {};
    return ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode) && link.st_uid == ::geteuid() &&
           ::stat(name.constData(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == ::geteuid() && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool CopyFile(const QString& from, const QString& to, qint64 maximumSize, QString* reason) {
    const std::optional<QByteArray> bytes = ReadRegularFile(from, maximumSize, reason);
    return bytes && CreateFileWhole(to, *bytes, reason);
}

QString Problem(const QString& what, const QString& path, const QString& reason) {
    return QString("%1 \"%2\": %3.").arg(what, QDir::toNativeSeparators(path), reason);
}

// The shipped databases, into a database folder the user has never had.
void GiveSampleDatabases(const AppPaths& paths, QStringList& problems) {
    const QString folder = paths.UserData(DatabaseFolderName);
    if (Exists(folder))
        return;
    QString reason;
    if (!MakePrivateFolder(folder, &reason)) {
        problems.append(Problem("Could not make the database folder", folder, reason));
        return;
    }
    const QDir shipped(paths.ProgramData(DatabaseFolderName));
    for (const QString& name : shipped.entryList({"*.mcv"}, QDir::Files)) {
        const QString to = QDir(folder).filePath(name);
        if (!CopyFile(shipped.filePath(name), to, MaximumDatabaseFileSize, &reason))
            problems.append(Problem("Could not copy the sample database to", to, reason));
    }
}

void GiveGradeTable(const AppPaths& paths, QStringList& problems) {
    const QString shipped = paths.ProgramData(GradeTableFileName);
    const QString own = paths.UserData(GradeTableFileName);
    QString reason;
    if (KindOfFile(shipped) != FileKind::Missing && !Exists(own) &&
        !CopyFile(shipped, own, MaximumGradeTableSize, &reason))
        problems.append(Problem("Could not copy the grade table to", own, reason));
}

} // namespace

QString PrepareUserFiles(const AppPaths& paths) {
    if (!paths.KeepsUserDataApart())
        return {};
    QString reason;
    if (!IsOwnFolderThroughLink(paths.UserDataFolder()) &&
        !MakePrivateFolder(paths.UserDataFolder(), &reason))
        return Problem("Could not make your folder", paths.UserDataFolder(), reason);
    QStringList problems;
    GiveSampleDatabases(paths, problems);
    GiveGradeTable(paths, problems);
    return problems.join('\n');
}
