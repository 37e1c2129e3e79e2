#include "PlaceholderWindow.h"

#include "DatabaseCommands.h"
#include "DatabaseFolder.h"
#include "Messages.h"
#include "Program.h"
#include "ProgramInfo.h"
#include "frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The enum values are stored as the mode box's item data and read back by StartQuiz's switch.
enum class TimeMode { Free, TenMinutes, Automatic };
constexpr int AllAvailable = 0;
constexpr qint16 TenMinutes = 600;
constexpr int SecondsPerQuestion = 45;
} // namespace

PlaceholderWindow::PlaceholderWindow(Program& program, frmMain& quiz) : m_program(program), m_quiz(quiz) {
    setWindowTitle(ProgramTitle);
    auto* layout = new QVBoxLayout(this);
    auto* notice = new QLabel(tr("MC Veltrom is being built. The Main Menu is not here yet.\n"
                                 "These are the quiz databases in the folder \"MCV Files\":"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    m_databases = new QListWidget;
    m_databases->setObjectName("lstDatabases");
    const QString folder = DatabaseFolder(program.services().paths);
    for (const QString& name : ListDatabaseFiles(folder)) {
        QuizHeader header;
        const auto count =
            ReadDatabaseHeader(QDir(folder).filePath(name), header, program.services().messages);
        // An empty result from the header read marks a file that could not be read: it is listed
        // as "Error" with 0 items, but stays selectable.
        const QString title = count ? header.Title.Trimmed() : QString("Error");
        auto* entry =
            new QListWidgetItem(QString("%1 — %2 (%3 items)").arg(name, title).arg(count.value_or(0)));
        // The bare file name is kept on the entry; StartQuiz joins it to the folder again instead
        // of parsing the display text.
        entry->setData(Qt::UserRole, name);
        m_databases->addItem(entry);
    }
    m_databases->setCurrentRow(0);
    layout->addWidget(m_databases);

    auto* options = new QFormLayout;
    m_mode = new QComboBox;
    m_mode->setObjectName("cboMode");
    m_mode->addItem(tr("Free (timeless)"), int(TimeMode::Free));
    m_mode->addItem(tr("Timed: 10 minutes"), int(TimeMode::TenMinutes));
    m_mode->addItem(tr("Timed: automatic, 45 seconds per question"), int(TimeMode::Automatic));
    options->addRow(tr("Mode:"), m_mode);
    m_count = new QComboBox;
    m_count->setObjectName("cboQuestions");
    for (int count = 10; count <= 100; count += 10)
        m_count->addItem(QString::number(count), count);
    m_count->addItem(tr("All available"), AllAvailable);
    options->addRow(tr("Questions:"), m_count);
    layout->addLayout(options);

    auto* buttons = new QHBoxLayout;
    auto* start = new QPushButton(tr("Start Quiz"));
    start->setObjectName("cmdStartQuiz");
    start->setDefault(true);
    // With no databases found, no row is current and Start Quiz stays disabled.
    start->setEnabled(m_databases->count() > 0);
    connect(start, &QPushButton::clicked, this, &PlaceholderWindow::StartQuiz);
    buttons->addWidget(start);
    buttons->addStretch();
    auto* close = new QPushButton(tr("E&xit Program"));
    close->setObjectName("cmdExit");
    // The flag is set before the windows close, so it is already true while each window's close
    // handler runs.
    connect(close, &QPushButton::clicked, this, [&program] {
        program.flags().Quitting = true;
        program.UnloadAllWindows();
    });
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(520, 380);
}

void PlaceholderWindow::StartQuiz() {
    const QListWidgetItem* selected = m_databases->currentItem();
    if (!selected)
        return;
    Messages& messages = m_program.services().messages;
    const QString path =
        QDir(DatabaseFolder(m_program.services().paths)).filePath(selected->data(Qt::UserRole).toString());
    // The list is built once, so a file removed since then is caught here before loading.
    if (!QFile::exists(path)) {
        messages.ShowMessage("The selected MCV file may have been moved or deleted from the folder.",
                             MsgIcon::Exclamation, MsgButtons::OK, "Start Quiz", this);
        return;
    }
    // The database loads before the screen is readied, so a file that fails to load leaves
    // no countdown running behind a hidden screen.
    QuizDatabase& database = m_program.database();
    const QString previousPath = database.Path;
    database.Path = path;
    // On failure the shared database keeps its former path, so a rejected file does not become the
    // open one.
    if (!LoadDatabase(database, messages)) {
        database.Path = previousPath;
        return;
    }
    const int asked = m_count->currentData().toInt();
    // Asking 30 of a 12-item database runs 12; "All available" runs all 12.
    const int count = asked == AllAvailable ? database.ItemCount() : std::min(asked, database.ItemCount());
    m_program.flags().RunQuestionCount = count;

    m_quiz.Load();
    switch (TimeMode(m_mode->currentData().toInt())) {
    case TimeMode::Free:
        m_quiz.qTime = 0;
        break;
    case TimeMode::TenMinutes:
        m_quiz.qTime = TenMinutes;
        break;
    case TimeMode::Automatic:
        // Automatic time scales with the run: 12 questions give 540 seconds.
        m_quiz.qTime = qint16(count * SecondsPerQuestion);
        break;
    }
    m_quiz.StartCountdown();
    m_quiz.ShowSoundState();
    m_quiz.RandomQuestion(false, 0);
    m_quiz.show();
    hide();
}
