#include "SqlFailures.h"

#include "ResultsSchema.h"

#include <algorithm>
#include <iterator>

using Kind = ResultsFailure::Kind;

namespace {
// SQLite's primary result codes that say something about the file.
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, CantOpen = 14, NotADb = 26 };

Kind SqliteKind(const QSqlError& error) {
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric)
        return Kind::Failed;
    switch (code) {
    case Busy:
    case Locked:
        return Kind::Locked;
    case ReadOnly:
    case CantOpen: // the journal beside the file cannot be made: its folder is read-only
        return Kind::ReadOnly;
    case Corrupt:
        return Kind::Damaged;
    case NotADb:
        return Kind::NotADatabase;
    default:
        return Kind::Failed;
    }
}

// What libpq says when no server answers at the address, or the connection broke.
constexpr const char* ConnectionLost[] = {"Connection refused",
                                          "timeout expired",
                                          "could not translate host name",
                                          "No route to host",
                                          "Network is unreachable",
                                          "server closed the connection",
                                          "no connection to the server",
                                          "could not connect",
                                          "Connection timed out",
                                          "No such file or directory"};

Kind PostgresKind(const QSqlError& error) {
    const QString state = error.nativeErrorCode();
    // An error without SQLSTATE comes from libpq itself: the server answered the login with a
    // refusal (FATAL) or asked for a password that libpq did not have; or the connection could not
    // be made or was lost. Anything else (a service name missing from the service file, say) is
    // told as libpq tells it.
    if (state.isEmpty()) {
        const QString text = error.databaseText();
        if (text.contains(QLatin1String("FATAL")) || text.contains(QLatin1String("fe_sendauth")))
            return Kind::Refused;
        const bool lost =
            std::any_of(std::begin(ConnectionLost), std::end(ConnectionLost),
                        [&text](const char* sign) { return text.contains(QLatin1String(sign)); });
        return lost ? Kind::Unreachable : Kind::Failed;
    }
    if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")))
        return Kind::Unreachable; // connection exceptions, the server shutting down
    if (state.startsWith(QLatin1String("28")) || state == QLatin1String("42501") ||
        state == QLatin1String("3D000"))
        return Kind::Refused; // the login, a privilege or the database itself
    if (state == QLatin1String("25006"))
        return Kind::ReadOnly; // a read-only transaction, as on a standby
    return Kind::Failed;
}

QString Sentence(Kind kind, const QString& place, const QString& detail) {
    switch (kind) {
    case Kind::Unreachable:
        return QStringLiteral("%1 does not answer.").arg(place);
    case Kind::Refused:
        return QStringLiteral("%1 refused the connection: %2").arg(place, detail);
    case Kind::NotADatabase:
        return QStringLiteral("%1 is not a database.").arg(place);
    case Kind::Damaged:
        return QStringLiteral("%1 is damaged.").arg(place);
    case Kind::NewerSchema:
        return QStringLiteral("%1 was written by a newer version of MC Veltrom (results version %2); "
                              "this version reads up to %3.")
            .arg(place, detail)
            .arg(LatestSchemaVersion());
    case Kind::ReadOnly:
        return QStringLiteral("%1 cannot be written.").arg(place);
    case Kind::Locked:
        return QStringLiteral("%1 is locked by another program.").arg(place);
    case Kind::Failed:
        break;
    }
    return QStringLiteral("%1 reported an error: %2").arg(place, detail);
}
} // namespace

QString ResultsPlace(ResultsEngine engine, const QString& location) {
    return engine == ResultsEngine::SQLite ? QStringLiteral("The results file \"%1\"").arg(location)
                                           : QStringLiteral("The results server %1").arg(location);
}

ResultsFailure MakeFailure(Kind kind, ResultsEngine engine, const QString& location, const QString& detail) {
    return {kind, Sentence(kind, ResultsPlace(engine, location), detail.trimmed())};
}

ResultsFailure FailureOf(const QSqlError& error, ResultsEngine engine, const QString& location) {
    const Kind kind = engine == ResultsEngine::SQLite ? SqliteKind(error) : PostgresKind(error);
    const QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    return MakeFailure(kind, engine, location, detail.simplified());
}
