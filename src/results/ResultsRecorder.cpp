#include "ResultsRecorder.h"

ResultsRecorder::ResultsRecorder(QString filePath, ServerOpener openServer, int busyTimeoutMs)
    : filePath(std::move(filePath)), openServer(std::move(openServer)), busyTimeoutMs(busyTimeoutMs) {}

ResultsRecorder::~ResultsRecorder() = default;

RecorderReport ResultsRecorder::Record(const Attempt& attempt) {
    held.append(attempt);
    return Retry();
}

RecorderReport ResultsRecorder::Retry() {
    RecorderReport report;
    report.fileFailure = WriteHeld();
    if (!report.fileFailure)
        Send(report);
    return Finish(report);
}

RecorderReport ResultsRecorder::SendWaiting() {
    RecorderReport report;
    report.fileFailure = OpenFile();
    if (!report.fileFailure)
        Send(report);
    return Finish(report);
}

// A failed store is let go, so the next try opens it afresh: the fault may be gone by then.
std::optional<ResultsFailure> ResultsRecorder::OpenFile() {
    if (file)
        return std::nullopt;
    ResultsOutcome<std::unique_ptr<SqlResultsStore>> opened =
        SqlResultsStore::OpenFile(filePath, busyTimeoutMs);
    file = std::move(opened.value);
    return opened.failure;
}

std::optional<ResultsFailure> ResultsRecorder::WriteHeld() {
    if (std::optional<ResultsFailure> failure = OpenFile())
        return failure;
    while (!held.isEmpty()) {
        const std::optional<ResultsFailure> failure =
            openServer ? file->RecordWaiting(held.first()) : file->Record(held.first());
        if (failure) {
            file.reset();
            return failure;
        }
        held.removeFirst();
    }
    return std::nullopt;
}

void ResultsRecorder::Send(RecorderReport& report) {
    if (!openServer)
        return;
    const ResultsOutcome<QList<QUuid>> waiting = file->WaitingIds();
    if (!waiting.ok()) {
        report.fileFailure = waiting.failure;
        file.reset();
        return;
    }
    if (waiting.value.isEmpty())
        return;
    if (!server) {
        ResultsOutcome<std::unique_ptr<ResultsStore>> opened = openServer();
        if (!opened.ok()) {
            report.serverFailure = opened.failure;
            return;
        }
        server = std::move(opened.value);
    }
    for (const QUuid& id : waiting.value) {
        const ResultsOutcome<Attempt> attempt = file->AttemptById(id);
        if (!attempt.ok()) {
            report.fileFailure = attempt.failure;
            file.reset();
            return;
        }
        if (attempt.value.id.isNull())
            continue; // deleted from the file since
        if ((report.serverFailure = server->Record(attempt.value))) {
            server.reset();
            return;
        }
        if ((report.fileFailure = file->MarkSent(id))) {
            file.reset();
            return;
        }
    }
}

RecorderReport ResultsRecorder::Finish(RecorderReport report) {
    report.held = held.size();
    if (file && openServer) {
        const ResultsOutcome<QList<QUuid>> waiting = file->WaitingIds();
        report.waiting = waiting.value.size();
    }
    return report;
}
