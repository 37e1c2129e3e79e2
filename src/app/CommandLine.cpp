#include "CommandLine.h"

#include "ProgramInfo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QUrl>

namespace {

QString VersionText() {
    return QString("veltrom %1\n").arg(ProgramVersionText);
}

// The parser names the program by the path it was started by, or not at all before the
// application exists; the help names the command.
QString HelpText(const QCommandLineParser& parser) {
    const QString text = parser.helpText();
    return "Usage: veltrom [options] [file]" + text.mid(text.indexOf('\n'));
}

CommandLine Refused(const QString& reason) {
    return {CommandLine::Action::Refuse, {}, reason + "\nTry 'veltrom --help'.\n"};
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QString(ProgramTitle) + ": makes and takes multiple-choice quizzes.");
    const QCommandLineOption help({"h", "help"}, "Show this help and end.");
    const QCommandLineOption version({"v", "version"}, "Show the program's version and end.");
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument("file", "A quiz database (.mcv) to open at the Main Menu.", "[file]");
    if (!parser.parse(arguments))
        return Refused(parser.errorText());
    if (parser.isSet(help))
        return {CommandLine::Action::ShowHelp, {}, HelpText(parser)};
    if (parser.isSet(version))
        return {CommandLine::Action::ShowVersion, {}, VersionText()};

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return {};
    if (files.size() > 1)
        return Refused("Give at most one file.");
    QString path = files.first();
    if (path.startsWith("file:", Qt::CaseInsensitive)) {
        QUrl url(path);
        // A file URL may name its computer; only this one's files can be opened.
        const bool here = url.host().isEmpty() || url.host() == "localhost";
        if (!url.isValid() || !url.isLocalFile() || !here)
            return Refused("Not a file of this computer: " + path);
        url.setHost({});
        path = url.toLocalFile();
    }
    return {CommandLine::Action::Run, QDir::cleanPath(QDir::current().absoluteFilePath(path)), {}};
}
