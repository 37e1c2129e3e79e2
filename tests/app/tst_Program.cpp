// The program context: closing every window in the order it was created.
#include "AppPaths.h"
#include "Fakes.h"
#include "Program.h"

#include <QCloseEvent>
#include <QTest>

// A window that adds its name to a list the test owns when it gets a close event, and accepts the
// close; the list must outlive the window.
class RecordingWindow : public QWidget {
public:
    RecordingWindow(QString name, QStringList& closed) : m_name(std::move(name)), m_closed(closed) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        m_closed.append(m_name);
        event->accept();
    }

private:
    QString m_name;
    QStringList& m_closed;
};

class tst_Program : public QObject {
    Q_OBJECT
private slots:
    // Windows are registered as menu, gone, hidden, quiz, but shown as quiz, menu, gone. The
    // expected result is registration order and not showing order, leaves out the never-shown
    // window, and never touches the deleted one.
    void unloadClosesWindowsInCreationOrder() {
        ScriptedMessages messages;
        RecordingSoundPlayer sound;
        FakeClock clock;
        ScriptedRandom random;
        MemorySettingsStore store;
        RecordingLauncher launcher;
        Program program({messages, sound, clock, random, store, launcher, AppPaths("/tmp")});

        QStringList closed;
        RecordingWindow menu("menu", closed), quiz("quiz", closed), hidden("hidden", closed);
        auto* gone = new RecordingWindow("gone", closed);
        for (QWidget* window : {static_cast<QWidget*>(&menu), static_cast<QWidget*>(gone),
                                static_cast<QWidget*>(&hidden), static_cast<QWidget*>(&quiz)})
            program.RegisterWindow(*window);
        quiz.show();
        menu.show();
        gone->show();
        delete gone; // a window destroyed early is skipped, not touched

        program.UnloadAllWindows();
        QCOMPARE(closed, (QStringList{"menu", "quiz"}));
    }
};

QTEST_MAIN(tst_Program)
#include "tst_Program.moc"
