#pragma once
// What `veltrom` is asked on its command line: its help, its version, or to run, with at most
// one quiz database to open at the Main Menu (as a file manager hands it: a path or a file URL).

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // The absolute path of the file to open; empty for none.
    QString file;
    // What to print: the help, the version, or why the command line is refused.
    QString text;
};

// Reads the arguments, the program's name first. A relative path is taken from the current
// folder, a file:// URL as the file of this computer it names.
CommandLine ReadCommandLine(const QStringList& arguments);
