#pragma once
// The program's side of the results: the recorder that keeps every attempt the quiz screen hands
// over (on a thread of its own, so a run's end never waits for a disk or a server), the Results
// window of the open database and the results' settings.

#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>

class AttemptSink;
class BackgroundRecorder;
class Program;
struct RecorderReport;
class QWidget;
class ResultsStore;
class ResultsWindow;

class ProgramResults {
public:
    explicit ProgramResults(Program& program);
    ~ProgramResults();

    QString ResultsFile() const;

    // Where the quiz screen hands its attempts; the recorder starts on first use.
    AttemptSink& Sink();
    // Starts the recorder, which first sends what an earlier session left waiting for the server.
    void StartRecorder() { Recorder(); }
    // Waits until every attempt handed over so far is written (or held, and reported).
    void Flush();

    // The Results window of the open database over `owner`; chooseItem shows an item the user
    // chose in it. A database never saved has no results yet: the user is told so.
    void ShowResults(QWidget* owner, std::function<void(int)> chooseItem);
    void ShowSettings(QWidget* owner);

private:
    // The store the settings name, or the file of this computer when the server cannot be reached
    // (after saying so); nothing when neither opens.
    std::unique_ptr<ResultsStore> OpenForReading(QWidget* owner);
    BackgroundRecorder& Recorder();
    // Tells the user once about each fault: a run after run would otherwise repeat it.
    void ShowReport(const RecorderReport& report);

    Program& m_program;
    QPointer<ResultsWindow> m_window;
    std::unique_ptr<BackgroundRecorder> m_recorder;
    QSet<QString> m_faultsTold;
};
