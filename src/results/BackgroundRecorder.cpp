#include "BackgroundRecorder.h"

#include <QTimer>

namespace {
ResultsRecorder::ServerOpener OpenerOf(const ResultsServer& server) {
    return server.enabled ? ResultsRecorder::OpenerFor(server) : ResultsRecorder::ServerOpener();
}
} // namespace

BackgroundRecorder::BackgroundRecorder(QString filePath, const ResultsServer& server, QObject* parent)
    : QObject(parent), m_recorder(std::make_unique<ResultsRecorder>(std::move(filePath), OpenerOf(server))) {
    qRegisterMetaType<RecorderReport>();
    m_thread.setObjectName(QStringLiteral("Results recorder"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);

    // Attempts left waiting by an earlier session are sent as soon as the server is there, and
    // again every few minutes while any wait.
    QMetaObject::invokeMethod(m_worker, [this] {
        auto* resend = new QTimer(m_worker);
        connect(resend, &QTimer::timeout, m_worker, [this] { Report(m_recorder->Retry()); });
        resend->start(ResendIntervalMs);
        Report(m_recorder->SendWaiting());
    });
}

void BackgroundRecorder::Report(const RecorderReport& report) {
    emit reported(report);
}

BackgroundRecorder::~BackgroundRecorder() {
    WaitUntilIdle();
    // The recorder's stores are closed in the thread that opened them.
    QMetaObject::invokeMethod(
        m_worker, [this] { m_recorder.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void BackgroundRecorder::Record(const Attempt& attempt) {
    QMetaObject::invokeMethod(m_worker, [this, attempt] { Report(m_recorder->Record(attempt)); });
}

void BackgroundRecorder::UseServer(const ResultsServer& server) {
    QMetaObject::invokeMethod(m_worker, [this, server] { m_recorder->UseServer(OpenerOf(server)); });
}

void BackgroundRecorder::WaitUntilIdle() {
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
}
