// mcvtool results: the stored attempts and the item analysis of a results file or server.

#include "Commands.h"
#include "ToolStreams.h"
#include "WholeFile.h"

#include "ItemFlags.h"
#include "ResultsCsv.h"
#include "SqlResultsStore.h"

#include <QBuffer>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <variant>

namespace {

// Attempts are fetched in pages of this many rows, and a page shorter than this ends the loop in
// List.
constexpr int PageSize = 500;

// The parsed command line. Exactly one source is given: file, or server, which also carries a
// --service name.
struct ResultsOptions {
    QString command;
    QStringList arguments; // after the command
    bool json = false;
    QString file;
    std::optional<ResultsServer> server;
    AttemptFilter filter;
};

// A failure of the command line: the reason, for standard error.
struct UsageError {
    QString reason;
};

// "host:port/database", the port optional.
std::optional<ResultsServer> ServerOf(const QString& text, const QString& user) {
    // The host takes no colon or slash, the port 1 to 5 digits, and the database everything after
    // the first slash. Example: "db.local:5433/quiz" gives host db.local, port 5433 and database
    // quiz.
    static const QRegularExpression form(QStringLiteral("^([^:/]+)(?::(\\d{1,5}))?/(.+)$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    ResultsServer server;
    server.host = match.captured(1);
    if (match.hasCaptured(2))
        server.port = match.captured(2).toInt();
    server.database = match.captured(3);
    server.user = user;
    // Without a captured port, ResultsServer's default port stays and is range-checked like a
    // given one; five digits can still be too many, so 99999 is refused.
    if (server.port < 1 || server.port > 65535)
        return std::nullopt;
    return server;
}

std::optional<QDate> DateOf(const QString& text) {
    // Qt::ISODate reads yyyy-MM-dd; a date that does not exist, such as 2026-02-30, gives an
    // invalid QDate and so no value.
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::variant<ResultsOptions, UsageError> ParseOptions(const QStringList& args) {
    QCommandLineParser parser;
    const QCommandLineOption file("file", {}, "PATH"), server("server", {}, "ADDRESS"),
        user("user", {}, "NAME"), service("service", {}, "NAME"), database("database", {}, "FILE"),
        taker("taker", {}, "NAME"), from("from", {}, "DATE"), to("to", {}, "DATE"), json("json");
    parser.addOptions({file, server, user, service, database, taker, from, to, json});
    // QCommandLineParser takes the first element as the program name, so a placeholder goes in
    // front of the arguments.
    if (!parser.parse(QStringList{QStringLiteral("mcvtool results")} + args))
        return UsageError{parser.errorText()};
    ResultsOptions options;
    const QStringList positional = parser.positionalArguments();
    options.command = positional.value(0);
    options.arguments = positional.mid(1);
    options.json = parser.isSet(json);
    // Each bool adds as 0 or 1, so places counts how many of the three sources were given.
    const int places = parser.isSet(file) + parser.isSet(server) + parser.isSet(service);
    if (places != 1)
        return UsageError{QStringLiteral("give one of --file, --server or --service")};
    if (parser.isSet(user) && !parser.isSet(server))
        return UsageError{QStringLiteral("--user goes with --server")};
    options.file = parser.value(file);
    if (parser.isSet(server)) {
        options.server = ServerOf(parser.value(server), parser.value(user));
        if (!options.server)
            return UsageError{QStringLiteral("--server takes host:port/database")};
    } else if (parser.isSet(service)) {
        // --service yields a ResultsServer in which this code sets only service.
        options.server = ResultsServer{};
        options.server->service = parser.value(service);
    }
    options.filter.databaseFile = parser.value(database);
    options.filter.taker = parser.value(taker);
    // Dates are days of this computer's calendar; --to takes in the whole of its day.
    for (const auto& [option, time, days] :
         {std::tuple{&from, &options.filter.from, 0}, std::tuple{&to, &options.filter.to, 1}}) {
        // Example: --from 2026-03-14 --to 2026-03-14 sets from to the start of the 14th and to to
        // the start of the 15th (days 0 and 1), which covers the whole day.
        if (!parser.isSet(*option))
            continue;
        const std::optional<QDate> date = DateOf(parser.value(*option));
        if (!date)
            return UsageError{
                QStringLiteral("--%1 takes a date such as 2026-03-14").arg(option->names().first())};
        *time = date->addDays(days).startOfDay();
    }
    return options;
}

// Prints the failure's message on standard error and yields exit code 1, so callers can return its
// result directly.
int Failed(const ResultsFailure& failure) {
    Err() << failure.message << Qt::endl;
    return 1;
}

QString Padded(const QString& text, int width, bool right = false) {
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

QString FigureText(const std::optional<double>& value, int decimals) {
    return value ? QString::number(*value, 'f', decimals) : QStringLiteral("-");
}

int List(ResultsStore& store, const AttemptFilter& filter) {
    const ResultsOutcome<QStringList> takers = store.Takers(filter);
    if (!takers.ok())
        return Failed(*takers.failure);
    // Starts at the width of the header word "Taker" and grows to the longest taker name, so that
    // the columns line up.
    int takerWidth = 5;
    for (const QString& taker : takers.value)
        takerWidth = std::max(takerWidth, int(taker.size()));
    Out() << Padded("Started", 17) << Padded("Taker", takerWidth + 1) << Padded("Score", 6, true) << ' '
          << Padded("Grade", 6) << Padded("Right", 6, true) << Padded("Wrong", 6, true) << "  "
          << Padded("Ended", 12) << "Database" << '\n';
    // Offsets go 0, 500, 1000 and so on. When the last page is exactly full, one more query runs
    // and returns fewer rows, possibly none, which ends the loop.
    for (int offset = 0;; offset += PageSize) {
        const ResultsOutcome<QList<Attempt>> page =
            store.Attempts(filter, {AttemptColumn::Started, false}, offset, PageSize);
        if (!page.ok())
            return Failed(*page.failure);
        for (const Attempt& a : page.value)
            Out() << Padded(a.started.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")), 17)
                  << Padded(a.taker, takerWidth + 1) << Padded(QString::number(a.score), 6, true) << ' '
                  << Padded(a.grade, 6) << Padded(QString::number(a.correct), 6, true)
                  << Padded(QString::number(a.wrong), 6, true) << "  " << Padded(AttemptEndName(a.end), 12)
                  << a.databaseFile << '\n';
        if (page.value.size() < PageSize)
            break;
    }
    // Out() is a shared static stream, so it is flushed before returning instead of being left to
    // its destruction at exit.
    Out().flush();
    return 0;
}

// A missing figure becomes JSON null rather than being left out, so every item object has the same
// keys.
QJsonValue JsonFigure(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue();
}

QJsonObject ItemJson(const ItemFigures& f) {
    QJsonObject shares;
    // The shares are keyed A to D and are null when presented is 0.
    for (int choice = 0; choice < 4; ++choice)
        shares[QString(QChar('A' + choice))] =
            f.presented > 0 ? QJsonValue(f.choiceShares[choice]) : QJsonValue();
    return {{"itemNumber", f.itemNumber},
            {"itemHash", QString::fromLatin1(f.itemHash)},
            {"presented", f.presented},
            {"notReached", f.notReached},
            {"right", f.right},
            {"facility", JsonFigure(f.facility)},
            {"discrimination", JsonFigure(f.discrimination)},
            {"choiceShares", shares},
            {"rightChoice", f.rightChoice},
            {"meanSeconds", JsonFigure(f.meanSeconds)},
            {"slashUsed", f.slashUsed},
            {"randoluteUsed", f.randoluteUsed},
            {"laterCount", f.laterCount},
            {"flags", QJsonArray::fromStringList(ItemFlags(f))}};
}

int Items(ResultsStore& store, const AttemptFilter& filter, bool json) {
    const ResultsOutcome<QList<ItemFigures>> items = store.ItemAnalysis(filter);
    if (!items.ok())
        return Failed(*items.failure);
    if (json) {
        QJsonArray array;
        for (const ItemFigures& f : items.value)
            array.append(ItemJson(f));
        // The JSON array carries the full figures, including the hash and usage counts that the
        // table below leaves out.
        Out() << QJsonDocument(array).toJson();
        Out().flush();
        return 0;
    }
    Out() << Padded("Item", 6, true) << Padded("n", 7, true) << Padded("Unreached", 10, true)
          << Padded("Facility", 9, true) << Padded("Discr.", 7, true) << Padded("A", 6, true)
          << Padded("B", 6, true) << Padded("C", 6, true) << Padded("D", 6, true) << Padded("Secs", 7, true)
          << "  Flags" << '\n';
    for (const ItemFigures& f : items.value) {
        Out() << Padded(QString::number(f.itemNumber), 6, true)
              << Padded(QString::number(f.presented), 7, true)
              << Padded(QString::number(f.notReached), 10, true) << Padded(FigureText(f.facility, 0), 9, true)
              << Padded(FigureText(f.discrimination, 2), 7, true);
        // One column per choice share, rounded to whole numbers, or "-" when the item was never
        // presented.
        for (double share : f.choiceShares)
            Out() << Padded(f.presented > 0 ? QString::number(share, 'f', 0) : QStringLiteral("-"), 6, true);
        Out() << Padded(FigureText(f.meanSeconds, 1), 7, true) << "  "
              << ItemFlags(f).join(QStringLiteral("; ")) << '\n';
    }
    Out().flush();
    return 0;
}

int Export(ResultsStore& store, const AttemptFilter& filter, const QString& what, const QString& outPath) {
    // Picks the CSV writer by name; any other word leaves write null, which is a usage error.
    const auto write = what == QLatin1String("attempts")  ? &WriteAttemptsCsv
                       : what == QLatin1String("answers") ? &WriteAnswersCsv
                       : what == QLatin1String("items")   ? &WriteItemsCsv
                                                          : nullptr;
    if (!write) {
        Err() << "export takes attempts, answers or items, not \"" << what << '"' << Qt::endl;
        return UsageExitCode;
    }
    // The CSV is built in memory first, so a store failure part-way through writes no file at all.
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    if (const std::optional<ResultsFailure> failure = write(store, filter, csv))
        return Failed(*failure);
    // Written whole or not at all, like every file the program writes: a failure part-way leaves an
    // earlier file as it was, and a link out of the folder is not written through. Results name
    // their takers, so the file is the user's alone.
    QString reason;
    if (!ReplaceFileWhole(outPath, csv.data(), &reason, FileAccess::Private)) {
        Err() << outPath << ": " << reason << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace

int ResultsCommand(const QStringList& args) {
    const auto parsed = ParseOptions(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        Err() << "mcvtool results: " << error->reason << Qt::endl;
        return UsageExitCode;
    }
    const ResultsOptions& options = std::get<ResultsOptions>(parsed);
    // Only list and items with no further words, or export with exactly two (what to export and
    // OUT.csv), are accepted.
    const bool known = (options.command == QLatin1String("list") && options.arguments.isEmpty()) ||
                       (options.command == QLatin1String("items") && options.arguments.isEmpty()) ||
                       (options.command == QLatin1String("export") && options.arguments.size() == 2);
    // --json is accepted only with items.
    if (!known || (options.json && options.command != QLatin1String("items"))) {
        Err() << "mcvtool results: give list, items or export attempts|answers|items OUT.csv" << Qt::endl;
        return UsageExitCode;
    }
    // Opening a file that is not there would make a new, empty one.
    if (!options.server && !QFileInfo::exists(options.file)) {
        Err() << options.file << ": no such results file" << Qt::endl;
        return 1;
    }
    // OpenServer handles both --server and --service, since both set options.server.
    auto opened = options.server ? SqlResultsStore::OpenServer(*options.server)
                                 : SqlResultsStore::OpenFile(options.file);
    if (!opened.ok())
        return Failed(*opened.failure);
    ResultsStore& store = *opened.value;
    if (options.command == QLatin1String("list"))
        return List(store, options.filter);
    if (options.command == QLatin1String("items"))
        return Items(store, options.filter, options.json);
    // Reached only for export, which was checked above to have exactly two arguments.
    return Export(store, options.filter, options.arguments[0], options.arguments[1]);
}
