// The file dialogs of Import and Export: the first starts in the documents folder, each later one
// where the last file was chosen, and a dialog offers again the filter the user chose in it.
#include "Fakes.h"
#include "QtMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const QString ImportTitle = "Import Questions";
const QString ExportTitle = "Export Questions";
const QStringList ImportFilters{"All supported files (*.txt *.gift)", "Aiken (*.txt)", "GIFT (*.gift *.txt)"};
const QStringList ExportFilters{"Aiken (*.txt)", "GIFT (*.gift *.txt)", "CSV (*.csv)"};

struct Seen {
    QString folder; // where the dialog started
    QString filter; // the filter it showed first
    std::optional<FileChoice> choice;
};

QString Canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}
} // namespace

class tst_FileDialogs : public QObject {
    Q_OBJECT

public:
    explicit tst_FileDialogs(const QString& home) : m_home(home) {}

private:
    // Opens a file dialog and plays the user: notes where it starts, then picks `path` under
    // `filter`, or cancels when `path` is empty.
    Seen Run(QtMessages& messages, FileDialogKind kind, const QString& title, const QStringList& filters,
             const QString& path, const QString& filter) {
        Seen seen;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answer.stop();
            seen.folder = Canonical(dialog->directory().absolutePath());
            seen.filter = dialog->selectedNameFilter();
            if (path.isEmpty())
                return dialog->reject();
            dialog->selectNameFilter(filter);
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        answer.start();
        seen.choice = messages.ChooseFile(kind, title, filters, nullptr);
        return seen;
    }

    QString Folder(const QString& name) {
        QDir(m_home).mkpath(name);
        return Canonical(m_home + "/" + name);
    }

    QString m_home;

private slots:
    void startWhereTheUserWasLast() {
        const QString documents = Folder("Documents");
        const QString quizzes = Folder("quizzes");
        const QString out = Folder("out");
        QFile quiz(quizzes + "/a.gift");
        QVERIFY(quiz.open(QIODevice::WriteOnly));
        quiz.close();
        QtMessages messages;

        Seen seen = Run(messages, FileDialogKind::Open, ImportTitle, ImportFilters, quiz.fileName(),
                        ImportFilters[2]);
        QCOMPARE(seen.folder, documents);
        QCOMPARE(seen.filter, ImportFilters[0]);
        QVERIFY(seen.choice);
        QCOMPARE(Canonical(seen.choice->path), Canonical(quiz.fileName()));
        QCOMPARE(seen.choice->filter, ImportFilters[2]);

        seen = Run(messages, FileDialogKind::Open, ImportTitle, ImportFilters, quiz.fileName(),
                   ImportFilters[2]);
        QCOMPARE(seen.folder, quizzes);
        QCOMPARE(seen.filter, ImportFilters[2]);

        // Export starts in the same folder, with its own filter.
        seen = Run(messages, FileDialogKind::Save, ExportTitle, ExportFilters, out + "/quiz.csv",
                   ExportFilters[2]);
        QCOMPARE(seen.folder, quizzes);
        QCOMPARE(seen.filter, ExportFilters[0]);
        QVERIFY(seen.choice);
        QCOMPARE(seen.choice->filter, ExportFilters[2]);

        // A cancelled dialog changes nothing.
        seen = Run(messages, FileDialogKind::Open, ImportTitle, ImportFilters, {}, {});
        QCOMPARE(seen.folder, out);
        QCOMPARE(seen.filter, ImportFilters[2]);
        QVERIFY(!seen.choice);
        seen = Run(messages, FileDialogKind::Save, ExportTitle, ExportFilters, {}, {});
        QCOMPARE(seen.folder, out);
        QCOMPARE(seen.filter, ExportFilters[2]);

        // A folder that has gone since: the documents folder again.
        QVERIFY(QDir(out).removeRecursively());
        seen = Run(messages, FileDialogKind::Open, ImportTitle, ImportFilters, {}, {});
        QCOMPARE(seen.folder, documents);
    }

    // With a settings store, the next run of the program starts where this one left off.
    void choicesLastFromRunToRun() {
        const QString quizzes = Folder("kept");
        const QString path = quizzes + "/b.gift";
        QFile quiz(path);
        QVERIFY(quiz.open(QIODevice::WriteOnly));
        quiz.close();
        MemorySettingsStore store;
        {
            QtMessages firstRun;
            firstRun.RememberChoicesIn(store, "MC Veltrom");
            QVERIFY(Run(firstRun, FileDialogKind::Open, ImportTitle, ImportFilters, path, ImportFilters[2])
                        .choice);
        }
        QtMessages nextRun;
        nextRun.RememberChoicesIn(store, "MC Veltrom");
        const Seen seen = Run(nextRun, FileDialogKind::Open, ImportTitle, ImportFilters, {}, {});
        QCOMPARE(seen.folder, quizzes);
        QCOMPARE(seen.filter, ImportFilters[2]);
        QCOMPARE(Run(nextRun, FileDialogKind::Save, ExportTitle, ExportFilters, {}, {}).filter,
                 ExportFilters[0]);
    }

    void withoutDocumentsFolderStartAtHome() {
        QVERIFY(QDir(m_home + "/Documents").removeRecursively());
        QtMessages messages;
        const Seen seen = Run(messages, FileDialogKind::Open, ImportTitle, ImportFilters, {}, {});
        QCOMPARE(seen.folder, Canonical(m_home));
    }
};

int main(int argc, char** argv) {
    // A home of its own, so the documents folder is known and the user's own is never shown.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    QApplication app(argc, argv);
    tst_FileDialogs test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FileDialogs.moc"
