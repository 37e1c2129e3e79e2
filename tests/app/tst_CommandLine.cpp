// The program's command line: at most one file, as a path (relative ones from the current
// folder) or a file URL of this computer; the help and the version; anything else is refused.
#include "CommandLine.h"
#include "ProgramInfo.h"

#include <QDir>
#include <QTest>

using Action = CommandLine::Action;

// Each data row gives the arguments that follow the program's path, the action and absolute file
// expected back, and a piece of text that must appear in what is printed.
class tst_CommandLine : public QObject {
    Q_OBJECT
private slots:
    void reads_data() {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text"); // a part of what is printed
        // The relative rows are expected to resolve against the current folder with the path
        // cleaned, so "sub/../quiz.mcv" becomes here + "/quiz.mcv".
        const QString here = QDir::currentPath();
        QTest::addRow("nothing") << QStringList{} << Action::Run << QString() << QString();
        QTest::addRow("absolute path")
            << QStringList{"/home/ann/quiz.mcv"} << Action::Run << "/home/ann/quiz.mcv" << QString();
        QTest::addRow("relative path")
            << QStringList{"sub/../quiz.mcv"} << Action::Run << here + "/quiz.mcv" << QString();
        // After "--", a leading dash no longer marks an option, so "-quiz.mcv" is read as a
        // relative file name.
        QTest::addRow("path after --")
            << QStringList{"--", "-quiz.mcv"} << Action::Run << here + "/-quiz.mcv" << QString();
        // The %20 in the URL is expected to be decoded into a space in the returned path.
        QTest::addRow("file URL") << QStringList{"file:///home/ann/My%20Quiz.mcv"} << Action::Run
                                  << "/home/ann/My Quiz.mcv" << QString();
        QTest::addRow("file URL of localhost")
            << QStringList{"file://localhost/tmp/a.mcv"} << Action::Run << "/tmp/a.mcv" << QString();
        QTest::addRow("file URL of another computer")
            << QStringList{"file://server/share/a.mcv"} << Action::Refuse << QString()
            << "Not a file of this computer";
        QTest::addRow("two files") << QStringList{"a.mcv", "b.mcv"} << Action::Refuse << QString()
                                   << "at most one file";
        QTest::addRow("unknown option")
            << QStringList{"--open", "a.mcv"} << Action::Refuse << QString() << "Unknown option 'open'";
        QTest::addRow("help") << QStringList{"--help"} << Action::ShowHelp << QString()
                              << "Usage: veltrom [options] [file]";
        // A help flag wins even after a file, and the usage text it prints mentions --version.
        QTest::addRow("help over a file")
            << QStringList{"a.mcv", "-h"} << Action::ShowHelp << QString() << "--version";
        const auto& [major, minor, build, revision] = ProgramVersionNumbers;
        QTest::addRow("version")
            << QStringList{"--version"} << Action::ShowVersion << QString()
            << QString("veltrom %1.%2.%3.%4\n").arg(major).arg(minor).arg(build).arg(revision);
    }
    void reads() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, file);
        QFETCH(QString, text);
        // ReadCommandLine takes the whole argument list, so a program path is put first, where the
        // system would place it.
        const CommandLine line = ReadCommandLine(QStringList{"/usr/bin/veltrom"} + arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.file, file);
        // On failure the whole printed text is shown, not just the missing piece.
        QVERIFY2(line.text.contains(text), qPrintable(line.text));
        // Every refusal must end with the hint to ask for help, whatever its reason.
        if (action == Action::Refuse)
            QVERIFY(line.text.endsWith("Try 'veltrom --help'.\n"));
    }
};

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
