// The results store on a real SQLite file and a real PostgreSQL server: what is written comes back
// whole, a second write of an attempt is harmless, the schema is made and brought up to date, and
// a new results file is its owner's alone.
#include "FileFixtures.h"
#include "KeptTotals.h"
#include "ResultsMigration.h"
#include "SampleAttempts.h"
#include "StoreFixture.h"

#include <QFileInfo>
#include <sys/stat.h>

class tst_ResultsStore : public QObject {
    Q_OBJECT

    StoreFixture fixture;

    static mode_t ModeOf(const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

private slots:
    void attemptsComeBackWhole_data() {
        QTest::addColumn<ResultsEngine>("engine");
        QTest::addColumn<int>("answers");
        for (const auto& [engine, name] : {std::pair{ResultsEngine::SQLite, "SQLite"},
                                           std::pair{ResultsEngine::PostgreSQL, "PostgreSQL"}}) {
            QTest::addRow("%s, no answers", name) << engine << 0;
            QTest::addRow("%s, one answer", name) << engine << 1;
            QTest::addRow("%s, 50 answers, the last not reached", name) << engine << 50;
        }
    }
    void attemptsComeBackWhole() {
        QFETCH(ResultsEngine, engine);
        QFETCH(int, answers);
        REQUIRE_SERVER_FOR(engine, fixture);
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        const Attempt first = SampleAttempt(answers, 1);
        const Attempt second = SampleAttempt(answers, 2);
        {
            auto store = StoreFixture::Open(place);
            QVERIFY2(store.ok(), qPrintable(store.failure->message));
            QCOMPARE(store.value->Engine(), engine);
            QVERIFY(!store.value->Record(first));
            QVERIFY(!store.value->Record(second));
        }
        // Read back through a connection opened afresh.
        auto store = StoreFixture::Open(place);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        for (const Attempt& written : {first, second}) {
            const ResultsOutcome<Attempt> read = store.value->AttemptById(written.id);
            QVERIFY(read.ok());
            QCOMPARE(read.value, written);
        }
        const ResultsOutcome<Attempt> unknown = store.value->AttemptById(QUuid::createUuid());
        QVERIFY(unknown.ok());
        QVERIFY(unknown.value.id.isNull());
    }

    // An untitled database, a machine without a name and a question never shown leave texts empty:
    // they are stored as empty texts, not refused as missing.
    void emptyTextsAreStored_data() { AddEngineRows(); }
    void emptyTextsAreStored() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        auto store = StoreFixture::Open(fixture.FreshPlace(engine));
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        Attempt attempt = SampleAttempt(2, 3);
        attempt.databaseTitle = QString();
        attempt.machine = QString();
        attempt.answers[1].shownOrder = QString();
        attempt.answers[1].chosen = QString();
        const std::optional<ResultsFailure> failure = store.value->Record(attempt);
        QVERIFY2(!failure, qPrintable(failure ? failure->message : QString()));
        QCOMPARE(store.value->AttemptById(attempt.id).value, attempt);
    }

    // The second write of an attempt, changed or not, keeps the first and counts as recorded: a
    // program that sends an attempt again after a lost answer from the server adds nothing.
    void aSecondRecordChangesNothing_data() { AddEngineRows(); }
    void aSecondRecordChangesNothing() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        auto store = StoreFixture::Open(place);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        const Attempt original = SampleAttempt(5);
        Attempt changed = SampleAttempt(7, 2);
        changed.id = original.id;
        QVERIFY(!store.value->Record(original));
        QVERIFY(!store.value->Record(original));
        QVERIFY(!store.value->Record(changed));
        QCOMPARE(store.value->AttemptById(original.id).value, original);
        auto plain = StoreFixture::Connect(place);
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM attempts").toInt(), 1);
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM answers").toInt(), 5);
    }

    // The queue of the results file: written as waiting, listed oldest first, then sent.
    void waitingAttemptsAreListedUntilSent() {
        auto store = SqlResultsStore::OpenFile(fixture.FreshFile());
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        const Attempt later = SampleAttempt(2, 9);
        const Attempt earlier = SampleAttempt(2, 3);
        const Attempt sent = SampleAttempt(2, 1);
        QVERIFY(!store.value->RecordWaiting(later));
        QVERIFY(!store.value->Record(sent));
        QVERIFY(!store.value->RecordWaiting(earlier));
        QCOMPARE(store.value->WaitingIds().value, (QList<QUuid>{earlier.id, later.id}));
        QVERIFY(!store.value->MarkSent(earlier.id));
        QCOMPARE(store.value->WaitingIds().value, QList<QUuid>{later.id});
        QCOMPARE(store.value->AttemptById(earlier.id).value, earlier);
    }

    // A service name reaches the server its entry in libpq's service file names, whatever
    // characters the name holds.
    void aServiceNameReachesItsServer_data() {
        QTest::addColumn<QString>("service");
        QTest::addRow("plain") << "quiz";
        QTest::addRow("spaces, quotes and a backslash") << "room b12's \\ 'class'";
    }
    void aServiceNameReachesItsServer() {
        QFETCH(QString, service);
        REQUIRE_SERVER(fixture);
        const ResultsServer target = fixture.FreshDatabase();
        const QString serviceFile = fixture.dir.filePath("pg_service.conf");
        WriteBytes(serviceFile, QStringLiteral("[%1]\nhost=%2\nport=%3\ndbname=%4\nuser=%5\n")
                                    .arg(service, target.host)
                                    .arg(target.port)
                                    .arg(target.database, target.user)
                                    .toUtf8());
        qputenv("PGSERVICEFILE", QFile::encodeName(serviceFile));
        const auto unset = qScopeGuard([] { qunsetenv("PGSERVICEFILE"); });
        ResultsServer settings;
        settings.service = service;
        settings.host = "192.0.2.1"; // not used when a service is named
        auto store = SqlResultsStore::OpenServer(settings);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        QCOMPARE(store.value->Location(), QStringLiteral("of the service \"%1\"").arg(service));
        const Attempt attempt = SampleAttempt(2);
        QVERIFY(!store.value->Record(attempt));
        auto plain = StoreFixture::Connect({{}, target});
        QCOMPARE(plain->Value("SELECT id FROM attempts").toString(), StoredAttemptId(attempt.id));
    }

    // A file that exists but holds nothing yet (as another program may leave it), and one with the
    // version table alone, get the whole schema; an existing file keeps its mode.
    void emptyFilesGetTheSchema_data() {
        QTest::addColumn<QString>("setup");
        QTest::addRow("empty file") << QString();
        QTest::addRow("version 0") << "CREATE TABLE schema_version (version INTEGER NOT NULL);"
                                      "INSERT INTO schema_version VALUES (0)";
    }
    void emptyFilesGetTheSchema() {
        QFETCH(QString, setup);
        const QString path = fixture.FreshFile();
        WriteBytes(path, {});
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        {
            PlainConnection plain(path);
            for (const QString& statement : setup.split(';', Qt::SkipEmptyParts))
                QVERIFY(plain.Exec(statement));
        }
        auto store = SqlResultsStore::OpenFile(path);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        QVERIFY(!store.value->Record(SampleAttempt(3)));
        PlainConnection plain(path);
        QCOMPARE(plain.Value("SELECT version FROM schema_version").toInt(), LatestSchemaVersion());
        QCOMPARE(plain.Value("SELECT COUNT(*) FROM schema_version").toInt(), 1);
        QCOMPARE(ModeOf(path), mode_t(0640));
    }

    // A store of an older version is brought up to date step by step, its attempts kept; a step
    // that fails leaves the store as it was, the step's other statements undone.
    void olderStoresAreBroughtUpToDate_data() { AddEngineRows(); }
    void olderStoresAreBroughtUpToDate() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        const Attempt attempt = SampleAttempt(4);
        {
            auto store = StoreFixture::Open(place);
            QVERIFY2(store.ok(), qPrintable(store.failure->message));
            QVERIFY(!store.value->Record(attempt));
        }
        const QString location = QStringLiteral("test store");
        auto plain = StoreFixture::Connect(place);
        // Steps after the program's own.
        const int latest = LatestSchemaVersion();
        const SchemaStep broken{
            latest + 1, {"ALTER TABLE attempts ADD COLUMN room TEXT", "CREATE TABLE answers (x INTEGER)"}};
        std::optional<ResultsFailure> failure =
            MigrateSchema(plain->db, engine, location, SchemaSteps() + QList{broken});
        QVERIFY(failure);
        QCOMPARE(failure->kind, ResultsFailure::Kind::Failed);
        QVERIFY2(failure->message.startsWith("The results"), qPrintable(failure->message));
        QCOMPARE(plain->Value("SELECT version FROM schema_version").toInt(), latest);
        QVERIFY(!plain->Value("SELECT COUNT(room) FROM attempts").isValid());

        const SchemaStep second{latest + 1, {"ALTER TABLE attempts ADD COLUMN room TEXT"}};
        const SchemaStep third{latest + 2, {"UPDATE attempts SET room = 'B12'"}};
        const QList<SchemaStep> steps = SchemaSteps() + QList{second, third};
        failure = MigrateSchema(plain->db, engine, location, steps);
        QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
        QCOMPARE(plain->Value("SELECT version FROM schema_version").toInt(), latest + 2);
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM schema_version").toInt(), 1);
        QCOMPARE(plain->Value("SELECT room FROM attempts").toString(), QString("B12"));
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM answers").toInt(), 4);
        // Up to date: nothing runs again.
        QVERIFY(!MigrateSchema(plain->db, engine, location, steps));
        QCOMPARE(plain->Value("SELECT version FROM schema_version").toInt(), latest + 2);
    }

    // Recording keeps the item analysis' totals as the answers give them; a store of version 1
    // holds answers but no totals, and bringing it up to date fills them from its answers.
    void totalsFollowTheAnswers_data() { AddEngineRows(); }
    void totalsFollowTheAnswers() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        QList<ItemFigures> recorded;
        {
            auto store = StoreFixture::Open(place);
            QVERIFY2(store.ok(), qPrintable(store.failure->message));
            // Two versions sharing nothing; runs left unfinished, and one of a single answer
            // that has no rest score.
            for (int run = 0; run < 10; ++run) {
                Attempt attempt = SampleAttempt(run == 5 ? 1 : 6, 1 + run % 2);
                attempt.started = attempt.started.addSecs(run * 60);
                for (AnswerRecord& answer : attempt.answers) {
                    answer.right = (answer.position + run) % 3 != 0;
                    if (run % 4 == 3 && answer.position > 3)
                        answer.chosen.clear();
                }
                QVERIFY(!store.value->Record(attempt));
            }
            recorded = store.value->ItemAnalysis({}).value;
        }
        auto plain = StoreFixture::Connect(place);
        QCOMPARE(TotalsDifference(plain->db), QString());
        // Six items of each version, and the first item of the second under another number in the
        // run of a single answer.
        const int rows = plain->Value("SELECT COUNT(*) FROM item_totals").toInt();
        QCOMPARE(rows, 13);

        QVERIFY(plain->Exec("DROP TABLE item_totals"));
        QVERIFY(plain->Exec("UPDATE schema_version SET version = 1"));
        auto store = StoreFixture::Open(place);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        QCOMPARE(plain->Value("SELECT version FROM schema_version").toInt(), LatestSchemaVersion());
        QCOMPARE(plain->Value("SELECT COUNT(*) FROM item_totals").toInt(), rows);
        QCOMPARE(TotalsDifference(plain->db), QString());
        const QList<ItemFigures> migrated = store.value->ItemAnalysis({}).value;
        QCOMPARE(migrated.size(), recorded.size());
        for (qsizetype i = 0; i < migrated.size(); ++i) {
            QCOMPARE(migrated[i].itemHash, recorded[i].itemHash);
            QCOMPARE(migrated[i].itemNumber, recorded[i].itemNumber);
            QCOMPARE(migrated[i].presented, recorded[i].presented);
            QCOMPARE(migrated[i].notReached, recorded[i].notReached);
            QCOMPARE(migrated[i].rightChoice, recorded[i].rightChoice);
            QCOMPARE(migrated[i].discrimination.has_value(), recorded[i].discrimination.has_value());
            if (migrated[i].discrimination)
                QVERIFY(std::abs(*migrated[i].discrimination - *recorded[i].discrimination) < 1e-12);
        }
    }

    // A file of a newer version of the program is refused and not touched, byte for byte.
    void newerFilesAreLeftAlone() {
        const QString path = fixture.FreshFile();
        {
            auto store = SqlResultsStore::OpenFile(path);
            QVERIFY2(store.ok(), qPrintable(store.failure->message));
            QVERIFY(!store.value->Record(SampleAttempt(3)));
        }
        {
            PlainConnection plain(path);
            QVERIFY(plain.Exec(
                QStringLiteral("UPDATE schema_version SET version = %1").arg(LatestSchemaVersion() + 2)));
            // As a program might leave it: not in WAL mode, which opening it here must not change.
            QVERIFY(plain.Exec("PRAGMA journal_mode = DELETE"));
        }
        QVERIFY(!QFile::exists(path + "-wal"));
        const QByteArray bytes = ReadBytes(path);
        const auto store = SqlResultsStore::OpenFile(path);
        QVERIFY(!store.ok());
        QCOMPARE(store.failure->kind, ResultsFailure::Kind::NewerSchema);
        QCOMPARE(
            store.failure->message,
            QStringLiteral("The results file \"%1\" was written by a newer version of MC Veltrom (results "
                           "version %2); this version reads up to %3.")
                .arg(path)
                .arg(LatestSchemaVersion() + 2)
                .arg(LatestSchemaVersion()));
        QCOMPARE(ReadBytes(path), bytes);
    }

    // A new file is readable and writable by its owner alone, whatever the umask lets through, and
    // so are the journal files SQLite keeps beside it.
    void newFilesAreTheOwnersAlone_data() {
        QTest::addColumn<mode_t>("umask");
        QTest::addRow("umask 0") << mode_t(0);
        QTest::addRow("umask 022") << mode_t(022);
    }
    void newFilesAreTheOwnersAlone() {
        QFETCH(mode_t, umask);
        QTemporaryDir dir;
        const QString path = dir.filePath("results.sqlite");
        const mode_t previous = ::umask(umask);
        const auto restore = qScopeGuard([previous] { ::umask(previous); });
        auto store = SqlResultsStore::OpenFile(path);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        QVERIFY(!store.value->Record(SampleAttempt(2)));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        QVERIFY(files.contains("results.sqlite-wal"));
        for (const QString& file : files)
            QCOMPARE(ModeOf(dir.filePath(file)), mode_t(0600));
    }

    // A link is never followed and nothing but a plain file is opened.
    void linksAndFoldersAreRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("link to a results file") << "link";
        QTest::addRow("link to nothing") << "dangling";
        QTest::addRow("folder") << "folder";
    }
    void linksAndFoldersAreRefused() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath("target.sqlite");
        const QString path = dir.filePath("results.sqlite");
        if (kind == "link") {
            QVERIFY(SqlResultsStore::OpenFile(target).ok());
            QVERIFY(QFile::link(target, path));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QDir(dir.path()).mkdir("results.sqlite"));
        }
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        const QByteArray targetBytes = ReadBytes(target);
        const auto store = SqlResultsStore::OpenFile(path);
        QVERIFY(!store.ok());
        QCOMPARE(store.failure->kind, ResultsFailure::Kind::NotADatabase);
        QCOMPARE(store.failure->message,
                 QStringLiteral("The results file \"%1\" is a link or not a plain file; it is left alone.")
                     .arg(path));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        QCOMPARE(ReadBytes(target), targetBytes);
    }
};

QTEST_GUILESS_MAIN(tst_ResultsStore)
#include "tst_ResultsStore.moc"
