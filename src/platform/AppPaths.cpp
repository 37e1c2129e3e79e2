/*
 * Works out the program, program-data and user-data folders. OfRunningProgram gathers facts about
 * the executable's folder and ChooseAppPaths turns them into a layout: one folder for all three in
 * a portable copy, separate folders otherwise.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

// Passes the same folder three times, so KeepsUserDataApart is false for this layout.
AppPaths::AppPaths(QString programFolder) : AppPaths(programFolder, programFolder, programFolder) {}

AppPaths::AppPaths(QString programFolder, QString programDataFolder, QString userDataFolder)
    : m_programFolder(std::move(programFolder)), m_programDataFolder(std::move(programDataFolder)),
      m_userDataFolder(std::move(userDataFolder)) {}

AppPaths AppPaths::OfRunningProgram() {
    const QString folder = QCoreApplication::applicationDirPath();
    // The marker must be a regular file, and writable reflects this process's own access check
    // with W_OK, not the folder's mode bits.
    return ChooseAppPaths({
        .programFolder = folder,
        .holdsShippedData = QFileInfo(QDir(folder).filePath(ShippedDataMarker)).isFile(),
        .writable = ::access(QFile::encodeName(folder).constData(), W_OK) == 0,
        .userDataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
    });
}

QString AppPaths::ProgramData(const QString& relativePath) const {
    return QDir(m_programDataFolder).filePath(relativePath);
}

QString AppPaths::UserData(const QString& relativePath) const {
    return QDir(m_userDataFolder).filePath(relativePath);
}

AppPaths ChooseAppPaths(const ProgramFolderFacts& facts) {
    if (facts.holdsShippedData && facts.writable)
        return AppPaths(facts.programFolder);
    const QString programData =
        facts.holdsShippedData ? facts.programFolder
                               : QDir::cleanPath(QDir(facts.programFolder).filePath(InstalledDataFolder));
    // The user folder is only a path here; nothing in this function creates it.
    return AppPaths(facts.programFolder, programData, QDir(facts.userDataHome).filePath(UserDataFolderName));
}
