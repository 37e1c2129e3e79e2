// mcvtool: looks into and makes database files from the command line, and brings quizzes in
// from and out to the formats of other quiz tools.

#include "Commands.h"
#include "FileSizeLimit.h"
#include "ProgramInfo.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Goes to standard output for --help or -h, and to standard error, with UsageExitCode, for any
// command line not matched below.
constexpr char Usage[] =
    "usage: mcvtool info FILE\n"
    "       mcvtool dump FILE       (JSON on standard output, password and security answer included)\n"
    "       mcvtool make [--force] IN.json OUT.mcv\n"
    "       mcvtool check FILE\n"
    "       mcvtool --version\n"
    "       mcvtool import [--force] FORMAT IN OUT.mcv\n"
    "       mcvtool export FORMAT IN.mcv OUT\n"
    "       mcvtool results list|items [--json]|export attempts|answers|items OUT.csv\n"
    "               (--file PATH | --server HOST[:PORT]/DATABASE [--user NAME] | --service NAME)\n"
    "               [--database FILE.mcv] [--taker NAME] [--from DATE] [--to DATE]\n"
    "FORMAT: aiken, gift, moodle (Moodle XML), csv or tsv\n"
    "make and import never replace an existing OUT.mcv unless --force is given.\n";

} // namespace

int main(int argc, char* argv[]) {
    ReportWritesPastFileSizeLimitAsErrors();
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    // results is dispatched before --force is removed, so results parses all of its own options,
    // --force included.
    if (command == "results")
        return ResultsCommand(args.mid(1));
    // --force may stand anywhere after the commands that write a database, and only there.
    const bool force = args.removeAll("--force") > 0;
    const Overwrite overwrite = force ? Overwrite::Replace : Overwrite::Refuse;
    if (args.size() == 3 && command == "make")
        return MakeCommand(args[1], args[2], overwrite);
    if (args.size() == 4 && command == "import")
        return ImportCommand(args[1], args[2], args[3], overwrite);
    // With --force given, only make and import can match, so any other command with it falls
    // through to the usage text.
    if (!force) {
        if (args.size() == 2 && command == "info")
            return InfoCommand(args[1]);
        if (args.size() == 2 && command == "dump")
            return DumpCommand(args[1]);
        if (args.size() == 2 && command == "check")
            return CheckCommand(args[1]);
        if (args.size() == 4 && command == "export")
            return ExportCommand(args[1], args[2], args[3]);
        if (args.size() == 1 && command == "--version") {
            QTextStream(stdout) << "mcvtool " << ProgramVersionText << '\n';
            return 0;
        }
        if (args.size() == 1 && (command == "--help" || command == "-h")) {
            QTextStream(stdout) << Usage;
            return 0;
        }
    }
    QTextStream(stderr) << Usage;
    return UsageExitCode;
}
