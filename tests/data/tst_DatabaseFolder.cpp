// The database folder: creation, which files are listed and how typed names become file names.
#include "AppPaths.h"
#include "DatabaseFolder.h"
#include "Helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_DatabaseFolder : public QObject {
    Q_OBJECT
private slots:
    void listsOnlyDatabasesSorted() {
        QTemporaryDir program;
        const QString folder = DatabaseFolder(AppPaths(program.path()));
        QCOMPARE(folder, program.filePath("MCV Files"));
        QVERIFY(ListDatabaseFiles(folder).isEmpty());
        QVERIFY(QDir(folder).exists()); // created on first listing

        for (const QString name : {"quiz.mcvx", "notes.txt", "b.mcv", "Quiz.MCV", "alpha.Mcv", "mcv"})
            QFile(QDir(folder).filePath(name)).open(QIODevice::WriteOnly);
        QDir(folder).mkdir("folder.mcv");
        QCOMPARE(ListDatabaseFiles(folder), (QStringList{"alpha.Mcv", "b.mcv", "Quiz.MCV"}));
    }

    void typedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("fileName");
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
        QCOMPARE(FindListEntry(entries, "QUIZ.MCV", Qt::CaseInsensitive), 1);
        QCOMPARE(FindListEntry(entries, "QUIZ.MCV", Qt::CaseSensitive), -1);
        QCOMPARE(FindListEntry(entries, DatabaseFileName("biology"), Qt::CaseInsensitive), 0);
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseFolder)
#include "tst_DatabaseFolder.moc"
