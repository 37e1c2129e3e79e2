#pragma once
// Where attempts go when runs end: the results file of this computer and, when a class keeps its
// results on a server, that server. Nothing is lost on the way: an attempt for the server is
// written to the file first, marked as waiting, and leaves the waiting queue only once the server
// has it; an attempt the file cannot take stays in memory until the file takes it.
//
// The recorder has no thread of its own and waits for every write: a program runs it on a worker
// thread. It holds no connection between calls: each call opens the file (and the server when it
// has attempts to send) afresh, so a file replaced or a server restarted in between is found as
// it is now.

#include "ResultsSettings.h"
#include "ResultsStore.h"
#include "SqlResultsStore.h"

#include <QList>
#include <functional>
#include <memory>

// What became of the attempts so far, for the one message a window shows.
struct RecorderReport {
    std::optional<ResultsFailure> fileFailure;   // the file failed: `held` attempts wait in memory
    std::optional<ResultsFailure> serverFailure; // the server failed: `waiting` attempts wait in the file
    int held = 0;
    int waiting = 0; // 0 as well when the file could not be read

    bool ok() const { return !fileFailure && !serverFailure; }
};

class ResultsRecorder {
public:
    using ServerOpener = std::function<ResultsOutcome<std::unique_ptr<ResultsStore>>()>;
    // Connects to the server of the settings.
    static ServerOpener OpenerFor(const ResultsServer& server);

    // The results file at `filePath`; `openServer` connects to the class's server, or is empty
    // when there is none.
    explicit ResultsRecorder(QString filePath, ServerOpener openServer = {},
                             int busyTimeoutMs = SqlResultsStore::DefaultBusyTimeoutMs);
    ~ResultsRecorder();
    ResultsRecorder(const ResultsRecorder&) = delete;
    ResultsRecorder& operator=(const ResultsRecorder&) = delete;

    // Keeps the attempt, then does what Retry does.
    RecorderReport Record(const Attempt& attempt);
    // Writes the attempts held in memory to the file, then sends the waiting ones to the server.
    RecorderReport Retry();
    // Sends every waiting attempt of the file to the server, oldest first, and marks each one sent
    // once the server has it. A second sending of an attempt changes nothing on the server.
    RecorderReport SendWaiting();
    // Later attempts go to this server (none: empty); the connection to the one before is let go.
    void UseServer(ServerOpener openServer);

private:
    // Opens the file, writes the held attempts when asked, then sends the waiting ones.
    RecorderReport Pass(bool writeHeld);
    std::optional<ResultsFailure> WriteHeld(SqlResultsStore& file);
    void Send(SqlResultsStore& file, RecorderReport& report);
    RecorderReport Finish(RecorderReport report, SqlResultsStore* file) const;

    QString filePath;
    ServerOpener openServer;
    int busyTimeoutMs;
    QList<Attempt> held;
};
