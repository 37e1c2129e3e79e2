// The tutorial over a window: a small stand-in Designer with the real control names plays the
// host, as frmDesign does. The author's part is played through the controls; the timers are
// fired by hand, so nothing waits on the clock of the machine.
#include "CLabel.h"
#include "DesignerFixture.h"
#include "DesignerTutorial.h"
#include "Fakes.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {
// Stands in for the Designer page and is passed to the tutorial twice, as its window and as its
// TutorialHost. It records every action the tutorial asks for, and it hands over a scripted
// message box and a fake clock, so each test can queue answers and move time itself.
class FakeDesigner : public QMainWindow, public TutorialHost {
public:
    // Answers queued here are handed out in order by ShowMessage, and every message shown is
    // recorded. The tests clear both before the step they check.
    ScriptedMessages messages;
    // The tutorial reads time from this clock, and nothing else moves it. Satisfy pushes it
    // forward by two seconds to end a Pause wait.
    FakeClock clock;
    // Handed to the tutorial by reference. The tests expect Start to set it to the value Start
    // returns, and quitting with Yes or finishing to clear it.
    bool tutorialActive = false;
    // The correct-answer number, where 0 means none is chosen. View reports it, the Add handler
    // refuses to add while it is 0, and Satisfy sets it to 1 to stand for a lit orb.
    qint16 cIndex = 0;
    // Every RunAction call in order, so a test can compare whole sequences after clearing it.
    QList<TutorialAction> actions;
    QListWidget* list = nullptr;
    QPlainTextEdit* question = nullptr;
    // The four answer fields: index i holds txtAns(i+1), and View copies them in the same order.
    std::array<QLineEdit*, 4> answers{};
    QPlainTextEdit* reviews = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* shuffleButton = nullptr;
    QMenu* tools = nullptr;
    QMenu* shuffle = nullptr;
    // Built last in the constructor, after every control exists and after any rename, because the
    // script's names are looked up against the window.
    DesignerTutorial* tutorial = nullptr;

    // misspelt: the control of that name is given another one before the tutorial is made.
    explicit FakeDesigner(const QString& misspelt = {}) {
        // Named returns its argument, so each control is created and given its script name in one
        // expression.
        QMenu* glossary = Named(menuBar()->addMenu("&Glossary"), "mnuGlossary");
        Named(glossary->addAction("Add &New Question..."), "mnuAddNew");
        Named(glossary->addAction("&Edit Question..."), "mnuEditQ");
        Named(glossary->addAction("&Delete Question"), "mnuDeleteQ");
        Named(glossary->addAction("&Confirm Changes"), "mnuConfirm");
        tools = Named(menuBar()->addMenu("&Tools"), "mnuTools");
        shuffle = Named(tools->addMenu("Shuffle Answer Choices"), "mnuShuffle");
        Named(shuffle->addAction("Selected"), "mnuShuffleSelected");
        Named(shuffle->addAction("All"), "mnuShuffleAll");
        auto* central = new QWidget(this);
        setCentralWidget(central);
        // These positions only need to be plausible, but panelFrameAndShadow checks the highlight
        // frame against cmdAdd's geometry, so cmdAdd's rectangle matters.
        Named(new QLabel("Question &List", central), "lblQNum")->setGeometry(8, 8, 150, 18);
        list = Named(new QListWidget(central), "lstQuestion");
        list->setGeometry(8, 40, 220, 380);
        question = Named(new QPlainTextEdit(central), "txtQuestion");
        question->setGeometry(250, 30, 340, 80);
        // txtQuestion starts hidden because its visibility is what View reports as edit mode. The
        // Add handler opens it on the first click and adds its text on the second.
        question->hide();
        Named(new QLabel("&Question", central), "lblQ_Title")->setGeometry(250, 8, 80, 18);
        // The border frame covers exactly the rectangle of txtQuestion.
        Named(new QFrame(central), "shpQBorder")->setGeometry(250, 30, 340, 80);
        for (int i = 0; i < 4; ++i) {
            answers[i] = Named(new QLineEdit(central), "txtAns" + QString::number(i + 1));
            answers[i]->setGeometry(270, 130 + i * 26, 280, 22);
            Named(new QLabel(central), "imgChoiceOrbs" + QString::number(i + 1))
                ->setGeometry(560, 132 + i * 26, 18, 18);
        }
        reviews = Named(new QPlainTextEdit(central), "txtReviews");
        reviews->setGeometry(250, 250, 340, 120);
        add = Named(new QPushButton("&New Question", central), "cmdAdd");
        add->setGeometry(250, 400, 110, 26);
        edit = Named(new QPushButton("&Edit Question", central), "cmdEdit");
        edit->setGeometry(370, 400, 110, 26);
        // This button is the one Satisfy clicks for the ShuffleClicked wait.
        shuffleButton = Named(new QPushButton(central), "cmdToobarButtons1");
        shuffleButton->setGeometry(560, 105, 24, 22);
        Named(new QPushButton(central), "cmdQFormats1")->setGeometry(250, 8, 24, 22);
        // The rest of the controls the script switches, present but out of the way.
        for (const QString& name :
             QStringList{"cmdConfirmChanges", "cmdDelete", "cmdTestItem", "cmdQFormats2", "cmdQFormats3",
                         "cmdQFormats4", "cmdQFormats5"})
            Named(new QPushButton(central), name)->setGeometry(600, 440, 4, 4);
        // Labels and pictures the script only switches on, off or shows. Each is given a 4 by 4
        // corner at 600,440 so it exists without covering the controls the tests click.
        for (const QString& name :
             QStringList{"imgNavi0", "imgNavi1", "lblA_Title", "lblR_Title", "lblCharCount", "lblQCharCount",
                         "lblReviews", "picViewMode", "lblAnsLabels1", "lblAnsLabels2", "lblAnsLabels3",
                         "lblAnsLabels4"})
            Named(new QLabel(central), name)->setGeometry(600, 440, 4, 4);
        // Appending "x" leaves the script's name without a matching control before the tutorial is
        // built, which yields the one name misspeltNameIsWarnedAbout expects to be reported.
        if (!misspelt.isEmpty())
            findChild<QObject*>(misspelt)->setObjectName(misspelt + "x");
        resize(620, 470);
        // Once the tutorial is built it can look up every control it names, including the ones
        // added above.
        tutorial = new DesignerTutorial(*this, *this, messages, clock, tutorialActive);
        // The Designer's own commands, with their tutorial hooks.
        connect(add, &QPushButton::clicked, this, [this] {
            // While the tutorial is active it may veto the command; when NewQuestion returns false
            // nothing else happens.
            if (tutorial->Active() && !tutorial->NewQuestion())
                return;
            if (!question->isVisible()) {
                question->show();
                return;
            }
            if (cIndex == 0)
                return; // Add to List refused: no correct answer
            list->addItem(question->toPlainText());
            question->hide();
        });
        // Edit Question only opens the field, after the same kind of veto. At step 1 the tutorial
        // refuses it with "We don't need this right now."
        connect(edit, &QPushButton::clicked, this, [this] {
            if (tutorial->Active() && !tutorial->EditQuestion())
                return;
            question->show();
        });
    }

    // Keeps the static type of its argument, so callers get a QMenu*, QLabel* or QAction* back
    // rather than a QObject*.
    template <typename T> static T* Named(T* object, const QString& name) {
        object->setObjectName(name);
        return object;
    }
    // The snapshot the tutorial polls to judge its waits. Edit mode means the question field is
    // visible, and focus is the object name of the focused widget, or empty when nothing has
    // focus.
    TutorialView View() const override {
        TutorialView view;
        view.listCount = list->count();
        view.editMode = question->isVisible();
        view.focus = focusWidget() ? focusWidget()->objectName() : QString();
        view.questionText = question->toPlainText();
        for (int i = 0; i < 4; ++i)
            view.answers[i] = answers[i]->text();
        view.cIndex = cIndex;
        return view;
    }
    // A QMenu is also a QWidget, so menus are tried first and their menuAction is switched, which
    // greys the entry in the bar or parent menu. QAction is tried last because it is not a widget.
    // Names that match nothing are passed over without a word.
    void SetEnabled(const QStringList& names, bool enabled) override {
        for (const QString& name : names) {
            if (auto* menu = findChild<QMenu*>(name))
                menu->menuAction()->setEnabled(enabled);
            else if (auto* widget = findChild<QWidget*>(name))
                widget->setEnabled(enabled);
            else if (auto* action = findChild<QAction*>(name))
                action->setEnabled(enabled);
        }
    }
    // Only widgets can be shown or hidden here; a name that matches only a menu action is ignored.
    void SetShown(const QStringList& names, bool shown) override {
        for (const QString& name : names)
            if (auto* widget = findChild<QWidget*>(name))
                widget->setVisible(shown);
    }
    void RunAction(TutorialAction action) override {
        actions.append(action);
        // EnableAll and DisableAll switch every widget under the central widget except those whose
        // fourth character is 'W', such as "lblWNext" or "picWizard", so the tutorial's own panel
        // stays usable while the page is locked. Names shorter than four characters, empty ones
        // included, are switched.
        const bool enable = action == TutorialAction::EnableAll;
        if (enable || action == TutorialAction::DisableAll)
            for (QWidget* widget : centralWidget()->findChildren<QWidget*>())
                if (widget->objectName().size() < 4 || widget->objectName()[3] != 'W')
                    widget->setEnabled(enable);
        // Opens the question field the way a first New Question click does.
        if (action == TutorialAction::ShowAddQuestionPart)
            question->show();
        // Empties the list; shuffleMenuAndFinish expects a count of 0 after Finish.
        if (action == TutorialAction::FinishDesigner)
            list->clear();
    }

protected:
    // While the tutorial is active, closing asks the same question the quit tests expect. Any
    // answer but Yes cancels the close; Yes stops the tutorial first and then lets the window
    // close.
    void closeEvent(QCloseEvent* event) override {
        if (tutorial->Active()) {
            if (messages.ShowMessage("Quit the tutorial?", MsgIcon::Question, MsgButtons::YesNo,
                                     "Beginner's Tutorial") != MsgResult::Yes) {
                event->ignore();
                return;
            }
            tutorial->Stop();
        }
        event->accept();
    }
};

// Emits the timer's timeout through the meta-object system, so a tutorial tick happens at once and
// the timer's interval never matters. A failed QVERIFY here leaves only this helper, so callers
// test QTest::currentTestFailed.
void Fire(QWidget& window, const char* timerName) {
    auto* timer = window.findChild<QTimer*>(timerName);
    QVERIFY(timer);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

// Searches every descendant of the window by object name and returns null when none matches.
template <typename T> T* Child(QWidget& window, const QString& name) {
    return window.findChild<T*>(name);
}

// Refuses to click a hidden or disabled control: QTest::mouseClick on one would quietly do
// nothing, and the walk would stall until its guard ran out.
void Click(QWidget* widget) {
    QVERIFY(widget && widget->isVisible() && widget->isEnabled());
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Plays the author at whatever the tutorial waits for, or clicks Next.
void Satisfy(FakeDesigner& d) {
    // Does the one thing the current wait needs, then ends with a check tick so the tutorial can
    // see it and move on.
    switch (d.tutorial->Script().Waiting()) {
    case TutorialWait::EditModeEntered:
        // Edit mode is entered through New Question at step 2, and through Edit Question at any
        // other step.
        Click(d.tutorial->Script().TutorialStep() == 2 ? d.add : d.edit);
        break;
    case TutorialWait::QuestionFocused:
        d.question->setFocus();
        break;
    case TutorialWait::QuestionTyped:
        // Two seconds ticks after the typing count as the pause the tutorial waits for.
        // typingPauseInTheQuestion shows that one tick is not enough.
        QTest::keyClicks(d.question, "Where?");
        Fire(d, "tmrWSeconds");
        Fire(d, "tmrWSeconds");
        break;
    case TutorialWait::AnswerFocused:
        d.answers[0]->setFocus();
        break;
    case TutorialWait::AnswersTyped:
        for (QLineEdit* answer : d.answers)
            QTest::keyClicks(answer, "x");
        Fire(d, "tmrWSeconds");
        Fire(d, "tmrWSeconds");
        break;
    case TutorialWait::OrbLit:
        // Lighting an orb is modelled only by the number View reports, so setting cIndex to 1 is
        // enough.
        d.cIndex = 1;
        break;
    case TutorialWait::ReviewsFocused:
        d.reviews->setFocus();
        break;
    case TutorialWait::ListHasEntry:
        Click(d.add);
        break;
    case TutorialWait::MoreItems:
        // The wait is judged on listCount alone, so adding entries straight to the list meets it.
        d.list->addItems({"two", "three"});
        break;
    case TutorialWait::Pause:
        // Two seconds on the fake clock ends the pause; nothing else reads the time.
        d.clock.now = d.clock.now.addSecs(2);
        break;
    case TutorialWait::BoldOrSkip:
        Click(Child<QLabel>(d, "lblWSkip"));
        break;
    case TutorialWait::ShuffleClicked:
        Click(d.shuffleButton);
        break;
    case TutorialWait::None:
    case TutorialWait::NextClicked:
        Click(Child<QLabel>(d, "lblWNext"));
        break;
    }
    // The check timer is where the tutorial compares the view against its wait and advances, so
    // each attempt ends with one tick.
    Fire(d, "tmrWCheck");
}

void WalkTo(FakeDesigner& d, int step) {
    // The guard of 200 attempts ends the walk if some wait is never met, and a failed check inside
    // Satisfy stops it at once.
    for (int guard = 0; guard < 200 && d.tutorial->Script().TutorialStep() < step; ++guard) {
        Satisfy(d);
        if (QTest::currentTestFailed())
            return;
    }
    // One last check tick settles the step; the step must then equal the target exactly, so
    // walking past it fails too.
    Fire(d, "tmrWCheck");
    QCOMPARE(d.tutorial->Script().TutorialStep(), step);
}

// The tutorial's message text, read from its CLabel's caption.
QString Message(FakeDesigner& d) {
    return Child<CLabel>(d, "lblWMessage")->Caption();
}
} // namespace

// Each test builds its own FakeDesigner and starts the tutorial by hand, so no state carries over
// between tests.
class tst_DesignerTutorial : public QObject {
    Q_OBJECT
private slots:
    // A name of the script that matches no control is warned about, and every test here fails on it.
    void init() { QTest::failOnWarning(QRegularExpression("^Beginner's Tutorial: ")); }

    // Runs against the real Designer page from DesignerFixture rather than the fake: every name
    // the script uses must exist there.
    void everyNameOfTheScriptIsAControlOfTheDesignerPage() {
        DesignerFixture f;
        QCOMPARE(MissingTutorialControls(f.designer), QStringList());
    }

    // Each row takes a different lookup path: an answer field whose focus is watched, an orb, a
    // QMenu, a QAction inside a menu, and a name that is only shown or hidden.
    void misspeltNameIsWarnedAbout_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("answer field") << "txtAns3";               // focus watched, framed in a column
        QTest::newRow("orb below the first") << "imgChoiceOrbs4"; // framed with the first
        QTest::newRow("menu") << "mnuTools";
        QTest::newRow("menu item") << "mnuShuffleAll";
        QTest::newRow("shown only") << "picViewMode";
    }
    void misspeltNameIsWarnedAbout() {
        QFETCH(QString, name);
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QString("Beginner's Tutorial: the window has no control named \"%1\"").arg(name)));
        // The named control is renamed before the tutorial exists, so exactly that one name is
        // missing.
        FakeDesigner d(name);
        QCOMPARE(MissingTutorialControls(d), QStringList{name});
    }

    void startingAsksWhenTheListHasEntries_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("started");
        QTest::addRow("empty list") << 0 << MsgResult::No << 0 << true;
        QTest::addRow("entries, Yes") << 2 << MsgResult::Yes << 1 << true;
        QTest::addRow("entries, No") << 2 << MsgResult::No << 1 << false;
    }
    // Start asks only when the list has entries. With an empty list it starts without a question,
    // and the queued No is never read.
    void startingAsksWhenTheListHasEntries() {
        QFETCH(int, entries);
        QFETCH(MsgResult, answer);
        QFETCH(int, questions);
        QFETCH(bool, started);
        FakeDesigner d;
        d.show();
        for (int i = 0; i < entries; ++i)
            d.list->addItem("item");
        d.messages.answers.enqueue(answer);
        QCOMPARE(d.tutorial->Start(), started);
        QCOMPARE(d.messages.shown.size(), questions);
        if (questions > 0) {
            QCOMPARE(d.messages.shown[0].text,
                     "The current database will be closed to proceed with the tutorial.\r\nContinue?");
            QCOMPARE(d.messages.shown[0].title, "Beginner's Tutorial");
        }
        QCOMPARE(d.tutorialActive, started);
        QCOMPARE(Child<QWidget>(d, "picWizard")->isVisible(), started);
        // A start runs ClearDesigner and then DisableAll; a refused start runs nothing.
        QCOMPARE(d.actions,
                 started ? (QList<TutorialAction>{TutorialAction::ClearDesigner, TutorialAction::DisableAll})
                         : QList<TutorialAction>{});
        // "txtReviews" has 'R' as its fourth character, so DisableAll switches it off and the
        // started rows expect it disabled.
        QCOMPARE(d.reviews->isEnabled(), !started);
    }

    void panelFrameAndShadow() {
        FakeDesigner d;
        d.show();
        d.tutorial->Start();
        auto* panel = Child<QWidget>(d, "picWizard");
        auto* shadow = Child<QWidget>(d, "picWShadow");
        QCOMPARE(Child<QLabel>(d, "lblWTitle")->text(), "Beginner's Tutorial");
        // The shadow is the panel's rectangle moved 2 pixels right and 2 down.
        QCOMPARE(shadow->geometry(), panel->geometry().translated(2, 2));
        QVERIFY(!Child<QWidget>(d, "lblWSkip")->isVisible());
        Click(Child<QLabel>(d, "lblWNext"));
        QCOMPARE(Child<QLabel>(d, "lblWTitle")->text(), "Step 1 of 10");
        QVERIFY(!Child<QLabel>(d, "lblWNext")->isEnabled());
        auto* frame = Child<QWidget>(d, "shpWHighlite");
        // cmdAdd's geometry is relative to the central widget, so it is moved by the central
        // widget's position into window coordinates and widened by 2 pixels on each side.
        QCOMPARE(frame->geometry(),
                 d.add->geometry().translated(d.centralWidget()->pos()).adjusted(-2, -2, 2, 2));
        QVERIFY(frame->isVisible());
        QVERIFY(Child<QTimer>(d, "tmrWBlink")->isActive());
        QVERIFY(d.add->isEnabled());
        QVERIFY(!d.edit->isEnabled());
        // The frame must not keep the click from the control it outlines.
        QTest::mouseClick(d.add, Qt::LeftButton);
        QVERIFY(d.question->isVisible());
        Fire(d, "tmrWCheck");
        // The check tick changes the message but not the title: step 1 goes on after Add with a
        // second message.
        QCOMPARE(Child<QLabel>(d, "lblWTitle")->text(), "Step 1 of 10");
        QVERIFY(Message(d).startsWith("OK. Now we are in the"));
        QVERIFY(!Child<QTimer>(d, "tmrWBlink")->isActive());
        QVERIFY(!frame->isVisible());
        QVERIFY(d.edit->isEnabled()); // Cancel Adding, which only says it is not needed
        Click(d.edit);
        QCOMPARE(d.messages.texts(), QStringList{"We don't need this right now."});
    }

    // The question field must be focused and then hold a pause after typing. Three ticks after
    // "abc" do not finish the step, while two ticks after a fourth letter do.
    void typingPauseInTheQuestion() {
        FakeDesigner d;
        d.show();
        d.tutorial->Start();
        WalkTo(d, 6);
        d.question->setFocus();
        Fire(d, "tmrWCheck");
        QTest::keyClicks(d.question, "abc");
        for (int i = 0; i < 3; ++i)
            Fire(d, "tmrWSeconds");
        Fire(d, "tmrWCheck");
        QVERIFY(Message(d).startsWith("Now let's start adding"));
        QTest::keyClicks(d.question, "d");
        Fire(d, "tmrWSeconds");
        QVERIFY(!Message(d).startsWith("Sweet!"));
        Fire(d, "tmrWSeconds");
        QVERIFY(Message(d).startsWith("Sweet!"));
        QVERIFY(Child<QLabel>(d, "lblWNext")->isEnabled());
        // When the step finishes, focus moves to the tutorial panel.
        QCOMPARE(d.focusWidget(), Child<QWidget>(d, "picWizard"));
    }

    // Quitting through the lblWQuit link at steps 2 and 8, and through the cmdWQuitTutorial button
    // at step 15.
    void quittingClosesTheDesigner_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<MsgResult>("answer");
        QTest::addRow("link at 2, Yes") << 2 << false << MsgResult::Yes;
        QTest::addRow("link at 8, No") << 8 << false << MsgResult::No;
        QTest::addRow("button while making more, Yes") << 15 << true << MsgResult::Yes;
    }
    void quittingClosesTheDesigner() {
        QFETCH(int, step);
        QFETCH(bool, byButton);
        QFETCH(MsgResult, answer);
        FakeDesigner d;
        d.show();
        d.tutorial->Start();
        WalkTo(d, step);
        // Cleared so that only what quitting does is compared.
        d.actions.clear();
        d.messages.shown.clear();
        d.messages.answers.enqueue(answer);
        Click(byButton ? Child<QWidget>(d, "cmdWQuitTutorial") : Child<QWidget>(d, "lblWQuit"));
        const bool quit = answer == MsgResult::Yes;
        QCOMPARE(d.messages.texts(), QStringList{"Quit the tutorial?"});
        // Yes closes the window, clears tutorialActive and runs only EnableAll. No leaves all
        // three as they were.
        QCOMPARE(d.isVisible(), !quit);
        QCOMPARE(d.tutorialActive, !quit);
        QCOMPARE(d.actions,
                 quit ? QList<TutorialAction>{TutorialAction::EnableAll} : QList<TutorialAction>{});
        if (quit) {
            // The window itself is hidden after the quit, so isVisible would be false for every
            // child anyway; isVisibleTo tests each one's own state relative to the window.
            for (const char* name :
                 {"picWizard", "picWShadow", "shpWHighlite", "cmdWQuitTutorial", "lblWMakeMore"})
                QVERIFY2(!Child<QWidget>(d, name)->isVisibleTo(&d), name);
            for (const char* timer : {"tmrWCheck", "tmrWSeconds", "tmrWBlink"})
                QVERIFY2(!Child<QTimer>(d, timer)->isActive(), timer);
        }
    }

    // At step 26 the tutorial opens the Tools menu on its own and highlights Shuffle Answer
    // Choices and then Selected.
    void shuffleMenuAndFinish() {
        FakeDesigner d;
        d.show();
        d.tutorial->Start();
        WalkTo(d, 26);
        // QTRY_VERIFY lets the event loop run until the submenu has actually popped up.
        QTRY_VERIFY(d.shuffle->isVisible());
        QCOMPARE(d.tools->activeAction(), d.shuffle->menuAction());
        QCOMPARE(d.shuffle->activeAction()->objectName(), "mnuShuffleSelected");
        // The open menu is closed so the clicks that follow reach the page.
        d.tools->close();
        WalkTo(d, 29);
        // On the last step the Next label reads "Finish" and the quit link is hidden.
        QCOMPARE(Child<QLabel>(d, "lblWNext")->text(), "Finish");
        QVERIFY(!Child<QWidget>(d, "lblWQuit")->isVisible());
        d.actions.clear();
        Click(Child<QLabel>(d, "lblWNext"));
        // Finishing runs EnableAll before FinishDesigner, and that order is compared.
        QCOMPARE(d.actions,
                 (QList<TutorialAction>{TutorialAction::EnableAll, TutorialAction::FinishDesigner}));
        QVERIFY(!d.tutorialActive);
        QCOMPARE(d.list->count(), 0);
        QVERIFY(!Child<QWidget>(d, "picWizard")->isVisible());
        QCOMPARE(Child<QLabel>(d, "lblWNext")->text(), "Next");
        // A second tutorial starts from the beginning.
        d.tutorial->Start();
        QCOMPARE(Child<QLabel>(d, "lblWTitle")->text(), "Beginner's Tutorial");
        QVERIFY(Child<QWidget>(d, "lblWQuit")->isVisible());
    }
};

QTEST_MAIN(tst_DesignerTutorial)
#include "tst_DesignerTutorial.moc"
