#pragma once
// The tool's commands. Each returns the process exit code: 0 on success, 1 on failure.
// Results go to standard output, every failure to standard error.

#include <QString>

int InfoCommand(const QString& path);
int DumpCommand(const QString& path);
int MakeCommand(const QString& jsonPath, const QString& outPath);
int CheckCommand(const QString& path);
