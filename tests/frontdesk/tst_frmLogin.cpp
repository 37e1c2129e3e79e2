// The login window driven through its controls: the callers' set-ups, wrong passwords and the
// lock-out they start, a lock-out outliving the program, staying logged in and the way to the
// recovery window.
#include "AppPaths.h"
#include "Fakes.h"
#include "Lockout.h"
#include "Program.h"
#include "frmForgotPass.h"
#include "frmLogin.h"
#include "frmMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Registered so that LoginCaller can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(LoginCaller)

namespace {
constexpr char Password[] = "Secret";
constexpr char Failed[] = "Authentication failed. Password did not match.";
// The notice expected in messages.texts() when a lock-out starts; the tests below time the
// lock-out at 180 seconds.
constexpr char LockedOut[] = "Try again in 3 minutes.";

template <typename Control = QWidget> Control* Find(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

// store is a reference to the test class's single store, so a second fixture sees what an earlier
// one saved, such as a lock-out start.
struct LoginFixture {
    ScriptedMessages messages;
    RecordingSoundPlayer sound;
    FakeClock clock;
    ScriptedRandom random;
    MemorySettingsStore& store;
    RecordingLauncher launcher;
    QTemporaryDir folder;
    Program program{{messages, sound, clock, random, store, launcher, AppPaths(folder.path())}};
    frmLogin login{program, nullptr};

    explicit LoginFixture(MemorySettingsStore& sharedStore) : store(sharedStore) {
        // The same Password is also passed to every login.Ask, so typing it is the only way in.
        program.database().Header.Password = Password;
    }

    // Types each password in turn and presses Login, until the window closes; a null entry
    // presses Cancel instead.
    bool Ask(LoginCaller caller, const QStringList& typed, bool stayLoggedIn = false) {
        messages.onModal = [&](QDialog& dialog) {
            // Watching finished lets the loop stop as soon as a Login click closes the window, so
            // no later entry is typed into a closed dialog.
            QSignalSpy closed(&dialog, &QDialog::finished);
            // The stay-logged-in box is set before any typing, so the value is already in place
            // when Login succeeds.
            Find<QCheckBox>(dialog, "chkStayLogged")->setChecked(stayLoggedIn);
            for (const QString& text : typed) {
                if (text.isNull()) {
                    QTest::mouseClick(Find(dialog, "cmdCancel"), Qt::LeftButton);
                    break;
                }
                auto* box = Find<QLineEdit>(dialog, "txtPass");
                // The box is cleared before each entry, so every attempt is judged on its own
                // text.
                box->clear();
                QTest::keyClicks(box, text);
                QTest::mouseClick(Find(dialog, "cmdLogin"), Qt::LeftButton);
                if (!closed.isEmpty())
                    break;
            }
            return dialog.result();
        };
        return login.Ask(caller, Password);
    }

    // One guess through the quiz screen's login: "p:" types a password, "a:" follows "Forgot
    // password?" and gives an answer (closing the window that shows the password when it is right).
    bool Guess(const QString& guess) {
        // The question and answer are set on every call, so the recovery path always has "Rex" as
        // its right answer.
        QuizHeader& header = program.database().Header;
        header.SecurityQuestion = "Pet?";
        header.SecurityAnswer = "Rex";
        // Drops the two-character "p:" or "a:" prefix, leaving the password or answer to type.
        const QString text = guess.mid(2);
        messages.onModal = [&](QDialog& dialog) {
            // One handler serves both dialogs, and objectName tells the login window apart from
            // the recovery window it opens.
            if (dialog.objectName() == "frmLogin") {
                const bool password = guess.startsWith("p:");
                if (password)
                    QTest::keyClicks(Find<QLineEdit>(dialog, "txtPass"), text);
                QTest::mouseClick(Find(dialog, password ? "cmdLogin" : "lblForgot"), Qt::LeftButton);
                return dialog.result();
            }
            QTest::keyClicks(Find<QLineEdit>(dialog, "txtScAnswer"), text);
            QTest::mouseClick(Find(dialog, "cmdScSubmit"), Qt::LeftButton);
            // Only a right answer leaves the dialog un-rejected. The button then reads Close, and
            // clicking it again dismisses the window that shows the password.
            if (dialog.result() != QDialog::Rejected)
                QTest::mouseClick(Find(dialog, "cmdScSubmit"), Qt::LeftButton); // Close
            return dialog.result();
        };
        return login.Ask(LoginCaller::QuizScreen, Password);
    }
};
} // namespace

class tst_frmLogin : public QObject {
    Q_OBJECT

    MemorySettingsStore m_store;

private slots:
    // Clears every stored key before each test, so a lock-out or setting from one test cannot leak
    // into the next.
    void init() { m_store.DeleteAll(ApplicationName); }

    void callerSetUps_data() {
        QTest::addColumn<LoginCaller>("caller");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("stay");
        QTest::addColumn<bool>("forgot");
        // Only the quiz screen shows the stay-logged-in box. Only the main menu and the quiz
        // screen offer the forgot link, and only when the question is not blank. The manager
        // callers get a shorter window.
        QTest::addColumn<bool>("shorter");

        QTest::addRow("main menu") << LoginCaller::MainMenu << "Pet?"
                                   << "Administrator Login"
                                   << "&Login" << false << true << false;
        QTest::addRow("main menu without question") << LoginCaller::MainMenu << "  "
                                                    << "Administrator Login"
                                                    << "&Login" << false << false << false;
        QTest::addRow("quiz screen") << LoginCaller::QuizScreen << "Pet?"
                                     << "Administrator Login"
                                     << "&Login" << true << true << false;
        QTest::addRow("manager, header edit") << LoginCaller::ManagerHeaderEdit << "Pet?"
                                              << "Administrator Login"
                                              << "&Login" << false << false << true;
        QTest::addRow("manager, open") << LoginCaller::ManagerOpen << "Pet?"
                                       << "Authorization Required"
                                       << "&Unlock" << false << false << true;
    }

    void callerSetUps() {
        QFETCH(LoginCaller, caller);
        QFETCH(QString, question);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(bool, stay);
        QFETCH(bool, forgot);
        QFETCH(bool, shorter);

        LoginFixture fixture(m_store);
        fixture.program.database().Header.SecurityQuestion = question;
        int fullHeight = 0;
        // A first opening from the quiz screen gives the full-height layout that the other callers
        // are measured against.
        fixture.messages.onModal = [&](QDialog& dialog) {
            fullHeight = dialog.sizeHint().height();
            return int(QDialog::Rejected);
        };
        fixture.login.Ask(LoginCaller::QuizScreen, Password);

        QString shownCaption, shownButton;
        bool shownStay = false, shownForgot = false;
        int height = 0;
        fixture.messages.onModal = [&](QDialog& dialog) {
            shownCaption = dialog.windowTitle();
            shownButton = Find<QPushButton>(dialog, "cmdLogin")->text();
            shownStay = Find(dialog, "chkStayLogged")->isVisibleTo(&dialog);
            shownForgot = Find(dialog, "lblForgot")->isVisibleTo(&dialog);
            height = dialog.sizeHint().height();
            return int(QDialog::Rejected);
        };
        QVERIFY(!fixture.login.Ask(caller, Password));
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownButton, button);
        QCOMPARE(shownStay, stay);
        QCOMPARE(shownForgot, forgot);
        QCOMPARE(height < fullHeight, shorter);
        // Two modal openings are expected: the height measurement and the caller under test.
        QCOMPARE(fixture.messages.modals.size(), 2);
    }

    void passwordBoxShowsBulletsOnly() {
        LoginFixture fixture(m_store);
        auto* box = Find<QLineEdit>(fixture.login, "txtPass");
        // Typing 40 characters keeps only 35, which are shown as bullets (U+2022) with no tool tip
        // to reveal them.
        QTest::keyClicks(box, QString(40, 'x'));
        QCOMPARE(box->text(), QString(35, 'x'));
        QCOMPARE(box->displayText(), QString(35, QChar(0x2022)));
        QVERIFY(box->toolTip().isEmpty());
    }

    void rightPasswordIsGrantedWithTheSound() {
        LoginFixture fixture(m_store);
        // SwitchSound is called before the right password is typed; the sound played is then the
        // login.wav built into the resources.
        fixture.program.session().SwitchSound(fixture.program.services().paths);
        QVERIFY(fixture.Ask(LoginCaller::MainMenu, {Password}));
        QCOMPARE(fixture.sound.played, QStringList{"qrc:/frontdesk/login.wav"});
        QVERIFY(QFile::exists(":/frontdesk/login.wav"));
        QVERIFY(fixture.messages.shown.isEmpty());
        // Nothing typed stays behind in the box.
        QVERIFY(Find<QLineEdit>(fixture.login, "txtPass")->text().isEmpty());
    }

    void fifthFailureStartsTheLockout_data() {
        QTest::addColumn<LoginCaller>("caller");
        QTest::addColumn<QString>("caption");
        QTest::addRow("quiz screen") << LoginCaller::QuizScreen << "Administrator Login";
        QTest::addRow("manager, open") << LoginCaller::ManagerOpen << "Authorization Required";
    }

    void fifthFailureStartsTheLockout() {
        QFETCH(LoginCaller, caller);
        QFETCH(QString, caption);

        LoginFixture fixture(m_store);
        // Letter case counts; the typed text is not trimmed.
        QVERIFY(!fixture.Ask(caller, {"secret", "SECRET", "Secret ", "x", "y", Password}));
        // Four failure messages come first, and the fifth failure is told only by the lock-out
        // notice.
        QCOMPARE(fixture.messages.texts(), QStringList({Failed, Failed, Failed, Failed, LockedOut}));
        // Failures are titled "Admin Login", while the lock-out notice carries the caller's own
        // window caption.
        QCOMPARE(fixture.messages.shown[0].title, QString("Admin Login"));
        QCOMPARE(fixture.messages.shown[4].title, caption);
        QCOMPARE(fixture.messages.shown[4].icon, MsgIcon::Exclamation);
        // Starting a lock-out resets the failure count to zero, and neither failures nor lock-out
        // play a sound.
        QCOMPARE(fixture.program.session().FailureCount(), 0);
        QVERIFY(fixture.sound.played.isEmpty());

        // 100 seconds into the lock-out, 80 seconds remain, which puts its length at 180 seconds.
        fixture.clock.now = fixture.clock.now.addSecs(100);
        const std::optional<int> left =
            LockoutSecondsLeft(fixture.program.session().LockoutStart(), fixture.clock);
        QCOMPARE(left, std::optional<int>(80));
        QCOMPARE(
            LockoutMessage(*left),
            QString("All access to MCV database are temporarily suspended.\r\n\r\nTry again in 80 seconds."));
    }

    void failuresCountOverTheWholeRun() {
        LoginFixture fixture(m_store);
        // The null entry presses Cancel after two failures. The count survives into the next Ask,
        // and a right password does not reset it: 2 + 2 = 4.
        QVERIFY(!fixture.Ask(LoginCaller::MainMenu, {"a", "b", QString()}));
        QCOMPARE(fixture.program.session().FailureCount(), 2);
        QVERIFY(fixture.Ask(LoginCaller::MainMenu, {"c", "d", Password}));
        QCOMPARE(fixture.program.session().FailureCount(), 4);
        QVERIFY(!fixture.program.session().LockoutStart());

        // One more failure makes the fifth, which starts the lock-out even though it is the first
        // failure of this Ask.
        QVERIFY(!fixture.Ask(LoginCaller::MainMenu, {"e"}));
        QVERIFY(fixture.program.session().LockoutStart());
        QCOMPARE(fixture.messages.texts().last(), QString(LockedOut));
    }

    void lockoutOutlivesTheProgram() {
        qint64 begun = 0;
        {
            LoginFixture first(m_store);
            // Five wrong passwords store the lock-out start in the shared store before the first
            // fixture is destroyed.
            QVERIFY(!first.Ask(LoginCaller::QuizScreen, {"1", "2", "3", "4", "5"}));
            begun = *first.program.session().LockoutStart();
        }
        LoginFixture second(m_store);
        second.clock.now = second.clock.now.addSecs(170);
        // At 170 seconds the second fixture restores the same start with 10 seconds left. At 180
        // seconds nothing is restored, and the Misc section is emptied.
        QCOMPARE(RestoreLockoutStart(m_store, second.clock), std::optional<qint64>(begun));
        QCOMPARE(LockoutSecondsLeft(begun, second.clock), std::optional<int>(10));

        second.clock.now = second.clock.now.addSecs(10);
        QVERIFY(!RestoreLockoutStart(m_store, second.clock));
        QVERIFY(m_store.GetAll(ApplicationName, MiscSection).isEmpty());
    }

    void stayingLoggedInShowsOnTheQuizScreen_data() {
        QTest::addColumn<LoginCaller>("caller");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::addRow("quiz screen, ticked") << LoginCaller::QuizScreen << true << false << true;
        QTest::addRow("quiz screen, not ticked") << LoginCaller::QuizScreen << false << true << false;
        // Only the quiz screen records the box. The main menu keeps the earlier choice even when
        // the box is unticked.
        QTest::addRow("main menu keeps the quiz screen's choice")
            << LoginCaller::MainMenu << false << true << true;
    }

    void stayingLoggedInShowsOnTheQuizScreen() {
        QFETCH(LoginCaller, caller);
        QFETCH(bool, ticked);
        QFETCH(bool, before);
        QFETCH(bool, after);

        LoginFixture fixture(m_store);
        fixture.program.session().SetStaysLoggedIn(before);
        frmMain screen(fixture.program);
        screen.show();
        QVERIFY(fixture.Ask(caller, {Password}, ticked));
        QCOMPARE(fixture.program.session().StaysLoggedIn(), after);
        // The admin picture's name contains "logged_in" exactly when the session stays logged in.
        QCOMPARE(Find(screen, "imgAdmin")->property("picture").toString().contains("logged_in"), after);
    }

    // Wrong security answers guess at the same door as wrong passwords: they share the count, and
    // the fifth wrong guess of either kind starts the lock-out.
    void wrongAnswersCountWithWrongPasswords_data() {
        QTest::addColumn<QStringList>("guesses"); // "p:" a password typed, "a:" an answer given
        QTest::addColumn<QString>("lockoutTitle");
        QTest::addRow("answer fifth")
            << QStringList{"p:1", "p:2", "p:3", "p:4", "a:Cat"} << "Forgot Password";
        QTest::addRow("password fifth")
            << QStringList{"a:Cat", "p:1", "a:Dog", "a:rex", "p:2"} << "Administrator Login";
        // The right answer "Rex" adds nothing to the count, so the sixth guess is the fifth wrong
        // one.
        QTest::addRow("right answer counts nothing")
            << QStringList{"p:1", "p:2", "a:Rex", "p:3", "p:4", "a:Cat"} << "Forgot Password";
    }
    void wrongAnswersCountWithWrongPasswords() {
        QFETCH(QStringList, guesses);
        QFETCH(QString, lockoutTitle);

        LoginFixture fixture(m_store);
        for (const QString& guess : guesses) {
            // No lock-out may start before the final guess.
            QVERIFY(!fixture.program.session().LockoutStart());
            QVERIFY(!fixture.Guess(guess));
        }

        QVERIFY(fixture.program.session().LockoutStart());
        QVERIFY(ReadLockoutStart(m_store));
        QCOMPARE(fixture.program.session().FailureCount(), 0);
        QCOMPARE(fixture.messages.texts().last(), QString(LockedOut));
        QCOMPARE(fixture.messages.shown.last().title, lockoutTitle);
        // The lock-out notice appears only as the last message and nowhere earlier.
        QVERIFY(!fixture.messages.texts().mid(0, fixture.messages.shown.size() - 1).contains(LockedOut));
    }

    // Long seeded runs of guesses of both kinds, right and wrong, against a model of the count: a
    // lock-out starts exactly at every fifth wrong guess, and only a right password is let in.
    void randomGuessesAgainstTheModel() {
        // kinds[0] is the only guess that logs in; "a:Rex" is a right answer but still returns
        // false from Guess.
        const QStringList kinds{"p:" + QString(Password), "p:nope", "a:Rex", "a:Cat"};
        for (quint32 seed = 1; seed <= 20; ++seed) {
            // The store is cleared for each seed, so every run starts with no stored lock-out.
            m_store.DeleteAll(ApplicationName);
            LoginFixture fixture(m_store);
            QRandomGenerator random(seed);
            int modelCount = 0;
            for (int step = 0; step < 40; ++step) {
                const QString guess = kinds[random.bounded(int(kinds.size()))];
                const bool wrong = guess == "p:nope" || guess == "a:Cat";
                // Remembers how many messages came before this guess, so only this guess's
                // messages are searched for the notice.
                const qsizetype told = fixture.messages.shown.size();
                QCOMPARE(fixture.Guess(guess), guess == kinds[0]);
                // Each wrong guess steps the model count modulo LockoutFailureCount. With five,
                // the count runs 1, 2, 3, 4, 0, and landing on 0 after a wrong guess means a
                // lock-out just began and the count was reset.
                modelCount = wrong ? (modelCount + 1) % LockoutFailureCount : modelCount;
                const bool lockout = wrong && modelCount == 0;
                QCOMPARE(fixture.program.session().FailureCount(), modelCount);
                QCOMPARE(fixture.program.session().LockoutStart().has_value(), lockout);
                QCOMPARE(fixture.messages.texts().mid(told).contains(LockedOut), lockout);
                // The lock-out is over before the next guess.
                fixture.program.session().RestoreLockout(std::nullopt);
            }
        }
    }

    void forgotLinkOpensTheRecovery() {
        // Following the forgot link leaves the login without logging in, even with the right
        // password already typed in the box.
        LoginFixture fixture(m_store);
        fixture.program.database().Header.SecurityQuestion = "Pet?";
        fixture.program.database().Header.SecurityAnswer = "Rex";
        QStringList opened;
        // Records every dialog opened in order. The recovery dialog is handed back with its result
        // untouched.
        fixture.messages.onModal = [&](QDialog& dialog) {
            opened.append(dialog.objectName());
            if (dialog.objectName() == "frmLogin") {
                QTest::keyClicks(Find<QLineEdit>(dialog, "txtPass"), Password);
                QTest::mouseClick(Find(dialog, "lblForgot"), Qt::LeftButton);
            }
            return dialog.result();
        };
        QVERIFY(!fixture.login.Ask(LoginCaller::MainMenu, Password));
        // The login window opens first, and the forgot link leads to the recovery window, titled
        // "Forgot Password".
        QCOMPARE(opened, QStringList({"frmLogin", "frmForgotPass"}));
        QCOMPARE(fixture.messages.modals.last()->windowTitle(), QString("Forgot Password"));
    }
};

QTEST_MAIN(tst_frmLogin)
#include "tst_frmLogin.moc"
