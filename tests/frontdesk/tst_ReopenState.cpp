// Every front-desk window that is opened more than once in a run opens the second time exactly as
// the first, whatever the user typed, ticked, refused or cancelled in between.
#include "AppPaths.h"
#include "CLabel.h"
#include "DatabaseCommands.h"
#include "DatabaseFixtures.h"
#include "DatabaseFolder.h"
#include "FakeProgram.h"
#include "FindControl.h"
#include "ManageDBDesigner.h"
#include "Tips.h"
#include "frmAbout.h"
#include "frmConfigs.h"
#include "frmForgotPass.h"
#include "frmLogin.h"
#include "frmManageDB.h"
#include "frmProperties.h"
#include "frmTip.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include "WindowSnapshot.h"

namespace {

// Stands in for the designer the manager window talks to. It reports 3 questions and a disabled
// save command, returns true from SaveDatabaseCommand and ignores both notifications, so the
// manager can open without a real designer.
class QuietDesigner : public ManageDBDesigner {
public:
    int QuestionCount() const override { return 3; }
    bool SaveCommandEnabled() const override { return false; }
    bool SaveDatabaseCommand() override { return true; }
    void DatabaseSaved() override {}
    void DatabaseOpened() override {}
};

// Looks the control up by object name and clicks 4 pixels from its left edge at half its height.
// Find runs twice: once for the target and once for its height.
void Click(QWidget& window, const QString& name) {
    QTest::mouseClick(Find(window, name), Qt::LeftButton, {}, QPoint(4, Find(window, name)->height() / 2));
}

// keyClicks sends the text as one key event per character, so the control's own key handling runs
// as if the user typed.
void Type(QWidget& window, const QString& name, const QString& text) {
    QTest::keyClicks(Find(window, name), text);
}

// Members are built in declaration order, and that order is needed. fakes uses folder's path,
// program and messages refer into fakes, manager takes login and designer, and properties takes
// login's ForgotPass. Moving a member above one it uses would hand it an unbuilt object.
struct ReopenFixture {
    QTemporaryDir folder;
    FakeProgram fakes{folder.path()};
    Program& program = fakes.program;
    ScriptedMessages& messages = fakes.messages;
    QuietDesigner designer;
    frmLogin login{program, nullptr};
    frmManageDB manager{program, login, designer, nullptr};
    frmProperties properties{program, login.ForgotPass(), nullptr};
    frmConfigs configs{program, nullptr};
    frmTip tip{program, nullptr};
    frmAbout about{program, nullptr};

    // Writes two databases, Alpha and Beta, titled by file name and sharing the password "Sesame",
    // the question and the answer. It then loads Alpha as the open database and writes a
    // three-line tips file. Beta gives the manager's file list a second row to pick, and any
    // failed write or read stops the run with qFatal.
    ReopenFixture() {
        const QString databases = DatabaseFolder(program.services().paths);
        QDir().mkpath(databases);
        for (const char* name : {"Alpha.mcv", "Beta.mcv"}) {
            QuizDatabase database = SampleDatabase(QDir(databases).filePath(name));
            database.Header.Title = name;
            database.Header.Password = "Sesame";
            database.Header.SecurityQuestion = "First pet?";
            database.Header.SecurityAnswer = "Tiger";
            if (!SaveDatabase(database, messages))
                qFatal("cannot write %s", name);
        }
        program.database().Path = QDir(databases).filePath("Alpha.mcv");
        if (!LoadDatabase(program.database(), messages))
            qFatal("cannot read Alpha.mcv");
        QFile tips(program.services().paths.ProgramData(TipsFileName));
        if (!tips.open(QIODevice::WriteOnly) || tips.write("one\r\ntwo\r\nthree\r\n") < 0)
            qFatal("cannot write the tips");
    }
};

} // namespace

class tst_ReopenState : public QObject {
    Q_OBJECT

private slots:
    void opensAsTheFirstTime_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"login", "recovery", "security editor", "manager save as", "manager open",
                                   "properties", "configurations", "tip", "about"})
            QTest::addRow("%s", window) << QString(window);
    }

    // Each row builds a fresh fixture, so no state carries over from one window's row to the next.
    void opensAsTheFirstTime() {
        QFETCH(QString, window);
        ReopenFixture f;
        // The user's part the first time; the second time the window is only looked at.
        std::function<void(QDialog&)> meddle;
        // open is called twice below, and each call is expected to reach messages.onModal exactly
        // once, as the size check at the end requires.
        std::function<void()> open;
        QStringList ignored;

        if (window == "login") {
            // The meddling submits a wrong password, ticks the stay-logged box and leaves a
            // half-typed password, none of which the second opening may show.
            open = [&] { f.login.Ask(LoginCaller::QuizScreen, "Sesame"); };
            meddle = [&](QDialog& d) {
                Type(d, "txtPass", "wrong");
                Click(d, "cmdLogin");
                Click(d, "chkStayLogged");
                Type(d, "txtPass", "half-typed");
            };
        } else if (window == "recovery") {
            // The callback given to ShowRecovery returns false for any widget.
            open = [&] { f.login.ForgotPass().ShowRecovery(nullptr, [](QWidget&) { return false; }); };
            meddle = [&](QDialog& d) {
                Type(d, "txtScAnswer", "Tiger");
                Click(d, "cmdScSubmit");
            };
        } else if (window == "security editor") {
            open = [&] { f.login.ForgotPass().ShowEdit(); };
            meddle = [&](QDialog& d) {
                Type(d, "txtEditQuestion", " and more");
                Find<QLineEdit>(d, "txtEditAnswer")->clear();
                Click(d, "cmdSave");
            };
        } else if (window.startsWith("manager")) {
            const bool save = window.endsWith("save as");
            // save is captured by value because it is a local of this branch and is gone by the
            // time open runs; f is captured by reference.
            open = [&f, save] { save ? f.manager.SaveDatabaseAs() : f.manager.OpenDatabase(); };
            meddle = [](QDialog& d) {
                auto* list = Find<QListWidget>(d, "lstFiles");
                list->setCurrentRow(1);
                // Clicking a caption label opens txtEditText over it. The title edit is committed
                // with Return, the author edit is left open, and the file name is changed.
                Click(d, "lblTitle");
                Type(d, "txtEditText", "Typed title");
                QTest::keyClick(Find(d, "txtEditText"), Qt::Key_Return);
                Click(d, "lblAuthor");
                Type(d, "txtEditText", "Left open");
                Find<QLineEdit>(d, "txtFilename")->setText("Gamma");
            };
        } else if (window == "properties") {
            open = [&] { f.properties.ShowModal(); };
            meddle = [](QDialog& d) {
                auto* tabs = Find<QTabBar>(d, "tabProperties");
                // Tab 1 holds the password fields, where a mismatched confirmation is submitted.
                // The test then returns to tab 0, starts the author edit and drops it with Escape.
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
                Type(d, "txtOldPass", "Sesame");
                Type(d, "txtNewPass", "abcdefg");
                Type(d, "txtConfPass", "zz");
                Click(d, "cmdSetPass");
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
                Click(d, "lblAuthorName");
                Type(d, "txtEditText", "Nobody");
                QTest::keyClick(Find(d, "txtEditText"), Qt::Key_Escape);
            };
        } else if (window == "configurations") {
            open = [&] { f.configs.ShowModal(); };
            meddle = [&](QDialog& d) {
                Click(d, "chkHideRev");
                Click(d, "chkAskExit");
                // The two answers are queued before the clicks that ask for them, in the same
                // order, since the scripted messages hand them out one by one.
                f.messages.answers.enqueue(MsgResult::OK);
                f.messages.answers.enqueue(MsgResult::Yes);
                Click(d, "cmdDefaultSets");
                Click(d, "cmdDelRegKeys");
            };
        } else if (window == "tip") {
            // Modeless: shown by ShowTips itself. Which tip it shows moves on by design.
            ignored = {"lblTipText"};
            open = [&] {
                f.tip.ShowTips();
                // Since ShowTips shows the window itself, open passes it to onModal directly to be
                // recorded and closed.
                f.messages.onModal(f.tip);
            };
            meddle = [](QDialog& d) {
                Click(d, "cmdNextTip");
                Click(d, "chkLoadTipsAtStartup");
                Click(d, "chkLoadTipsAtStartup");
            };
        } else {
            open = [&] { f.messages.ShowModal(f.about); };
            meddle = [](QDialog& d) { Click(d, "lblWebsite"); };
        }

        QList<QStringList> openings;
        // Every opening is shown and waited for until exposed, then its control states are
        // recorded with the ignored names left out. Only the first opening is meddled with. The
        // dialog is rejected only if still visible, since the meddling may already have closed it,
        // and its result is handed back as the modal result.
        f.messages.onModal = [&](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                qWarning("%s not shown", qPrintable(dialog.objectName()));
            openings.append(ControlStates(dialog, ignored));
            if (openings.size() == 1)
                meddle(dialog);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
        open();
        open();

        QCOMPARE(openings.size(), 2);
        // Both records must be equal control by control, so any value, tick or tab carried over
        // from the first opening fails the row.
        QCOMPARE(openings[1], openings[0]);
    }
};

QTEST_MAIN(tst_ReopenState)
#include "tst_ReopenState.moc"
