#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>

AppPaths::AppPaths(QString programFolder) : m_programFolder(std::move(programFolder)) {}

AppPaths AppPaths::OfRunningProgram() {
    return AppPaths(QCoreApplication::applicationDirPath());
}

QString AppPaths::Beside(const QString& relativePath) const {
    return QDir(m_programFolder).filePath(relativePath);
}
