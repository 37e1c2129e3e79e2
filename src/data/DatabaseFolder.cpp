#include "DatabaseFolder.h"

#include "AppPaths.h"
#include "RegularFile.h"

#include <QDir>
#include <algorithm>

QString DatabaseFolder(const AppPaths& paths) {
    return paths.UserData(DatabaseFolderName);
}

QStringList ListDatabaseFiles(const QString& folder) {
    QDir dir(folder);
    if (!dir.exists())
        dir.mkpath(".");
    QStringList names = dir.entryList({"*.mcv"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Only what can be read as a database: a link counts by what it leads to, so a link to a
    // device, a FIFO or nothing is left out like the FIFO itself.
    names.removeIf([&dir](const QString& name) {
        return !name.endsWith(".mcv", Qt::CaseInsensitive) ||
               KindOfFile(dir.filePath(name)) != FileKind::Regular;
    });
    return names;
}

QString DatabaseFileName(const QString& typedName) {
    const QString name = typedName.trimmed();
    if (name.isEmpty() || name.endsWith(".mcv", Qt::CaseInsensitive))
        return name;
    return name + ".mcv";
}
