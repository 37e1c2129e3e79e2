// Runs `mcvtool results` on a results file and on a private PostgreSQL server.

#include "PostgresServer.h"
#include "SqlResultsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each run starts at noon and lasts sixty seconds, so a filter on whole days sees every run fall
// wholly inside a single day.
Q_DECLARE_METATYPE(ResultsEngine)

namespace {

// The result of one tool run. exitCode stays -1 when Tool gives up, so a hung or crashed run fails
// every exit-code check instead of passing as a success.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Starts the tool and waits up to thirty seconds. A run that times out or ends by a crash returns
// the default Run. Otherwise both streams are read once the process has finished, with standard
// error decoded from UTF-8.
Run Tool(const QStringList& args) {
    QProcess process;
    process.start(MCVTOOL_PATH, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// Ana's three runs on Monday to Wednesday and Bo's on Wednesday, of two items: item 1 right in
// every run, item 2 right only in Bo's, never reached in Ana's last.
QList<Attempt> Runs() {
    QList<Attempt> runs;
    const QDate monday(2026, 3, 2);
    // The four (taker, day) pairs give the first taker runs on days 0, 1 and 2 after the first
    // date, and the second taker one run on day 2. The filter rows in listTakesTheFilter count
    // against this layout.
    for (const auto& [taker, day] :
         {std::pair{"Ana", 0}, std::pair{"Ana", 1}, std::pair{"Ana", 2}, std::pair{"Bo", 2}}) {
        Attempt attempt;
        // Each call makes new ids, so the file and every server database get the same runs under
        // different ids.
        attempt.id = QUuid::createUuid();
        attempt.databaseFile = QStringLiteral("quiz.mcv");
        attempt.databaseTitle = QStringLiteral("Quiz");
        attempt.versionHash = "v1";
        attempt.taker = taker;
        attempt.machine = QStringLiteral("lab-1");
        attempt.started = QDateTime(monday.addDays(day), QTime(12, 0));
        attempt.ended = attempt.started.addSecs(60);
        attempt.grade = QStringLiteral("C");
        for (int position = 1; position <= 2; ++position) {
            AnswerRecord answer;
            answer.position = position;
            answer.itemNumber = position;
            answer.itemHash = "item-" + QByteArray::number(position);
            answer.shownOrder = QStringLiteral("ABCD");
            // Item 1 is right for both takers, and item 2 only for the second taker.
            answer.right = position == 1 || QLatin1String(taker) == QLatin1String("Bo");
            // In the first taker's third run, item 2 gets no choice and counts as not reached.
            // Item 2 is then presented 3 times and answered right once, which is a facility of
            // 100/3. Right answers record "A" and wrong ones "B".
            if (position == 1 || !(day == 2 && QLatin1String(taker) == QLatin1String("Ana")))
                answer.chosen = answer.right ? QStringLiteral("A") : QStringLiteral("B");
            attempt.answers.append(answer);
        }
        runs.append(attempt);
    }
    return runs;
}

} // namespace

class tst_McvtoolResults : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Used only by the server rows. itemsAsJson checks that it is installed and running before
    // Place touches it.
    PostgresServer server;
    // Members are built in declaration order, so dir already exists when this path is built from
    // it. Placing this line above dir would build the path from an unconstructed QTemporaryDir.
    QString file = dir.filePath("results.sqlite");
    // Counts the server databases made so far, giving each Place call a new name such as tool_1 or
    // tool_2. A later call therefore never writes into a database that is already filled.
    int databases = 0;

    // The tool's options that reach a store of the engine holding the runs.
    QStringList Place(ResultsEngine engine) {
        // The file was filled once in initTestCase, so the file case passes only its path.
        if (engine == ResultsEngine::SQLite)
            return {"--file", file};
        // Each server row gets a new database, filled below with the same runs as the file.
        const QString name = QStringLiteral("tool_%1").arg(++databases);
        server.Execute({QStringLiteral("CREATE DATABASE %1").arg(name)}, QStringLiteral("postgres"));
        auto store = SqlResultsStore::OpenServer(server.Settings(name));
        for (const Attempt& attempt : Runs())
            store.value->Record(attempt);
        // The tool reaches the server by host, port and database name, with the superuser's name
        // and no password argument.
        return {"--server", QStringLiteral("127.0.0.1:%1/%2").arg(server.Port()).arg(name), "--user",
                PostgresServer::Superuser};
    }

private slots:
    void initTestCase() {
        // Fills the results file once for all the tests. listTakesTheFilter, exportWritesCsv and
        // mistakesAreRefused then read it as it is left here.
        auto store = SqlResultsStore::OpenFile(file);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        for (const Attempt& attempt : Runs())
            QVERIFY(!store.value->Record(attempt));
        // notes.txt is plain text, which the "not a results file" row of mistakesAreRefused hands
        // to the tool.
        QFile notes(dir.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not results\n") > 0);
    }

    void itemsAsJson_data() {
        QTest::addColumn<ResultsEngine>("engine");
        QTest::addRow("file") << ResultsEngine::SQLite;
        QTest::addRow("server") << ResultsEngine::PostgreSQL;
    }
    void itemsAsJson() {
        QFETCH(ResultsEngine, engine);
        // Without PostgreSQL the server row is skipped, unless PostgresServer::Required demands
        // the server, in which case the row fails.
        if (engine == ResultsEngine::PostgreSQL) {
            if (!server.Installed()) {
                QVERIFY2(!PostgresServer::Required(), "PostgreSQL is required here but not installed");
                QSKIP("PostgreSQL is not installed");
            }
            QVERIFY2(server.Running(), qPrintable(server.Failure()));
        }
        const Run run = Tool(QStringList{"results", "items", "--json"} + Place(engine));
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QJsonArray items = QJsonDocument::fromJson(run.out).array();
        // Item 1 is answered in all four runs and right in all of them: presented 4, facility 100,
        // every choice on A. Item 2 is missing from one run: presented 3, notReached 1, right
        // once, facility 100/3.
        QCOMPARE(items.size(), 2);
        const QJsonObject first = items[0].toObject(), second = items[1].toObject();
        QCOMPARE(first["itemNumber"].toInt(), 1);
        QCOMPARE(first["presented"].toInt(), 4);
        QCOMPARE(first["facility"].toDouble(), 100.0);
        QVERIFY(first["discrimination"].isNull());
        QCOMPARE(first["choiceShares"].toObject()["A"].toDouble(), 100.0);
        QCOMPARE(first["rightChoice"].toString(), "A");
        QCOMPARE(second["presented"].toInt(), 3);
        QCOMPARE(second["notReached"].toInt(), 1);
        QCOMPARE(second["facility"].toDouble(), 100.0 / 3);
        QCOMPARE(second["flags"].toArray(), QJsonArray());
    }

    void listTakesTheFilter_data() {
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<int>("ana");
        QTest::addColumn<int>("bo");
        // From the second day on, two of the first taker's runs count, plus the second taker's
        // run. Up to the second day, inclusive, only the first taker's first two runs count. The
        // other database holds no runs at all.
        QTest::addRow("all") << QStringList{} << 3 << 1;
        QTest::addRow("taker") << QStringList{"--taker", "Bo"} << 0 << 1;
        QTest::addRow("from") << QStringList{"--from", "2026-03-03"} << 2 << 1;
        QTest::addRow("to takes its whole day") << QStringList{"--to", "2026-03-03"} << 2 << 0;
        QTest::addRow("another database") << QStringList{"--database", "other.mcv"} << 0 << 0;
    }
    void listTakesTheFilter() {
        QFETCH(QStringList, filter);
        const Run run = Tool(QStringList{"results", "list", "--file", file} + filter);
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.value(0).startsWith("Started"));
        // Rows are counted by the taker's name with a space on each side.
        QTEST(int(lines.filter(" Ana ").size()), "ana");
        QTEST(int(lines.filter(" Bo ").size()), "bo");
    }

    void exportWritesCsv_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("rows");
        // The counts follow from the runs: four attempts, two answers for each attempt (8), and
        // two distinct items.
        QTest::addRow("attempts") << "attempts"
                                  << "id,database file," << 4;
        QTest::addRow("answers") << "answers"
                                 << "attempt id,taker," << 8;
        QTest::addRow("items") << "items"
                               << "item number,item hash," << 2;
    }
    void exportWritesCsv() {
        QFETCH(QString, what);
        QFETCH(QString, header);
        const QString out = dir.filePath(what + ".csv");
        const Run run = Tool({"results", "export", what, out, "--file", file});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QFile csv(out);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        // Only the start of the header is compared, so more columns may follow it.
        QVERIFY(lines.first().startsWith(header.toUtf8()));
        QTEST(int(lines.size()) - 2, "rows"); // the header, and nothing after the last CRLF
    }

    // An export names its takers: it is the user's alone, and it is never written through a link
    // that leads out of its folder.
    void exportIsPrivateAndNotWrittenThroughLinks() {
        const QString out = dir.filePath("private.csv");
        QVERIFY(Tool({"results", "export", "attempts", out, "--file", file}).exitCode == 0);
        // The export must have neither the group read bit nor the other read bit set.
        QCOMPARE(QFile(out).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("kept.txt");
        QFile kept(target);
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("kept\n") > 0);
        kept.close();
        const QString link = dir.filePath("link.csv");
        // link.csv lies inside dir but points at a file in another temporary folder.
        QVERIFY(QFile::link(target, link));
        const Run run = Tool({"results", "export", "attempts", link, "--file", file});
        // The arguments are valid, so the refusal at writing time gives exit code 1, not 2.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept\n"));
    }

    void mistakesAreRefused_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        // A copy of the member path, used in the row arguments below.
        const QString file = this->file;
        // Exit code 2 marks arguments the tool rejects as given. Exit code 1 marks a store that
        // cannot be opened or read.
        QTest::addRow("no place") << QStringList{"list"} << 2;
        QTest::addRow("two places") << QStringList{"list", "--file", file, "--service", "s"} << 2;
        QTest::addRow("user without server") << QStringList{"list", "--file", file, "--user", "u"} << 2;
        QTest::addRow("server without database") << QStringList{"list", "--server", "host:5432"} << 2;
        QTest::addRow("port out of range") << QStringList{"list", "--server", "host:70000/db"} << 2;
        QTest::addRow("not a date") << QStringList{"list", "--file", file, "--from", "March"} << 2;
        QTest::addRow("unknown command") << QStringList{"show", "--file", file} << 2;
        QTest::addRow("json of a list") << QStringList{"list", "--json", "--file", file} << 2;
        QTest::addRow("export of something else")
            << QStringList{"export", "grades", dir.filePath("x.csv"), "--file", file} << 2;
        QTest::addRow("unknown option") << QStringList{"list", "--file", file, "--colour"} << 2;
        // Opening missing.sqlite must not create it. mistakesAreRefused checks this after every
        // row.
        QTest::addRow("missing file") << QStringList{"list", "--file", dir.filePath("missing.sqlite")} << 1;
        QTest::addRow("not a results file") << QStringList{"items", "--file", dir.filePath("notes.txt")} << 1;
    }
    // A mistake prints nothing on standard output, says why on standard error and makes no file.
    void mistakesAreRefused() {
        QFETCH(QStringList, args);
        const Run run = Tool(QStringList{"results"} + args);
        QTEST(run.exitCode, "exitCode");
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
        // Checked after every row, so no row may create the missing file or the export target.
        QVERIFY(!QFile::exists(dir.filePath("missing.sqlite")));
        QVERIFY(!QFile::exists(dir.filePath("x.csv")));
    }
};

QTEST_GUILESS_MAIN(tst_McvtoolResults)
#include "tst_McvtoolResults.moc"
