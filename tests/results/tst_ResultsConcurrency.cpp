// Twenty programs record at the same time into one results file, and into one database of a
// server, each starting on a store nobody has made yet: every attempt lands once, none fails, and
// the item analysis' kept totals come out as the answers give them.
#include "KeptTotals.h"
#include "StoreFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>

class tst_ResultsConcurrency : public QObject {
    Q_OBJECT

    StoreFixture fixture;

private slots:
    void manyWritersAtOnce_data() { AddEngineRows(); }
    // All writers are started before any is waited on, so their runs overlap on one store that
    // none of them finds made; each must print one line per stored attempt, and those lines are
    // taken as attempt ids.
    void manyWritersAtOnce() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        constexpr int Writers = 20;
        constexpr int AttemptsEach = 100;
        constexpr int Answers = 10;
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        // Every writer gets the same arguments, so all twenty race to create and fill the same
        // place.
        QStringList arguments = StoreFixture::WriterArguments(place);
        arguments << QString::number(AttemptsEach) << QString::number(Answers);

        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int index = 0; index < Writers; ++index) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->start(RESULTS_WRITER, arguments);
        }
        QSet<QString> printed;
        for (const auto& writer : writers) {
            // Waits run one after another with two minutes each; once the first writer ends, the
            // later waits mostly return at once.
            QVERIFY2(writer->waitForFinished(120000), qPrintable(writer->errorString()));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QVERIFY2(writer->exitCode() == 0, writer->readAllStandardError().constData());
            // Lines go into a set, so an id printed twice shrinks it below 20 × 100 = 2000 and
            // fails the size check.
            for (const QByteArray& line : writer->readAllStandardOutput().split('\n'))
                if (!line.isEmpty())
                    printed.insert(QString::fromLatin1(line));
        }
        qInfo("%d writers, %d attempts each: %lld ms", Writers, AttemptsEach, clock.elapsed());

        QCOMPARE(printed.size(), Writers * AttemptsEach);
        auto plain = StoreFixture::Connect(place);
        QSqlQuery ids(plain->db);
        QVERIFY(ids.exec("SELECT id FROM attempts"));
        QSet<QString> stored;
        // Rows are counted apart from the set, because the set would hide a row stored twice.
        int rows = 0;
        while (ids.next()) {
            stored.insert(ids.value(0).toString());
            ++rows;
        }
        QCOMPARE(rows, Writers * AttemptsEach);
        QCOMPARE(stored, printed);
        // 20 writers × 100 attempts × 10 answers = 20000 answer rows.
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM answers").toInt(), Writers * AttemptsEach * Answers);
        // A single row here shows the schema was set up once, although every writer found the
        // store unmade.
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM schema_version").toInt(), 1);
        // The test requires an empty text back; whatever it returns is shown by QCOMPARE on
        // failure.
        QCOMPARE(TotalsDifference(plain->db), QString());
    }
};

QTEST_GUILESS_MAIN(tst_ResultsConcurrency)
#include "tst_ResultsConcurrency.moc"
