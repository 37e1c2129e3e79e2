#include "PlaceholderWindow.h"

#include "DatabaseCommands.h"
#include "DatabaseFolder.h"
#include "Program.h"
#include "ProgramInfo.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(Program& program) {
    setWindowTitle(ProgramTitle);
    auto* layout = new QVBoxLayout(this);
    auto* notice = new QLabel(tr("MC Veltrom is being built. The Main Menu is not here yet.\n"
                                 "These are the quiz databases in the folder \"MCV Files\":"));
    notice->setWordWrap(true);
    layout->addWidget(notice);

    auto* list = new QListWidget;
    list->setObjectName("lstDatabases");
    const QString folder = DatabaseFolder(program.services().paths);
    for (const QString& name : ListDatabaseFiles(folder)) {
        QuizHeader header;
        const auto count =
            ReadDatabaseHeader(QDir(folder).filePath(name), header, program.services().messages);
        const QString title = count ? header.Title.Trimmed() : QString("Error");
        list->addItem(QString("%1 — %2 (%3 items)").arg(name, title).arg(count.value_or(0)));
    }
    layout->addWidget(list);

    auto* close = new QPushButton(tr("E&xit Program"));
    close->setObjectName("cmdExit");
    connect(close, &QPushButton::clicked, this, [&program] { program.UnloadAllWindows(); });
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(520, 360);
}
