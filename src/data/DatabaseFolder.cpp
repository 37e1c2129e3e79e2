#include "DatabaseFolder.h"

#include "AppPaths.h"

#include <QDir>
#include <algorithm>

QString DatabaseFolder(const AppPaths& paths) {
    return paths.Beside(DatabaseFolderName);
}

QStringList ListDatabaseFiles(const QString& folder) {
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(".");
    QStringList names = dir.entryList({"*.mcv"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    names.removeIf([](const QString& name) { return !name.endsWith(".mcv", Qt::CaseInsensitive); });
    return names;
}

QString DatabaseFileName(const QString& typedName) {
    const QString name = typedName.trimmed();
    if (name.isEmpty() || name.endsWith(".mcv", Qt::CaseInsensitive))
        return name;
    return name + ".mcv";
}
