// mcvtool: looks into and makes database files from the command line.

#include "Commands.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

constexpr char Usage[] = "usage: mcvtool info FILE\n"
                         "       mcvtool dump FILE       (JSON on standard output)\n"
                         "       mcvtool make IN.json OUT.mcv\n"
                         "       mcvtool check FILE\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (args.size() == 2 && command == "info")
        return InfoCommand(args[1]);
    if (args.size() == 2 && command == "dump")
        return DumpCommand(args[1]);
    if (args.size() == 3 && command == "make")
        return MakeCommand(args[1], args[2]);
    if (args.size() == 2 && command == "check")
        return CheckCommand(args[1]);
    if (args.size() == 1 && (command == "--help" || command == "-h")) {
        QTextStream(stdout) << Usage;
        return 0;
    }
    QTextStream(stderr) << Usage;
    return 2;
}
