#pragma once
// A private PostgreSQL server for the tests: a fresh cluster in a temporary folder that listens on
// 127.0.0.1 at a free port (and on a socket in a folder of its own), stopped and removed at the
// end. Run as root, the cluster belongs to the `postgres` user and its programs run as that user.
//
// The superuser logs in without a password. PasswordUser is the one role that must give its
// password (scram-sha-256) over TCP, to show that a store finds it where libpq looks.
//
//     PostgresServer server;
//     if (!server.Installed()) QSKIP(...);
//     QVERIFY2(server.Running(), qPrintable(server.Failure()));

#include "ResultsSettings.h"

#include <QString>
#include <QTemporaryDir>

class PostgresServer {
public:
    static constexpr char Superuser[] = "veltrom";
    static constexpr char Database[] = "results";
    static constexpr char PasswordUser[] = "teacher";

    // Makes the cluster, starts it and creates Database.
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // Whether PostgreSQL's programs are here (under /usr/lib/postgresql/<version>/bin, the highest
    // version, or in the folder VELTROM_POSTGRES_BIN names).
    bool Installed() const { return !binFolder.isEmpty(); }
    // test.sh sets VELTROM_REQUIRE_POSTGRES: there a missing PostgreSQL fails the tests instead of
    // skipping them, since it installs PostgreSQL itself.
    static bool Required() { return qEnvironmentVariableIsSet("VELTROM_REQUIRE_POSTGRES"); }
    bool Running() const { return running; }
    // Why the server is not running, with the end of its log.
    QString Failure() const { return failure; }

    int Port() const { return port; }
    // The settings that reach Database (or another) as the superuser (or another user) over TCP.
    ResultsServer Settings(const QString& database = Database, const QString& user = Superuser) const;

    // Stops and starts the server again at the same port: a server that is down for a while.
    bool Stop();
    bool Start();

    // Runs the statements one by one as the superuser; false (with a warning) at the first that fails.
    bool Execute(const QStringList& statements, const QString& database = Database);
    // Creates PasswordUser with the password, allowed to work in Database.
    bool AddPasswordUser(const QString& password);

private:
    bool Run(const QString& program, const QStringList& arguments);
    bool Fail(const QString& what);

    QString binFolder;
    QTemporaryDir folder;
    int port = 0;
    bool running = false;
    QString failure;
};
