/*
 * Builds a throwaway PostgreSQL cluster for the tests and drives it through the programs in the
 * chosen bin folder. The constructor runs the steps in order: find the binaries, own the temporary
 * folder as `postgres` when root, pick a port, initdb, write the access rules, make the socket
 * folder, start the server and create Database. Any step that fails records its reason through
 * Fail and returns early, so `running` stays false. Start, Stop and Execute reuse the same folder
 * and port.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVersionNumber>
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A set VELTROM_POSTGRES_BIN wins outright: if it has no initdb the result is empty and no system
// folder is tried. Otherwise the highest numeric version folder with an initdb is chosen. For
// example, given "14" and "16", 16 is chosen, and a name that does not parse as a version is
// skipped.
QString FindBinFolder() {
    const QString chosen = qEnvironmentVariable("VELTROM_POSTGRES_BIN");
    if (!chosen.isEmpty())
        return QFile::exists(chosen + "/initdb") ? chosen : QString();
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QString best;
    QVersionNumber bestVersion;
    for (const QString& version : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber number = QVersionNumber::fromString(version);
        const QString bin = versions.filePath(version + "/bin");
        if (!number.isNull() && number > bestVersion && QFile::exists(bin + "/initdb")) {
            best = bin;
            bestVersion = number;
        }
    }
    return best;
}

// A port nobody listens on now, as the kernel hands it out.
int FreePort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return 0;
    // Binding to port 0 lets the kernel pick a free port, which getsockname then reports. The
    // result is 0 if the socket, bind or lookup fails.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// PostgreSQL refuses to run as root: root hands the cluster to the `postgres` user.
const passwd* ClusterOwner() {
    return ::geteuid() == 0 ? ::getpwnam("postgres") : nullptr;
}

// Returns at most the last 2000 bytes of the log, and empty when the log cannot be read.
QString Tail(const QString& path) {
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = log.readAll();
    return QString::fromLocal8Bit(text.right(2000));
}
} // namespace

// When Installed is false, the constructor returns with no failure text, so a test can skip rather
// than fail.
PostgresServer::PostgresServer()
    : binFolder(FindBinFolder()), folder(QDir::tempPath() + "/veltrom-pg-XXXXXX") {
    if (!Installed())
        return;
    if (!folder.isValid()) {
        Fail(QStringLiteral("no temporary folder: %1").arg(folder.errorString()));
        return;
    }
    if (::geteuid() == 0) {
        const passwd* owner = ClusterOwner();
        if (!owner) {
            Fail(QStringLiteral("running as root, and there is no `postgres` user to own the cluster"));
            return;
        }
        // initdb runs as `postgres` and must be able to create the data folder inside this folder.
        if (::chown(QFile::encodeName(folder.path()).constData(), owner->pw_uid, owner->pw_gid) != 0) {
            Fail(QStringLiteral("cannot hand the folder to `postgres`"));
            return;
        }
    }
    // The port is picked once and kept, so a later Start comes back on the same port.
    port = FreePort();
    if (!Run(QStringLiteral("initdb"),
             {QStringLiteral("--pgdata=") + folder.filePath("data"),
              QStringLiteral("--username=") + Superuser, QStringLiteral("--auth=trust"),
              QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")}))
        return;
    // Everyone is trusted but the password user, who gives a password over TCP.
    const QString rules = QStringLiteral("local all all trust\n"
                                         "host all %1 127.0.0.1/32 scram-sha-256\n"
                                         "host all all 127.0.0.1/32 trust\n")
                              .arg(PasswordUser);
    // pg_hba.conf is read top down and the first matching line applies, so the PasswordUser line
    // must come before the catch-all trust line.
    QFile hba(folder.filePath("data/pg_hba.conf"));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(rules.toUtf8()) < 0) {
        Fail(QStringLiteral("cannot write pg_hba.conf"));
        return;
    }
    hba.close();
    // The server's Unix socket goes here, through the -k option in Start. When root, the folder is
    // handed to `postgres` so the server can create the socket.
    if (!QDir(folder.path()).mkdir("socket")) {
        Fail(QStringLiteral("cannot make the socket folder"));
        return;
    }
    const passwd* owner = ClusterOwner();
    if (owner && ::chown(QFile::encodeName(folder.filePath("socket")).constData(), owner->pw_uid,
                         owner->pw_gid) != 0) {
        Fail(QStringLiteral("cannot hand the socket folder to `postgres`"));
        return;
    }
    // The server connects to the built-in `postgres` database because Database does not exist yet.
    // If the creation fails, the server is stopped so that `running` ends false.
    if (Start() &&
        !Execute({QStringLiteral("CREATE DATABASE %1").arg(Database)}, QStringLiteral("postgres"))) {
        Stop();
        Fail(QStringLiteral("cannot create the database"));
    }
}

PostgresServer::~PostgresServer() {
    if (running)
        Stop();
}

// Returns false so that callers can write `return Fail(...)`.
bool PostgresServer::Fail(const QString& what) {
    failure = what;
    return false;
}

bool PostgresServer::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (const passwd* owner = ClusterOwner()) {
        const uid_t uid = owner->pw_uid;
        const gid_t gid = owner->pw_gid;
        // In the child, supplementary groups are dropped, then the group is set before the user,
        // since after giving up root the group could no longer change. Exit code 126 makes Run
        // report a failed run.
        process.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
                ::setresuid(uid, uid, uid) != 0)
                ::_exit(126);
        });
    }
    process.start(binFolder + QLatin1Char('/') + program, arguments);
    // Allows 30 s to start and 120 s to finish.
    if (!process.waitForStarted(30000) || !process.waitForFinished(120000))
        return Fail(QStringLiteral("%1 did not run: %2").arg(program, process.errorString()));
    // Stdout and stderr are merged, so the text holds the program's own output followed by the end
    // of the server log.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return Fail(QStringLiteral("%1 failed (exit code %2): %3\n%4")
                        .arg(program)
                        .arg(process.exitCode())
                        .arg(QString::fromLocal8Bit(process.readAll()), Tail(folder.filePath("server.log"))));
    return true;
}

ResultsServer PostgresServer::Settings(const QString& database, const QString& user) const {
    ResultsServer server;
    server.enabled = true;
    server.host = QStringLiteral("127.0.0.1");
    server.port = port;
    server.database = database;
    server.user = user;
    return server;
}

bool PostgresServer::Start() {
    const QString options = QStringLiteral("-k %1 -p %2 -c listen_addresses=127.0.0.1 -c fsync=off"
                                           " -c full_page_writes=off -c synchronous_commit=off")
                                .arg(folder.filePath("socket"))
                                .arg(port);
    // --wait makes pg_ctl return only once the server accepts connections, so `running` means
    // usable.
    running = Run(QStringLiteral("pg_ctl"),
                  {QStringLiteral("start"), QStringLiteral("--wait"), QStringLiteral("--timeout=60"),
                   QStringLiteral("--silent"), QStringLiteral("--pgdata=") + folder.filePath("data"),
                   QStringLiteral("--log=") + folder.filePath("server.log"),
                   QStringLiteral("--options=") + options});
    return running;
}

bool PostgresServer::Stop() {
    const bool stopped =
        Run(QStringLiteral("pg_ctl"),
            {QStringLiteral("stop"), QStringLiteral("--wait"), QStringLiteral("--silent"),
             QStringLiteral("--mode=fast"), QStringLiteral("--pgdata=") + folder.filePath("data")});
    // A failed stop leaves `running` true, so the destructor tries again. A successful stop, or an
    // already stopped server, leaves it false.
    running = running && !stopped;
    return stopped;
}

bool PostgresServer::Execute(const QStringList& statements, const QString& database) {
    // The UUID keeps each call's connection name distinct in Qt's global connection registry.
    const QString name =
        QStringLiteral("postgres-fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool done = true;
    {
        // The inner scope destroys the database handle and its queries before removeDatabase, so
        // the connection is no longer in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setDatabaseName(database);
        db.setUserName(Superuser);
        done = db.open();
        if (!done)
            qWarning("cannot reach the test server: %s", qPrintable(db.lastError().text()));
        for (const QString& statement : statements) {
            if (!done)
                break;
            QSqlQuery query(db);
            done = query.exec(statement);
            if (!done)
                qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        }
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

bool PostgresServer::AddPasswordUser(const QString& password) {
    QString quoted = password;
    // Quotes are doubled to fit inside the SQL string literal, so the password "it's" is stored as
    // 'it''s'. The role name is inserted as it stands.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return Execute({QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(PasswordUser, quoted),
                    QStringLiteral("GRANT ALL ON SCHEMA public TO %1").arg(PasswordUser),
                    QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA public TO %1").arg(PasswordUser)});
}
