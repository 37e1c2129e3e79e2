// Records attempts one after the other, as many programs at once do in the tests, and prints the
// id of each attempt once it is stored. Exits 0 when every attempt was recorded.
//
//     results_writer file PATH COUNT ANSWERS
//     results_writer server HOST PORT DATABASE USER COUNT ANSWERS

#include "SampleAttempts.h"
#include "SqlResultsStore.h"

#include <QCoreApplication>
#include <cstdio>

namespace {
int Fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    const bool file = arguments.value(0) == QLatin1String("file") && arguments.size() == 4;
    const bool server = arguments.value(0) == QLatin1String("server") && arguments.size() == 7;
    if (!file && !server)
        return Fail(QStringLiteral("usage: results_writer file PATH COUNT ANSWERS | "
                                   "server HOST PORT DATABASE USER COUNT ANSWERS"));
    ResultsOutcome<std::unique_ptr<SqlResultsStore>> store;
    if (file) {
        store = SqlResultsStore::OpenFile(arguments[1]);
    } else {
        ResultsServer settings;
        settings.host = arguments[1];
        settings.port = arguments[2].toInt();
        settings.database = arguments[3];
        settings.user = arguments[4];
        store = SqlResultsStore::OpenServer(settings);
    }
    if (!store.ok())
        return Fail(store.failure->message);
    const int count = arguments[arguments.size() - 2].toInt();
    const int answers = arguments.last().toInt();
    for (int index = 0; index < count; ++index) {
        const Attempt attempt = SampleAttempt(answers, index);
        if (const std::optional<ResultsFailure> failure = store.value->Record(attempt))
            return Fail(failure->message);
        std::printf("%s\n", qPrintable(attempt.id.toString(QUuid::WithoutBraces)));
        std::fflush(stdout);
    }
    return 0;
}
