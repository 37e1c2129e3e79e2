// What goes wrong with a results file or server is told by kind and place, and no attempt is lost
// on the way: the recorder keeps what the file cannot take in memory and what the server cannot
// take waiting in the file, and both land once the fault is gone. A killed writer leaves whole
// attempts only.
#include "FileFixtures.h"
#include "ResultsRecorder.h"
#include "ResultsSchema.h"
#include "SampleAttempts.h"
#include "StoreFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <functional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using Kind = ResultsFailure::Kind;

// The order matters: AboutTheServer treats ServerDown and everything after it as a server fault,
// so new file faults must go before ServerDown.
enum class Fault {
    TextFile,
    OtherProgramsDatabase,
    Damaged,
    NewerSchema,
    ReadOnlyFile,
    ReadOnlyFolder,
    Locked,
    ServerDown,
    NoPassword,
    WrongPassword,
    UnknownService,
};

// Used as both the user id and the group id when leaving root.
constexpr uid_t Nobody = 65534;
// Kept short so the Locked fault fails quickly rather than waiting long on the lock.
constexpr int ShortBusyTimeoutMs = 200;
// The space and the single quotes check quoting in the SQL role statement and in the password
// file.
constexpr char Password[] = "s3cret 'quoted'";

// Root writes anywhere: a row about permissions runs as an ordinary user (effective ids only, so
// root comes back at the end).
class OrdinaryUser {
public:
    // Acts only under root; the group changes first because once the user id is no longer root the
    // group could not be changed.
    OrdinaryUser() {
        if (::geteuid() != 0)
            return;
        changed = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
        failed = !changed;
    }
    // Also runs after a failed change, since the group may already have changed; the user id comes
    // back first, because only root may then restore the group.
    ~OrdinaryUser() {
        if (changed || failed) {
            ::seteuid(0);
            ::setegid(0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    // Lets the caller skip the row when root could not become the ordinary user.
    bool failed = false;

private:
    bool changed = false;
};

// What a test of one fault sets up: where the recorder writes, and how the fault goes away.
struct Scenario {
    QString file;
    // Left at its defaults for file faults; Prepare checks its enabled flag to choose how the
    // place is named.
    ResultsServer server; // set for the server's faults
    // Returns whether the fault could be taken away.
    std::function<bool()> repair;
    QString place; // the file or the server's location, as messages name it
};

void WritePasswordFile(const QString& path, int port, const QString& password) {
    QString escaped = password;
    // Backslashes are escaped before colons, so the backslashes added for colons are not doubled
    // again.
    escaped.replace('\\', "\\\\").replace(':', "\\:");
    WriteBytes(path, QStringLiteral("127.0.0.1:%1:%2:%3:%4\n")
                         .arg(port)
                         .arg(PostgresServer::Database, PostgresServer::PasswordUser, escaped)
                         .toUtf8());
    // Readable by the owner only, since libpq ignores a password file that others can read.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// A results file with attempts, closed, so everything is in the file itself.
bool WriteResultsFile(const QString& path, int attempts) {
    // The store goes out of scope when the function returns, which closes it; Record returns a
    // value only on failure, which stops the loop.
    auto store = SqlResultsStore::OpenFile(path);
    if (!store.ok())
        return false;
    for (int index = 0; index < attempts; ++index)
        if (store.value->Record(SampleAttempt(50, index)))
            return false;
    return true;
}

// Overwrites the middle of every page but the first (which holds the list of tables).
void DamagePages(const QString& path) {
    // Pages are taken to be 4096 bytes; from the second page on, 2048 bytes starting 8 bytes into
    // each whole page become 0xa5, and a partial last page is left alone.
    constexpr int PageSize = 4096;
    QByteArray bytes = ReadBytes(path);
    for (qsizetype page = PageSize; page + PageSize <= bytes.size(); page += PageSize)
        bytes.replace(page + 8, PageSize / 2, QByteArray(PageSize / 2, char(0xa5)));
    WriteBytes(path, bytes);
}
} // namespace

Q_DECLARE_METATYPE(Fault)

class tst_ResultsFaults : public QObject {
    Q_OBJECT

    StoreFixture fixture;
    QString passwordFile;
    QString serviceFile;

    // Sets up the fault in `dir`; the plain connection holds the lock of the Locked fault.
    Scenario Prepare(Fault fault, const QString& dir, std::unique_ptr<PlainConnection>& holder) {
        Scenario scenario;
        // Every scenario records into this file; server faults replace the place further down.
        scenario.file = dir + "/results.sqlite";
        scenario.place = scenario.file;
        const QString file = scenario.file;
        // Removing the file lets the recorder make a new results file in its place.
        const auto removeFile = [file] { return QFile::remove(file); };
        switch (fault) {
        case Fault::TextFile:
            // The text is repeated so the file is not empty: SQLite takes an empty file as a new
            // database.
            WriteBytes(file, QByteArray("Not results at all.\n").repeated(300));
            scenario.repair = removeFile;
            break;
        case Fault::OtherProgramsDatabase: {
            // Makes a real SQLite file whose only table is foreign; the connection closes at the
            // end of this block.
            PlainConnection other(file);
            other.Exec("CREATE TABLE contacts (name TEXT)");
            scenario.repair = removeFile;
            break;
        }
        case Fault::Damaged:
            // Thirty attempts make the file span several pages, so there is something to damage.
            WriteResultsFile(file, 30);
            DamagePages(file);
            scenario.repair = removeFile;
            break;
        case Fault::NewerSchema: {
            WriteResultsFile(file, 1);
            // One version past the newest this build reads; the repair sets it back.
            PlainConnection(file).Exec(
                QStringLiteral("UPDATE schema_version SET version = %1").arg(LatestSchemaVersion() + 1));
            scenario.repair = [file] {
                return PlainConnection(file).Exec(
                    QStringLiteral("UPDATE schema_version SET version = %1").arg(LatestSchemaVersion()));
            };
            break;
        }
        case Fault::ReadOnlyFile:
            WriteResultsFile(file, 1);
            QFile::setPermissions(file, QFile::ReadOwner);
            // SQLite gives the journal files beside it the file's mode: the owner mends all three.
            scenario.repair = [file] {
                bool mended = true;
                for (const QString& name : {file, file + "-wal", file + "-shm"})
                    mended = mended && (!QFile::exists(name) ||
                                        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
                return mended;
            };
            break;
        case Fault::ReadOnlyFolder: {
            // The folder can still be entered and listed but not written, so the missing results
            // file cannot be created.
            const QFile::Permissions enterable = QFile::ReadOwner | QFile::ExeOwner;
            QFile::setPermissions(dir, enterable);
            scenario.repair = [dir, enterable] {
                return QFile::setPermissions(dir, enterable | QFile::WriteOwner);
            };
            break;
        }
        case Fault::Locked:
            WriteResultsFile(file, 1);
            // The caller owns the connection, so the exclusive transaction stays open through the
            // test; the repair captures it by reference and commits.
            holder = std::make_unique<PlainConnection>(file);
            holder->Exec("BEGIN EXCLUSIVE");
            scenario.repair = [&holder] { return holder->Exec("COMMIT"); };
            break;
        case Fault::ServerDown:
            scenario.server = fixture.server.Settings();
            // The server stays down until the repair starts it again.
            fixture.server.Stop();
            scenario.repair = [this] { return fixture.server.Start(); };
            break;
        case Fault::NoPassword:
        case Fault::WrongPassword:
            // For NoPassword the test has already removed the password file, so nothing is
            // supplied; WrongPassword writes a false one.
            scenario.server = fixture.server.Settings(PostgresServer::Database, PostgresServer::PasswordUser);
            if (fault == Fault::WrongPassword)
                WritePasswordFile(passwordFile, fixture.server.Port(), "not the password");
            scenario.repair = [this] {
                WritePasswordFile(passwordFile, fixture.server.Port(), Password);
                return true;
            };
            break;
        case Fault::UnknownService:
            // Only a service name is given; the test's service file defines "another" but not
            // "quiz" until the repair writes it.
            scenario.server.enabled = true;
            scenario.server.service = "quiz";
            scenario.repair = [this] {
                const ResultsServer target = fixture.server.Settings();
                WriteBytes(serviceFile, QStringLiteral("[quiz]\nhost=%1\nport=%2\ndbname=%3\nuser=%4\n")
                                            .arg(target.host)
                                            .arg(target.port)
                                            .arg(target.database, target.user)
                                            .toUtf8());
                return true;
            };
            break;
        }
        // Server faults are named by host and port, or by service when one is set.
        if (scenario.server.enabled)
            scenario.place = scenario.server.service.isEmpty()
                                 ? QStringLiteral("127.0.0.1:%1/results").arg(fixture.server.Port())
                                 : QStringLiteral("of the service \"%1\"").arg(scenario.server.service);
        return scenario;
    }

    static bool AboutTheServer(Fault fault) { return fault >= Fault::ServerDown; }
    static bool AboutPermissions(Fault fault) {
        return fault == Fault::ReadOnlyFile || fault == Fault::ReadOnlyFolder;
    }

private slots:
    void initTestCase() {
        passwordFile = fixture.dir.filePath("pgpass");
        // Both variables point libpq at files in the fixture folder, so files of the person
        // running the tests are never read.
        qputenv("PGPASSFILE", QFile::encodeName(passwordFile));
        serviceFile = fixture.dir.filePath("pg_service.conf");
        qputenv("PGSERVICEFILE", QFile::encodeName(serviceFile));
        if (fixture.server.Running())
            QVERIFY(fixture.server.Execute(
                {QStringLiteral("CREATE ROLE %1 LOGIN SUPERUSER PASSWORD '%2'")
                     .arg(PostgresServer::PasswordUser, QString(Password).replace("'", "''"))}));
    }

    void faultsAreToldAndNothingIsLost_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("message"); // %1: the place
        const QString file = "The results file \"%1\"";
        QTest::addRow("not a database")
            << Fault::TextFile << Kind::NotADatabase << file + " is not a database.";
        QTest::addRow("another program's database") << Fault::OtherProgramsDatabase << Kind::NotADatabase
                                                    << file + " is another program's database, not results.";
        QTest::addRow("damaged") << Fault::Damaged << Kind::Damaged << file + " is damaged.";
        QTest::addRow("newer schema")
            << Fault::NewerSchema << Kind::NewerSchema
            << file + QStringLiteral(" was written by a newer version of MC Veltrom (results "
                                     "version %1); this version reads up to %2.")
                          .arg(LatestSchemaVersion() + 1)
                          .arg(LatestSchemaVersion());
        QTest::addRow("read-only file")
            << Fault::ReadOnlyFile << Kind::ReadOnly << file + " cannot be written.";
        QTest::addRow("read-only folder, new file")
            << Fault::ReadOnlyFolder << Kind::ReadOnly << file + " cannot be written.";
        QTest::addRow("locked") << Fault::Locked << Kind::Locked << file + " is locked by another program.";
        const QString server = "The results server %1";
        QTest::addRow("server down") << Fault::ServerDown << Kind::Unreachable
                                     << server + " does not answer.";
        QTest::addRow("no password") << Fault::NoPassword << Kind::Refused
                                     << server + " refused the connection: *no password supplied";
        QTest::addRow("wrong password")
            << Fault::WrongPassword << Kind::Refused
            << server + " refused the connection: *password authentication failed*";
        QTest::addRow("service unknown")
            << Fault::UnknownService << Kind::Failed
            << server + " reported an error: *definition of service \"quiz\" not found*";
    }
    void faultsAreToldAndNothingIsLost() {
        QFETCH(Fault, fault);
        QFETCH(Kind, kind);
        QFETCH(QString, message);
        if (AboutTheServer(fault))
            REQUIRE_SERVER(fixture);
        QTemporaryDir dir;
        // Each row starts with no password file and a service file without "quiz", whatever an
        // earlier row left behind.
        QFile::remove(passwordFile);
        WriteBytes(serviceFile, "[another]\nhost=192.0.2.1\n");
        if (AboutPermissions(fault) && ::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(dir.path()).constData(), Nobody, Nobody) == 0);
        std::optional<OrdinaryUser> user;
        // Outside root emplace changes nothing and failed stays false, so the row runs as the
        // current user.
        if (AboutPermissions(fault) && user.emplace().failed)
            QSKIP("running as root without the right to become another user: root writes anywhere");
        std::unique_ptr<PlainConnection> holder;
        const Scenario scenario = Prepare(fault, dir.path(), holder);
        QVERIFY(scenario.repair);
        // Read before the recorder runs, for the untouched check below.
        const QByteArray bytesBefore = ReadBytes(scenario.file);
        const bool server = AboutTheServer(fault);

        // Server rows get an opener for the scenario's server; file rows pass none.
        ResultsRecorder recorder(scenario.file,
                                 server ? ResultsRecorder::OpenerFor(scenario.server) : nullptr,
                                 ShortBusyTimeoutMs);
        const Attempt first = SampleAttempt(3, 1);
        const Attempt second = SampleAttempt(2, 2);
        for (const Attempt& attempt : {first, second}) {
            const RecorderReport report = recorder.Record(attempt);
            // With a server fault the file works, so attempts wait in the file; with a file fault
            // they are held in memory.
            const std::optional<ResultsFailure> failure = server ? report.serverFailure : report.fileFailure;
            QVERIFY(failure);
            QCOMPARE(failure->kind, kind);
            const QString expected = message.arg(scenario.place);
            if (expected.contains('*'))
                QVERIFY2(QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                                expected, QRegularExpression::UnanchoredWildcardConversion))
                             .match(failure->message)
                             .hasMatch(),
                         qPrintable(failure->message));
            else
                QCOMPARE(failure->message, expected);
            // Counts add up: one attempt kept after the first record, two after the second.
            const int kept = attempt == first ? 1 : 2;
            QCOMPARE(report.held, server ? 0 : kept);
            QCOMPARE(report.waiting, server ? kept : 0);
        }
        // Nothing written to what must be left alone.
        if (kind == Kind::NotADatabase || kind == Kind::Damaged || kind == Kind::NewerSchema)
            QCOMPARE(ReadBytes(scenario.file), bytesBefore);

        QVERIFY(scenario.repair());
        const RecorderReport report = recorder.Retry();
        // Shows whichever failure is set, the file's before the server's.
        QVERIFY2(
            report.ok(),
            qPrintable(report.fileFailure.value_or(report.serverFailure.value_or(ResultsFailure())).message));
        QCOMPARE(report.held, 0);
        QCOMPARE(report.waiting, 0);
        auto landed =
            server ? SqlResultsStore::OpenServer(scenario.server) : SqlResultsStore::OpenFile(scenario.file);
        QVERIFY2(landed.ok(), qPrintable(landed.failure->message));
        for (const Attempt& attempt : {first, second})
            QCOMPARE(landed.value->AttemptById(attempt.id).value, attempt);
    }

    // Attempts recorded while the file is locked and the server comes and goes or takes no writes, in seeded
    // random order, against a model of where each attempt must be: in memory, waiting in the file or on the
    // server. Once both faults are gone, every attempt is on the server once and in the file.
    void randomSequencesLoseNothing() {
        REQUIRE_SERVER(fixture);
        const ResultsServer server = fixture.FreshDatabase();
        ResultsServer downServer = server;
        // Connections to this port fail, which plays a server that is down.
        downServer.port = 1; // nothing listens there
        const QString file = fixture.FreshFile();
        // The file is created before the recorder so the test can lock it.
        QVERIFY(SqlResultsStore::OpenFile(file).ok());
        bool serverUp = true;
        ResultsRecorder recorder(
            file, [&] { return ResultsRecorder::OpenerFor(serverUp ? server : downServer)(); }, 50);
        std::unique_ptr<PlainConnection> lock;
        bool serverReadOnly = false;
        enum Step { Record, Retry, SendWaiting, ToggleLock, ToggleServer, ToggleServerReadOnly };
        // The model: held counts attempts in memory, waiting those in the file but not yet on the
        // server.
        int held = 0;
        int waiting = 0;
        QList<Attempt> recorded;
        // VELTROM_SEED replays a run; the `where` text names seed and step on failure.
        const quint32 seed = qEnvironmentVariableIsSet("VELTROM_SEED")
                                 ? qEnvironmentVariableIntValue("VELTROM_SEED")
                                 : 20261213;
        QRandomGenerator random(seed);
        for (int index = 0; index < 80; ++index) {
            const auto step = Step(random.bounded(6));
            const QByteArray where =
                QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(index).arg(step).toUtf8();
            if (step == ToggleLock) {
                if (lock) {
                    QVERIFY(lock->Exec("COMMIT"));
                    lock.reset();
                } else {
                    lock = std::make_unique<PlainConnection>(file);
                    QVERIFY(lock->Exec("BEGIN EXCLUSIVE"));
                }
                continue;
            }
            if (step == ToggleServer) {
                serverUp = !serverUp;
                continue;
            }
            if (step == ToggleServerReadOnly) {
                serverReadOnly = !serverReadOnly;
                // Sessions begun from now on may read only, as on a standby server.
                QVERIFY(fixture.server.Execute(
                    {QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = %2")
                         .arg(server.database, serverReadOnly ? "on" : "off")},
                    "postgres"));
                continue;
            }
            std::optional<Kind> fileFailure;
            std::optional<Kind> serverFailure;
            RecorderReport report;
            if (step == Record) {
                recorded.append(SampleAttempt(3, index));
                report = recorder.Record(recorded.last());
                ++held;
            } else {
                report = step == Retry ? recorder.Retry() : recorder.SendWaiting();
            }
            // Record and Retry try to move held attempts into the file, SendWaiting does not;
            // under the lock they stay held, otherwise they all join the waiting ones.
            if (step != SendWaiting && held > 0) {
                if (lock) {
                    fileFailure = Kind::Locked;
                } else {
                    waiting += held;
                    held = 0;
                }
            }
            // Sending starts only when the file step did not fail: down gives Unreachable,
            // read-only gives ReadOnly, and a lock with the server up is reported as a file
            // failure while the count stays.
            if (!fileFailure && waiting > 0) {
                if (!serverUp)
                    serverFailure = Kind::Unreachable;
                else if (serverReadOnly)
                    serverFailure = Kind::ReadOnly;
                else if (lock)
                    fileFailure = Kind::Locked; // the server has the first one; the file cannot mark it
                else
                    waiting = 0;
            }
            QVERIFY2(report.fileFailure.has_value() == fileFailure.has_value(), where);
            QVERIFY2(!fileFailure || report.fileFailure->kind == *fileFailure, where);
            QVERIFY2(report.serverFailure.has_value() == serverFailure.has_value(), where);
            QVERIFY2(!serverFailure || report.serverFailure->kind == *serverFailure, where);
            QVERIFY2(report.held == held, where);
            QVERIFY2(report.waiting == waiting, where);
        }
        // Both faults are removed so the final Retry can move everything.
        if (lock)
            QVERIFY(lock->Exec("COMMIT"));
        lock.reset();
        serverUp = true;
        QVERIFY(fixture.server.Execute(
            {QStringLiteral("ALTER DATABASE %1 SET default_transaction_read_only = off")
                 .arg(server.database)},
            "postgres"));
        const RecorderReport report = recorder.Retry();
        QVERIFY(report.ok());
        QCOMPARE(report.held, 0);
        QCOMPARE(report.waiting, 0);
        auto onServer = SqlResultsStore::OpenServer(server);
        auto inFile = SqlResultsStore::OpenFile(file);
        QVERIFY(onServer.ok() && inFile.ok());
        // Equal counts show that an attempt sent while the file could not mark it was not stored
        // twice.
        QCOMPARE(onServer.value->CountAttempts({}).value, recorded.size());
        QCOMPARE(inFile.value->CountAttempts({}).value, recorded.size());
        for (const Attempt& attempt : recorded) {
            QCOMPARE(onServer.value->AttemptById(attempt.id).value, attempt);
            QCOMPARE(inFile.value->AttemptById(attempt.id).value, attempt);
        }
    }

    // A writer killed at random moments, mostly in the middle of an attempt of 50 answers: every
    // attempt it got to store is there with all its answers, and no other trace is left.
    void aKilledWriterLeavesWholeAttempts_data() { AddEngineRows(); }
    void aKilledWriterLeavesWholeAttempts() {
        QFETCH(ResultsEngine, engine);
        REQUIRE_SERVER_FOR(engine, fixture);
        constexpr int Answers = 50;
        constexpr int Kills = 8;
        const StoreFixture::Place place = fixture.FreshPlace(engine);
        QStringList arguments = StoreFixture::WriterArguments(place);
        // 100000 attempts, so a writer is always killed before it finishes.
        arguments << "100000" << QString::number(Answers);
        QRandomGenerator random(20261213);
        QStringList stored;
        for (int kill = 0; kill < Kills; ++kill) {
            QProcess writer;
            writer.start(RESULTS_WRITER, arguments);
            QVERIFY2(writer.waitForStarted(30000), qPrintable(writer.errorString()));
            // Waits for one to four more printed ids, since bounded(4) gives 0 to 3.
            const int storedBefore = stored.size() + 1 + random.bounded(4);
            while (stored.size() < storedBefore) {
                if (!writer.canReadLine())
                    QVERIFY2(writer.waitForReadyRead(30000), writer.readAllStandardError().constData());
                while (writer.canReadLine())
                    stored.append(QString::fromLatin1(writer.readLine()).trimmed());
            }
            // A further random pause of up to 4 ms lets the kill fall anywhere, often in the
            // middle of an attempt.
            QThread::usleep(random.bounded(4000));
            ::kill(writer.processId(), SIGKILL);
            QVERIFY(writer.waitForFinished(30000));
            // Ids already printed before the kill are still collected.
            while (writer.canReadLine())
                stored.append(QString::fromLatin1(writer.readLine()).trimmed());
        }
        auto plain = StoreFixture::Connect(place);
        // Every stored attempt must have all 50 answers, the same as Answers.
        QCOMPARE(plain
                     ->Value("SELECT COUNT(*) FROM attempts a WHERE (SELECT COUNT(*) FROM answers"
                             " WHERE attempt_id = a.id) <> 50")
                     .toInt(),
                 0);
        // No answer may be left without its attempt.
        QCOMPARE(
            plain->Value("SELECT COUNT(*) FROM answers WHERE attempt_id NOT IN (SELECT id FROM attempts)")
                .toInt(),
            0);
        const int count = plain->Value("SELECT COUNT(*) FROM attempts").toInt();
        // More may be stored than printed: an attempt can be committed before its id is printed.
        QVERIFY2(count >= stored.size(),
                 qPrintable(QString("%1 stored, %2 printed").arg(count).arg(stored.size())));
        for (const QString& id : stored)
            QCOMPARE(
                plain->Value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE attempt_id = '%1'").arg(id))
                    .toInt(),
                Answers);
        auto store = StoreFixture::Open(place);
        QVERIFY2(store.ok(), qPrintable(store.failure->message));
        // After the kills the store must still open and take a new attempt.
        QVERIFY(!store.value->Record(SampleAttempt(Answers)));
    }
};

QTEST_GUILESS_MAIN(tst_ResultsFaults)
#include "tst_ResultsFaults.moc"
