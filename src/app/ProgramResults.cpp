/*
 * Connects the program to its results: a background recorder created on first use takes attempts
 * and reports faults, each shown to the user once until a good report; the Results window reads
 * from the server store or, failing that, the file of this computer; the settings dialog saves the
 * results settings and hands a new server to an existing recorder.
 */
#include "ProgramResults.h"

#include "BackgroundRecorder.h"
#include "Messages.h"
#include "Program.h"
#include "ResultsSettings.h"
#include "ResultsSettingsDialog.h"
#include "ResultsWindow.h"
#include "SqlResultsStore.h"

#include <QFileInfo>

namespace {
constexpr char Title[] = "Results";
} // namespace

ProgramResults::ProgramResults(Program& program) : m_program(program) {}

ProgramResults::~ProgramResults() = default;

QString ProgramResults::ResultsFile() const {
    return ResultsFilePath(m_program.services().paths);
}

BackgroundRecorder& ProgramResults::Recorder() {
    // The recorder reads the results settings only when created; later server changes reach it
    // through UseServer in ShowSettings.
    if (!m_recorder) {
        const ResultsSettings settings = LoadResultsSettings(m_program.services().settingsStore);
        m_recorder = std::make_unique<BackgroundRecorder>(ResultsFile(), settings.server);
        // The recorder is also the connection's context, so the handler is disconnected when the
        // recorder is destroyed.
        QObject::connect(m_recorder.get(), &BackgroundRecorder::reported, m_recorder.get(),
                         [this](const RecorderReport& report) { ShowReport(report); });
    }
    return *m_recorder;
}

AttemptSink& ProgramResults::Sink() {
    return Recorder();
}

void ProgramResults::Flush() {
    // A recorder never started holds nothing, so flushing then returns at once.
    if (m_recorder)
        m_recorder->WaitUntilIdle();
}

void ProgramResults::ShowReport(const RecorderReport& report) {
    QString text;
    // A file fault is checked before a server fault and only one is shown per report; a message
    // already in m_faultsTold is not shown again.
    if (report.fileFailure && !m_faultsTold.contains(report.fileFailure->message)) {
        m_faultsTold.insert(report.fileFailure->message);
        text =
            report.fileFailure->message +
            QStringLiteral("\r\n\r\nThe results of this session are kept and saved as soon as the file can "
                           "take them (%1 waiting; they are lost if the program ends first).")
                .arg(report.held);
    } else if (report.serverFailure && !m_faultsTold.contains(report.serverFailure->message)) {
        m_faultsTold.insert(report.serverFailure->message);
        text = report.serverFailure->message +
               QStringLiteral("\r\n\r\nThe results are kept on this computer and sent when the server is "
                              "back (%1 waiting).")
                   .arg(report.waiting);
    }
    // A report with no fault clears the record, so a fault that returns after a good report is
    // told again.
    if (report.ok())
        m_faultsTold.clear();
    if (!text.isEmpty())
        m_program.services().messages.ShowMessage(text, MsgIcon::Exclamation, MsgButtons::OK, Title);
}

std::unique_ptr<ResultsStore> ProgramResults::OpenForReading(QWidget* owner) {
    Messages& messages = m_program.services().messages;
    const ResultsSettings settings = LoadResultsSettings(m_program.services().settingsStore);
    QString serverFailure;
    // With the server enabled it is tried first; its failure text is kept to lead whatever is told
    // next.
    if (settings.server.enabled) {
        auto server = SqlResultsStore::OpenServer(settings.server);
        if (server.ok())
            return std::move(server.value);
        serverFailure = server.failure->message;
    }
    auto local = SqlResultsStore::OpenFile(ResultsFile());
    if (!local.ok()) {
        // When both fail the user sees the server's failure followed by the file's.
        const QString text = serverFailure.isEmpty()
                                 ? local.failure->message
                                 : serverFailure + QStringLiteral("\r\n\r\n") + local.failure->message;
        messages.ShowMessage(text, MsgIcon::Exclamation, MsgButtons::OK, Title, owner);
        return nullptr;
    }
    if (!serverFailure.isEmpty())
        messages.ShowMessage(serverFailure +
                                 QStringLiteral("\r\n\r\nShowing the results kept on this computer."),
                             MsgIcon::Exclamation, MsgButtons::OK, Title, owner);
    return std::move(local.value);
}

void ProgramResults::ShowResults(QWidget* owner, std::function<void(int)> chooseItem) {
    const QuizDatabase& database = m_program.database();
    // An empty Path marks a database never saved, which has no file name to keep results under.
    if (database.Path.isEmpty()) {
        m_program.services().messages.ShowMessage("This questionnaire has not been saved yet, so no quiz has "
                                                  "been taken on it. Its results are kept "
                                                  "under its file name once it is saved.",
                                                  MsgIcon::Information, MsgButtons::OK, Title, owner);
        return;
    }
    // A window left open shows the database it was opened on: it makes way for the open one.
    if (m_window)
        m_window->close();
    std::unique_ptr<ResultsStore> store = OpenForReading(owner);
    if (!store)
        return;
    ResultsSubject subject{QFileInfo(database.Path).fileName(), database.Header.Title.Trimmed(),
                           database.Items};
    auto* window =
        new ResultsWindow(std::move(store), std::move(subject), m_program.services().messages, owner);
    // Deleted on close, the window clears m_window by itself through the QPointer.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window is the context, so the chooser lives only as long as the window.
    QObject::connect(window, &ResultsWindow::itemChosen, window, std::move(chooseItem));
    m_window = window;
    window->show();
}

void ProgramResults::ShowSettings(QWidget* owner) {
    SettingsStore& store = m_program.services().settingsStore;
    // Lets the dialog test a server: no failure means it opened.
    auto tryServer = [](const ResultsServer& server) -> std::optional<ResultsFailure> {
        return SqlResultsStore::OpenServer(server).failure;
    };
    ResultsSettingsDialog dialog(LoadResultsSettings(store), ResultsFile(), tryServer,
                                 m_program.services().messages, owner);
    if (m_program.services().messages.ShowModal(dialog) != QDialog::Accepted)
        return;
    // The last taker's name is not the dialog's: the one stored now stays.
    ResultsSettings settings = dialog.Settings();
    settings.lastTakerName = LoadResultsSettings(store).lastTakerName;
    SaveResultsSettings(store, settings);
    // A recorder not yet started picks up the new server from the saved settings when created.
    if (m_recorder)
        m_recorder->UseServer(settings.server);
}
