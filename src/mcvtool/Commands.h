#pragma once
// The tool's commands. Each returns the process exit code: 0 on success, 1 on failure, and
// UsageExitCode for a command line it cannot take. Results go to standard output, every failure
// to standard error.

#include "OutputFile.h"

#include <QString>

int InfoCommand(const QString& path);
int DumpCommand(const QString& path);
// Refuses an existing OUT.mcv unless overwrite is Replace (--force).
int MakeCommand(const QString& jsonPath, const QString& outPath, Overwrite overwrite);
int CheckCommand(const QString& path);

inline constexpr int UsageExitCode = 2;

// FORMAT is aiken, gift, moodle, csv or tsv. Import writes OUT.mcv only when some question
// became an item and OUT.mcv does not exist yet (or overwrite is Replace), and prints the
// import report; export prints what was written, skipped or changed, and refuses a database
// whose texts do not all decode.
int ImportCommand(const QString& format, const QString& inPath, const QString& outPath, Overwrite overwrite);
int ExportCommand(const QString& format, const QString& inPath, const QString& outPath);

// `mcvtool results list|items|export ...` over a results file (--file) or server (--server
// host:port/database with --user, or --service NAME), the attempts filtered by --database,
// --taker, --from and --to (dates, both days included). Never creates a results file.
int ResultsCommand(const QStringList& args);
