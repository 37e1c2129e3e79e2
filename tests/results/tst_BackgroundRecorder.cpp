// The program's recorder on its own thread: handing an attempt over never waits for the file (a
// lock held by another program would hold a run's end for seconds), the attempts are written in the
// order handed over, a fault comes back as a report, and going away waits for every attempt.
#include "BackgroundRecorder.h"
#include "SampleAttempts.h"
#include "StoreFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

class tst_BackgroundRecorder : public QObject {
    Q_OBJECT

    static int StoredAttempts(const QString& file) {
        PlainConnection look(file);
        return look.Value(QStringLiteral("SELECT COUNT(*) FROM attempts")).toInt();
    }

private slots:
    void handingOverNeverWaitsForALockedFile() {
        QTemporaryDir folder;
        const QString file = folder.filePath("results.sqlite");
        QVERIFY(SqlResultsStore::OpenFile(file).ok());
        PlainConnection other(file);
        QVERIFY(other.Exec("BEGIN EXCLUSIVE"));

        QList<Attempt> handed;
        {
            BackgroundRecorder recorder(file, ResultsServer{});
            QSignalSpy reports(&recorder, &BackgroundRecorder::reported);
            QElapsedTimer clock;
            clock.start();
            for (int i = 1; i <= 3; ++i) {
                handed.append(SampleAttempt(50, i));
                recorder.Record(handed.last());
            }
            // A write waits up to the busy timeout (5 s) for the lock; the handing over does not.
            QVERIFY2(clock.elapsed() < SqlResultsStore::DefaultBusyTimeoutMs / 2,
                     qPrintable(QString::number(clock.elapsed())));
            QTest::qWait(300);
            QVERIFY(other.Exec("COMMIT"));
            recorder.WaitUntilIdle();
            QCoreApplication::processEvents();
            QVERIFY(!reports.isEmpty());
            // The program's end waits for what was handed over.
        }
        QCOMPARE(StoredAttempts(file), int(handed.size()));
        auto store = SqlResultsStore::OpenFile(file);
        for (const Attempt& attempt : handed)
            QCOMPARE(store.value->AttemptById(attempt.id).value, attempt);
    }

    void aFileThatRefusesIsReportedAndTheAttemptLandsLater() {
        QTemporaryDir folder;
        const QString file = folder.filePath("results.sqlite");
        // Something that is not a results file stands at the name.
        {
            QFile text(file);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a database, but somebody's notes\n");
        }
        BackgroundRecorder recorder(file, ResultsServer{});
        QSignalSpy reports(&recorder, &BackgroundRecorder::reported);
        const Attempt attempt = SampleAttempt(5, 9);
        recorder.Record(attempt);
        recorder.WaitUntilIdle();
        QTRY_VERIFY(!reports.isEmpty());
        const RecorderReport report = reports.last().at(0).value<RecorderReport>();
        QVERIFY(report.fileFailure);
        QCOMPARE(report.fileFailure->kind, ResultsFailure::Kind::NotADatabase);
        QCOMPARE(report.held, 1);

        // The notes are moved away; the next attempt brings the held one along.
        QVERIFY(QFile::rename(file, file + ".txt"));
        recorder.Record(SampleAttempt(5, 10));
        recorder.WaitUntilIdle();
        QTRY_VERIFY(reports.last().at(0).value<RecorderReport>().ok());
        QCOMPARE(StoredAttempts(file), 2);
    }
};

QTEST_GUILESS_MAIN(tst_BackgroundRecorder)
#include "tst_BackgroundRecorder.moc"
