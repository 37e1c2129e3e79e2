#pragma once
// The folder "MCV Files" among the user's files, where every database lives.

#include <QString>
#include <QStringList>

class AppPaths;

inline constexpr char DatabaseFolderName[] = "MCV Files";

QString DatabaseFolder(const AppPaths& paths);

// The ".mcv" files of the folder (extension compared without regard to case) that are regular
// files or links to them, sorted alphabetically without regard to case. The folder is created
// when missing.
QStringList ListDatabaseFiles(const QString& folder);

// The file name a typed name stands for: trimmed, ".mcv" appended unless already there.
// Empty when only blanks were typed.
QString DatabaseFileName(const QString& typedName);
