// The database folder: creation, which files are listed and how typed names become file names.
#include "AppPaths.h"
#include "DatabaseFolder.h"
#include "Helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class tst_DatabaseFolder : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyDatabasesSorted() {
        QTemporaryDir program;
        // DatabaseFolder only builds the path "MCV Files" under the program folder. The folder is
        // created by the first listing.
        const QString folder = DatabaseFolder(AppPaths(program.path()));
        QCOMPARE(folder, program.filePath("MCV Files"));
        QVERIFY(ListDatabaseFiles(folder).isEmpty());
        QVERIFY(QDir(folder).exists()); // created on first listing

        for (const QString name : {"quiz.mcvx", "notes.txt", "b.mcv", "Quiz.MCV", "alpha.Mcv", "mcv"})
            QFile(QDir(folder).filePath(name)).open(QIODevice::WriteOnly);
        QDir(folder).mkdir("folder.mcv");
        // Only regular files whose names end in ".mcv", in any case, are listed: not "quiz.mcvx",
        // "notes.txt", a bare "mcv" or the folder. They are sorted without regard to case, so
        // "Quiz.MCV" comes after "b.mcv".
        QCOMPARE(ListDatabaseFiles(folder), (QStringList{"alpha.Mcv", "b.mcv", "Quiz.MCV"}));

        // What a link leads to decides; nothing that is not a regular file is listed.
        QTemporaryDir outside;
        const QString fifo = outside.filePath("fifo");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A FIFO with a database name inside the folder is not listed either.
        QCOMPARE(mkfifo(QFile::encodeName(QDir(folder).filePath("pipe.mcv")).constData(), 0600), 0);
        QVERIFY(QFile::link(QDir(folder).filePath("b.mcv"), QDir(folder).filePath("c link.mcv")));
        QVERIFY(QFile::link("/dev/null", QDir(folder).filePath("device.mcv")));
        QVERIFY(QFile::link(fifo, QDir(folder).filePath("fifo link.mcv")));
        QVERIFY(QFile::link(outside.filePath("gone"), QDir(folder).filePath("dangling.mcv")));
        QVERIFY(QFile::link(outside.path(), QDir(folder).filePath("folder link.mcv")));
        // Of the five links, only the one leading to a regular file is added. The device, FIFO,
        // missing target and folder are all skipped.
        QCOMPARE(ListDatabaseFiles(folder), (QStringList{"alpha.Mcv", "b.mcv", "c link.mcv", "Quiz.MCV"}));
    }

    void typedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName");
        // Blanks are trimmed and ".mcv" is appended unless the name already ends with it in any
        // case. A name of only blanks gives an empty file name, not ".mcv".
        QTest::addRow("blanks around") << "  Biology  "
                                       << "Biology.mcv";
        QTest::addRow("extension in capitals") << "Biology.MCV"
                                               << "Biology.MCV";
        QTest::addRow("other extension kept") << "notes.txt"
                                              << "notes.txt.mcv";
        QTest::addRow("only blanks") << "   "
                                     << "";
    }
    void typedNames() {
        QFETCH(QString, typed);
        QFETCH(QString, fileName);
        QCOMPARE(DatabaseFileName(typed), fileName);
    }

    void findListEntry() {
        const QStringList entries{"Biology.mcv", "Quiz.mcv"};
        // FindListEntry returns the index of the match, or -1 when no entry matches under the
        // given case rule.
        QCOMPARE(FindListEntry(entries, "QUIZ.MCV", Qt::CaseInsensitive), 1);
        QCOMPARE(FindListEntry(entries, "QUIZ.MCV", Qt::CaseSensitive), -1);
        QCOMPARE(FindListEntry(entries, DatabaseFileName("biology"), Qt::CaseInsensitive), 0);
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseFolder)
#include "tst_DatabaseFolder.moc"
