// The results as CSV: how a field is quoted, and whole files read back by a strict RFC 4180 reader.
#include "ResultsCsv.h"
#include "SqlResultsStore.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A strict reader: records end in CRLF, a quoted field is quoted whole, a quote inside is doubled.
// Anything else (a bare CR or LF outside quotes, text after a closing quote, a record left
// open) makes it give up with an empty result.
QList<QStringList> ReadCsv(const QByteArray& bytes) {
    // Text is decoded as UTF-8 first, so the checks below work on characters, not bytes.
    const QString text = QString::fromUtf8(bytes);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;    // inside a quoted field
    bool wasQuoted = false; // the field was quoted and has closed
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds one quote and skips the second; a single quote
            // closes the field.
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                quoted = false, wasQuoted = true;
        } else if (c == '"' && field.isEmpty() && !wasQuoted) {
            // A quote opens a field only at its very start; in the middle of an unquoted field it
            // falls through and is kept as text.
            quoted = true;
        } else if (c == ',') {
            // A comma ends the field and clears wasQuoted, so the next field may be quoted again.
            record.append(field), field.clear(), wasQuoted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // CRLF ends both field and record; the index then skips the LF.
            record.append(field), field.clear(), wasQuoted = false;
            records.append(record), record.clear();
            ++i;
        } else if (c == '\r' || c == '\n' || wasQuoted) {
            // Gives up on a bare CR or LF outside quotes, or on any character after a closing
            // quote: "a"b yields an empty list.
            return {};
        } else {
            field += c;
        }
    }
    // An open quote, an unfinished field or a record without its CRLF means the last record never
    // ended; empty input also yields an empty list, so callers tell it apart by counting rows.
    if (quoted || !field.isEmpty() || !record.isEmpty())
        return {};
    return records;
}

// The database file name holds a comma and quotes so every row needs quoting; the attempt starts
// `minute` minutes after a fixed time and ends 95 s later.
Attempt Taken(const QString& taker, int minute, int answers) {
    Attempt attempt;
    attempt.id = QUuid::createUuid();
    attempt.databaseFile = QStringLiteral("quiz, \"final\".mcv");
    attempt.databaseTitle = QStringLiteral("Quiz");
    attempt.versionHash = "v1";
    attempt.taker = taker;
    attempt.machine = QStringLiteral("lab-1");
    attempt.started = QDateTime(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC).addSecs(60 * minute);
    attempt.ended = attempt.started.addSecs(95);
    attempt.grade = QStringLiteral("B+");
    attempt.score = 67;
    for (int position = 1; position <= answers; ++position) {
        AnswerRecord answer;
        answer.position = position;
        answer.itemNumber = position;
        answer.itemHash = "item-" + QByteArray::number(position);
        answer.shownOrder = QStringLiteral("CADB");
        // The last answer stays unchosen: with three answers, positions 1 and 2 choose A and
        // position 3 chooses nothing.
        if (position < answers)
            answer.chosen = QStringLiteral("A");
        // Only the first position counts as right.
        answer.right = position == 1;
        answer.seconds = 2.5;
        attempt.answers.append(answer);
    }
    return attempt;
}

} // namespace

class tst_ResultsCsv : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int files = 0;

    ResultsOutcome<std::unique_ptr<SqlResultsStore>> FreshStore() {
        // The counter is raised before use, so the stores are results-1.sqlite, results-2.sqlite
        // and so on, each new within the one temporary folder.
        return SqlResultsStore::OpenFile(dir.filePath(QStringLiteral("results-%1.sqlite").arg(++files)));
    }

private slots:
    void fieldsAreQuotedWhereTheyMustBe_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QByteArray>("written");
        QTest::addRow("plain") << "Ana" << false << QByteArray("Ana");
        // An empty value is written as nothing at all, not as two quotes.
        QTest::addRow("empty") << "" << false << QByteArray();
        QTest::addRow("comma") << "Lee, Ana" << false << QByteArray("\"Lee, Ana\"");
        QTest::addRow("quotes doubled") << "say \"hi\"" << false << QByteArray("\"say \"\"hi\"\"\"");
        QTest::addRow("CR LF") << "two\r\nlines" << false << QByteArray("\"two\r\nlines\"");
        QTest::addRow("lone LF") << "a\nb" << false << QByteArray("\"a\nb\"");
        QTest::addRow("lone CR") << "a\rb" << false << QByteArray("\"a\rb\"");
        QTest::addRow("UTF-8") << "Zoë ‰" << false << QString("Zoë ‰").toUtf8();
        // A text starting with =, +, - or @ gets a leading apostrophe and is then quoted, with its
        // own quotes doubled.
        QTest::addRow("formula =") << "=HYPERLINK(\"x\")" << false
                                   << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
        QTest::addRow("formula +") << "+1" << false << QByteArray("\"'+1\"");
        QTest::addRow("formula -") << "-2+3" << false << QByteArray("\"'-2+3\"");
        QTest::addRow("formula @") << "@SUM(A1)" << false << QByteArray("\"'@SUM(A1)\"");
        // Only the first character counts: an = later in the text leaves it plain.
        QTest::addRow("= inside is no formula") << "a=b" << false << QByteArray("a=b");
        // As a number, -0.25 keeps its leading minus with no apostrophe.
        QTest::addRow("a negative number stays a number") << "-0.25" << true << QByteArray("-0.25");
    }
    void fieldsAreQuotedWhereTheyMustBe() {
        QFETCH(QString, value);
        QFETCH(bool, number);
        // QTEST compares the result with this row's "written" column.
        QTEST(CsvField(value, number ? CsvKind::Number : CsvKind::Text), "written");
    }

    // More than a page of attempts, with texts that need quoting: every row comes back once, in
    // the order of their start, as it was.
    void attemptsAndAnswersReadBack() {
        auto store = FreshStore();
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        const QStringList takers{"Lee, Ana", "O'Brien \"Bo\"", "two\r\nlines", "=cmd()", "Zoë"};
        QList<Attempt> attempts;
        // 503 attempts; attempt i starts at minute 503 − i, so later records start earlier, and
        // only the first five (minutes 503 to 499) get three answers.
        for (int i = 0; i < 503; ++i)
            attempts.append(Taken(takers[i % takers.size()], 503 - i, i < 5 ? 3 : 0));
        for (const Attempt& attempt : attempts)
            QVERIFY(!store.value->Record(attempt));
        // Reversed, attempts[i] matches the i-th data row when rows come out by start time.
        std::reverse(attempts.begin(), attempts.end());

        QBuffer attemptsCsv;
        attemptsCsv.open(QIODevice::WriteOnly);
        // The writers return an empty value on success and a failure value otherwise; {} passes no
        // filter.
        QVERIFY(!WriteAttemptsCsv(*store.value, {}, attemptsCsv));
        // The file must not begin with a UTF-8 byte order mark.
        QVERIFY(!attemptsCsv.data().startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = ReadCsv(attemptsCsv.data());
        // One header row plus 503 attempt rows.
        QCOMPARE(rows.size(), attempts.size() + 1);
        const QStringList header = rows.first();
        const qsizetype takerColumn = header.indexOf("taker");
        for (int i = 0; i < attempts.size(); ++i) {
            const QStringList& row = rows[i + 1];
            QCOMPARE(row.size(), header.size());
            QCOMPARE(row[header.indexOf("id")], attempts[i].id.toString(QUuid::WithoutBraces));
            const QString taker = attempts[i].taker;
            // Only "=cmd()" among the takers begins with =, so it comes back as "'=cmd()"; the
            // others return unchanged once the reader has undone the quoting.
            QCOMPARE(row[takerColumn], taker.startsWith('=') ? "'" + taker : taker);
            QCOMPARE(row[header.indexOf("database file")], attempts[i].databaseFile);
            QCOMPARE(row[header.indexOf("started")], attempts[i].started.toString(Qt::ISODateWithMs));
        }

        QBuffer answersCsv;
        answersCsv.open(QIODevice::WriteOnly);
        QVERIFY(!WriteAnswersCsv(*store.value, {}, answersCsv));
        const QList<QStringList> answers = ReadCsv(answersCsv.data());
        // Five attempts with three answers each, plus the header: 16 rows.
        QCOMPARE(answers.size(), 1 + 5 * 3);
        const QStringList answerHeader = answers.first();
        // The first rows are those of the oldest attempt with answers, in their order.
        const Attempt& oldest = attempts[attempts.size() - 5];
        for (int position = 1; position <= 3; ++position) {
            const QStringList& row = answers[position];
            QCOMPARE(row.size(), answerHeader.size());
            QCOMPARE(row[answerHeader.indexOf("attempt id")], oldest.id.toString(QUuid::WithoutBraces));
            QCOMPARE(row[answerHeader.indexOf("position")], QString::number(position));
            // The third answer was left unchosen, so its field is empty.
            QCOMPARE(row[answerHeader.indexOf("chosen")], position < 3 ? "A" : "");
            QCOMPARE(row[answerHeader.indexOf("right")], position == 1 ? "1" : "0");
        }
    }

    // Figures that are not defined stay empty; the flags name their reasons.
    void itemsReadBack() {
        auto store = FreshStore();
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        // Ten identical attempts: item 1 is always right, item 2 always A but wrong, item 3 never
        // chosen.
        for (int i = 0; i < 10; ++i)
            QVERIFY(!store.value->Record(Taken("Ana", i, 3)));
        QBuffer itemsCsv;
        itemsCsv.open(QIODevice::WriteOnly);
        QVERIFY(!WriteItemsCsv(*store.value, {}, itemsCsv));
        const QList<QStringList> rows = ReadCsv(itemsCsv.data());
        // Three items plus the header.
        QCOMPARE(rows.size(), 4);
        const QStringList header = rows.first();
        // Looks a figure up by column name; `item` is the row index, 1 to 3.
        const auto field = [&](int item, const char* name) { return rows[item][header.indexOf(name)]; };
        // All ten got item 1 right, so its facility is 100.00; with ten identical attempts
        // discrimination stays empty.
        QCOMPARE(field(1, "facility"), "100.00");
        QCOMPARE(field(1, "discrimination"), "");
        QCOMPARE(field(1, "A"), "100.00");
        QCOMPARE(field(1, "flags"), "easy");
        QCOMPARE(field(2, "facility"), "0.00");
        QCOMPARE(field(2, "flags"), "hard");
        // An unchosen last answer counts as not reached in all ten attempts, so item 3 is
        // presented 0 times and its percentages and mean time are empty rather than zero.
        QCOMPARE(field(3, "presented"), "0");
        QCOMPARE(field(3, "not reached"), "10");
        QCOMPARE(field(3, "facility"), "");
        QCOMPARE(field(3, "A"), "");
        QCOMPARE(field(3, "mean seconds"), "");
    }

    void aDeviceThatRefusesWritesIsAFailure() {
        auto store = FreshStore();
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        QVERIFY(!store.value->Record(Taken("Ana", 0, 2)));
        QBuffer readOnly;
        // The buffer is open for reading only, so every write is refused and each writer must
        // return a failure.
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(WriteAttemptsCsv(*store.value, {}, readOnly).has_value());
        QVERIFY(WriteAnswersCsv(*store.value, {}, readOnly).has_value());
        QVERIFY(WriteItemsCsv(*store.value, {}, readOnly).has_value());
    }
};

QTEST_GUILESS_MAIN(tst_ResultsCsv)
#include "tst_ResultsCsv.moc"
