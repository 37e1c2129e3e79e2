/*
 * Carries attempts from memory to the results file, and from the file to the server. Record
 * appends to the held list and then does what Retry does: a pass with writing on. SendWaiting runs
 * the same pass without writing. Each pass opens the file afresh and writes the held attempts into
 * it, oldest first. Only if the file took them all are the waiting attempts then sent and marked
 * sent one by one. Finish puts the held and waiting counts into the report.
 */
#include "ResultsRecorder.h"

ResultsRecorder::ResultsRecorder(QString filePath, ServerOpener openServer, int busyTimeoutMs)
    : filePath(std::move(filePath)), openServer(std::move(openServer)), busyTimeoutMs(busyTimeoutMs) {}

ResultsRecorder::~ResultsRecorder() = default;

ResultsRecorder::ServerOpener ResultsRecorder::OpenerFor(const ResultsServer& server) {
    // The lambda copies the server settings, so it stays usable after the caller's ResultsServer
    // is gone. The opened SQL store is handed back as the general ResultsStore.
    return [server]() -> ResultsOutcome<std::unique_ptr<ResultsStore>> {
        ResultsOutcome<std::unique_ptr<SqlResultsStore>> opened = SqlResultsStore::OpenServer(server);
        return {std::move(opened.value), opened.failure};
    };
}

RecorderReport ResultsRecorder::Record(const Attempt& attempt) {
    held.append(attempt);
    return Retry();
}

RecorderReport ResultsRecorder::Retry() {
    return Pass(true);
}

void ResultsRecorder::UseServer(ServerOpener opener) {
    openServer = std::move(opener);
}

RecorderReport ResultsRecorder::SendWaiting() {
    return Pass(false);
}

RecorderReport ResultsRecorder::Pass(bool writeHeld) {
    RecorderReport report;
    ResultsOutcome<std::unique_ptr<SqlResultsStore>> file =
        SqlResultsStore::OpenFile(filePath, busyTimeoutMs);
    if (!file.ok()) {
        report.fileFailure = file.failure;
        return Finish(report, nullptr);
    }
    // A failure while writing the held attempts leaves report.fileFailure set, which also skips
    // Send below.
    if (writeHeld)
        report.fileFailure = WriteHeld(*file.value);
    if (!report.fileFailure)
        Send(*file.value, report);
    return Finish(report, file.value.get());
}

std::optional<ResultsFailure> ResultsRecorder::WriteHeld(SqlResultsStore& file) {
    // Stops at the first failure. That attempt and every later one stay held, in order, for the
    // next Retry. For example, with two held and the second failing, the first is removed and one
    // stays.
    while (!held.isEmpty()) {
        const std::optional<ResultsFailure> failure =
            openServer ? file.RecordWaiting(held.first()) : file.Record(held.first());
        if (failure)
            return failure;
        held.removeFirst();
    }
    return std::nullopt;
}

void ResultsRecorder::Send(SqlResultsStore& file, RecorderReport& report) {
    if (!openServer)
        return;
    const ResultsOutcome<QList<QUuid>> waiting = file.WaitingIds();
    if (!waiting.ok()) {
        report.fileFailure = waiting.failure;
        return;
    }
    // The server is opened only when something waits, so a pass with an empty queue never
    // connects.
    if (waiting.value.isEmpty())
        return;
    ResultsOutcome<std::unique_ptr<ResultsStore>> server = openServer();
    if (!server.ok()) {
        report.serverFailure = server.failure;
        return;
    }
    for (const QUuid& id : waiting.value) {
        const ResultsOutcome<Attempt> attempt = file.AttemptById(id);
        if (!attempt.ok()) {
            report.fileFailure = attempt.failure;
            return;
        }
        if (attempt.value.id.isNull())
            continue; // deleted from the file since
        // The first server failure ends the pass; this attempt and the ones after it stay waiting
        // for a later pass.
        if ((report.serverFailure = server.value->Record(attempt.value)))
            return;
        // Should this fail, the attempt is sent again later, which the server takes as done.
        if ((report.fileFailure = file.MarkSent(id)))
            return;
    }
}

RecorderReport ResultsRecorder::Finish(RecorderReport report, SqlResultsStore* file) const {
    report.held = held.size();
    // Without a server opener, the waiting count stays 0.
    if (file && openServer)
        report.waiting = file->WaitingIds().value.size();
    return report;
}
