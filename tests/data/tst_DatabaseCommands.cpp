// What the user is told when a database cannot be loaded, saved or read, and that a failure
// leaves the database in memory and the file on disk as they were.
#include "DatabaseCommands.h"
#include "DatabaseFile.h"
#include "DatabaseFixtures.h"
#include "Fakes.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Drives the load, save and header commands with ScriptedMessages, which records each requested
// message box instead of showing it.
class tst_DatabaseCommands : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    ScriptedMessages m_messages;

private slots:
    // The recorder is one field shared by all slots, so it is emptied before each one and every
    // count starts at zero.
    void init() { m_messages.shown.clear(); }

    void failedLoadKeepsTheDatabaseInMemory() {
        const QString damaged = m_dir.filePath("damaged.mcv");
        // An item count of 0 is refused when loading, so this file cannot be loaded at all.
        WriteBytes(damaged, RawFile(0).Record().bytes);
        QuizDatabase database = SampleDatabase(m_dir.filePath("open.mcv"));
        const QList<QuizItem> itemsBefore = database.Items;
        // The database is filled from the sample first and only then pointed at the damaged file,
        // so the failed load can be checked against the items it already held.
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
        // Three texts are unreadable: the title, through its first byte, and the question and the
        // reviews, which are single NUL bytes below the offset. The load still succeeds and gives
        // one box per text, and each text becomes "Error".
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

    // A damaged file can hold thousands of unreadable texts: a few boxes one by one, then one box
    // that counts the rest and lists every failing text in its details.
    void unreadableTextsDoNotFloodTheUser_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("badTextsPerItem");
        QTest::addColumn<QString>("restLine"); // empty: no summary box
        QTest::addRow("one") << 1 << 1 << QString();
        QTest::addRow("as many as are shown") << 3 << 1 << QString();
        QTest::addRow("one more") << 4 << 1 << "... and 1 more text could not be read.";
        QTest::addRow("500 bad items") << 500 << 6 << "... and 2997 more texts could not be read.";
    }
    // The number of failing texts is items × badTextsPerItem. For example, 4 × 1 = 4 gives three
    // boxes and a summary for "1 more", and 500 × 6 = 3000 gives three boxes and a summary for
    // 2997.
    void unreadableTextsDoNotFloodTheUser() {
        QFETCH(int, items);
        QFETCH(int, badTextsPerItem);
        QFETCH(QString, restLine);
        const QByteArray bad(1, '\0'); // below the scramble offset: does not decode
        const QByteArray good(1, char('x' + ScrambleOffset));
        RawFile raw(items);
        for (int item = 0; item < items; ++item) {
            for (int text = 0; text < 5; ++text)
                raw.StoredText(text < badTextsPerItem ? bad : good);
            raw.Number(1).Number(0).StoredText(badTextsPerItem == 6 ? bad : good);
        }
        QuizDatabase database;
        database.Path = m_dir.filePath("flood.mcv");
        WriteBytes(database.Path, raw.bytes);

        QVERIFY(LoadDatabase(database, m_messages));
        const int failing = items * badTextsPerItem;
        // At most three single boxes are shown, plus one summary only when the row expects a rest
        // line.
        QCOMPARE(m_messages.shown.size(), qMin(failing, 3) + (restLine.isEmpty() ? 0 : 1));
        for (const MessageRequest& shown : m_messages.shown) {
            QCOMPARE(shown.title, QString(CorruptedTitle));
            QCOMPARE(shown.icon, MsgIcon::Critical);
        }
        // Every row fails at least the question, so the last item's question always reads "Error".
        QCOMPARE(database.Item(items).QuestionText, QString("Error"));
        if (restLine.isEmpty())
            return;
        const MessageRequest& summary = m_messages.shown.last();
        QCOMPARE(summary.text, QString(CorruptedMessage) + "\n" + restLine);
        const QStringList listed = summary.details.split('\n');
        QCOMPARE(listed.size(), failing);
        // The set has as many entries as the list, so no failing text is listed twice.
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), failing);
        QVERIFY(listed.contains("Item 1, question"));
        // The last failing text of the last item is its reviews when all six texts fail, and
        // otherwise its question.
        QVERIFY(listed.contains(
            QString("Item %1, %2").arg(items).arg(badTextsPerItem == 6 ? "reviews" : "question")));
    }

    // The Main Menu reads only the header: six fields at most, still no more than four boxes.
    void unreadableHeaderFieldsAreSummed() {
        RawFile raw(1);
        // Zeroing the whole header makes each of its fields undecodable. Record() still adds one
        // record, and the reader returns the stored count of 1.
        raw.bytes.replace(4, QuizHeader::StoredSize, QByteArray(QuizHeader::StoredSize, '\0'));
        raw.Record();
        const QString path = m_dir.filePath("header.mcv");
        WriteBytes(path, raw.bytes);
        QuizHeader header;
        QCOMPARE(ReadDatabaseHeader(path, header, m_messages), std::optional<qint32>(1));
        // The six fields give three single boxes and one summary for the other three, and the
        // summary's details list all six.
        QCOMPARE(m_messages.shown.size(), 4);
        QCOMPARE(m_messages.shown.last().text,
                 QString(CorruptedMessage) + "\n... and 3 more texts could not be read.");
        QCOMPARE(m_messages.shown.last().details.split('\n').size(), 6);
        QCOMPARE(header.Title.Trimmed(), QString("Error"));
    }

    void failedSaveNamesTheTextAndReportsFailure() {
        QuizDatabase database = SampleDatabase(m_dir.filePath("save.mcv"));
        QVERIFY(SaveDatabase(database, m_messages));
        QVERIFY(m_messages.shown.isEmpty());

        // "Ω" has no Windows-1252 byte. The save fails with a box naming that text, followed by
        // the save-failed box.
        database.Item(2).Choice(3) = QString::fromUtf8("Ω");
        QVERIFY(!SaveDatabase(database, m_messages));
        const QStringList expected{QString(CorruptedMessage) +
                                       "\nItem 2, choice 3: the text holds a character that cannot be stored",
                                   SaveFailedMessage};
        QCOMPARE(m_messages.texts(), expected);
        QCOMPARE(m_messages.shown.last().title, QString(SaveFailedTitle));

        // Many texts that cannot be stored: three named one by one, the rest summed up.
        m_messages.shown.clear();
        // Three questions and three reviews, plus the choice left from above, make 7 failing
        // texts. That gives three named boxes, a summary for 4 more and the save-failed box: 5 in
        // all.
        for (int n = 1; n <= 3; ++n)
            database.Item(n).QuestionText = database.Item(n).ReviewsText = QString::fromUtf8("Ω");
        QVERIFY(!SaveDatabase(database, m_messages));
        QCOMPARE(m_messages.shown.size(), 5);
        QCOMPARE(m_messages.shown[3].text,
                 QString(CorruptedMessage) + "\n... and 4 more texts cannot be stored.");
        QCOMPARE(m_messages.shown[3].details.split('\n').size(), 7);
        QCOMPARE(m_messages.shown.last().text, QString(SaveFailedMessage));
    }

    void unreadableHeaderIsLeftToTheCaller() {
        QuizHeader header;
        header.Title = "Kept";
        // A missing file returns nullopt and shows nothing, and the header passed in keeps its
        // fields. The caller decides what to tell the user.
        QCOMPARE(ReadDatabaseHeader(m_dir.filePath("missing.mcv"), header, m_messages), std::nullopt);
        QVERIFY(m_messages.shown.isEmpty());
        QCOMPARE(header.Title.Trimmed(), QString("Kept"));
    }
};

QTEST_GUILESS_MAIN(tst_DatabaseCommands)
#include "tst_DatabaseCommands.moc"
