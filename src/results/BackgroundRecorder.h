#pragma once
// The program's attempt sink: a ResultsRecorder on a thread of its own. Handing an attempt over
// only queues it, so the result window never waits for a disk or a server; what became of it
// comes back through reported(). Attempts waiting for the server are sent again every few
// minutes, and when the sink goes every attempt handed over has been written to the file (or is
// reported as held).

#include "AttemptSink.h"
#include "ResultsRecorder.h"

#include <QObject>
#include <QThread>
#include <memory>

class BackgroundRecorder : public QObject, public AttemptSink {
    Q_OBJECT
public:
    static constexpr int ResendIntervalMs = 2 * 60 * 1000;

    BackgroundRecorder(QString filePath, const ResultsServer& server, QObject* parent = nullptr);
    // Waits for the attempts handed over to be written.
    ~BackgroundRecorder() override;

    void Record(const Attempt& attempt) override;
    // The class's server changed (or is no longer used): later attempts go by the new settings.
    void UseServer(const ResultsServer& server);
    // Returns once every call before it has been carried out (for tests and the program's end).
    void WaitUntilIdle();

signals:
    void reported(const RecorderReport& report);

private:
    void Report(const RecorderReport& report);

    QThread m_thread;
    // Lives in m_thread: created, used and destroyed there.
    QObject* m_worker = nullptr;
    std::unique_ptr<ResultsRecorder> m_recorder;
};

Q_DECLARE_METATYPE(RecorderReport)
