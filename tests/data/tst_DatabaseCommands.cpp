// What the user is told when a database cannot be loaded, saved or read, and that a failure
// leaves the database in memory and the file on disk as they were.
#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"

#include <QTemporaryDir>
#include <QTest>

class tst_DatabaseCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ScriptedMessages m_messages;

private slots:
    void init() { m_messages.shown.clear(); }

    void failedLoadKeepsTheDatabaseInMemory() {
        const QString damaged = m_dir.filePath("damaged.mcv");
        WriteBytes(damaged, RawFile(0).Record().bytes);
        QuizDatabase database = SampleDatabase(m_dir.filePath("open.mcv"));
        const QList<QuizItem> itemsBefore = database.Items;
        database.Path = damaged;

        QVERIFY(!LoadDatabase(database, m_messages));
        QCOMPARE(m_messages.shown.size(), 1);
        const MessageRequest& shown = m_messages.shown.first();
        QCOMPARE(shown.text,
                 QString("An error occured while loading the database. Please report this to the author.\n"
                         "Error Description: 3 (ELDB)"));
        QCOMPARE(shown.title, QString("Error"));
        QCOMPARE(shown.icon, MsgIcon::Critical);
        QCOMPARE(database.Items, itemsBefore);
    }

    void loadTellsEachUnreadableText() {
        RawFile raw(1);
        raw.bytes[4] = '\0';
        raw.StoredText(QByteArray(1, '\0')).StoredText({}).StoredText({}).StoredText({}).StoredText({});
        raw.Number(1).Number(0).StoredText(QByteArray(1, '\0'));
        QuizDatabase database;
        database.Path = m_dir.filePath("unreadable.mcv");
        WriteBytes(database.Path, raw.bytes);

        QVERIFY(LoadDatabase(database, m_messages));
        QCOMPARE(m_messages.texts(), QStringList(3, CorruptedMessage));
        QCOMPARE(m_messages.shown.first().title, QString(CorruptedTitle));
        QCOMPARE(database.Item(1).ReviewsText, QString("Error"));
    }

    void failedSaveNamesTheTextAndReportsFailure() {
        QuizDatabase database = SampleDatabase(m_dir.filePath("save.mcv"));
        QVERIFY(SaveDatabase(database, m_messages));
        QVERIFY(m_messages.shown.isEmpty());

        database.Item(2).Choice(3) = QString::fromUtf8("Ω");
        QVERIFY(!SaveDatabase(database, m_messages));
        const QStringList expected{QString(CorruptedMessage) +
                                       "\nItem 2, choice 3: the text holds a character that cannot be stored",
                                   SaveFailedMessage};
        QCOMPARE(m_messages.texts(), expected);
        QCOMPARE(m_messages.shown.last().title, QString(SaveFailedTitle));
    }

    void unreadableHeaderIsLeftToTheCaller() {
        QuizHeader header;
        header.Title = "Kept";
        QCOMPARE(ReadDatabaseHeader(m_dir.filePath("missing.mcv"), header, m_messages), std::nullopt);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(header.Title.Trimmed(), QString("Kept"));
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseCommands)
#include "tst_DatabaseCommands.moc"
