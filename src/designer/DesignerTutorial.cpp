/*
 * Connects the tutorial script to the live Designer window. Two timers, the panel's links, key
 * releases in the typing fields and the Shuffle button each call into the Tutorial and then into
 * Mirror. Mirror applies the changes the script has gathered through TutorialHost, redraws the
 * panel, and keeps the program-wide tutorialActive flag and both timers in step with the script,
 * so every call that changes the script is followed by Mirror. NewQuestion and EditQuestion tell
 * the Designer whether to run its own command.
 */
#include "DesignerTutorial.h"

#include "Messages.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace {
// The 100 ms timer lets a waiting step re-check the Designer's view; the one-second timer drives
// SecondsTick.
constexpr int CheckMilliseconds = 100;
constexpr int SecondMilliseconds = 1000;
const QString TutorialTitle = QStringLiteral("Beginner's Tutorial");
// Key releases in these fields reach the script; a name the window lacks is skipped without a
// word.
const QStringList TypingFields{"txtQuestion", "txtAns1", "txtAns2", "txtAns3", "txtAns4"};
} // namespace

QStringList MissingTutorialControls(const QWidget& window) {
    const TutorialControlNames names = ScriptControlNames();
    QStringList missing;
    // A switched name may be a widget or an action, so menu items pass; a widget name must be a
    // widget, and a name in both lists is reported once.
    for (const QString& name : names.switched)
        if (!window.findChild<QWidget*>(name) && !window.findChild<QAction*>(name))
            missing.append(name);
    for (const QString& name : names.widgets)
        if (!window.findChild<QWidget*>(name) && !missing.contains(name))
            missing.append(name);
    return missing;
}

DesignerTutorial::DesignerTutorial(TutorialHost& host, QWidget& window, Messages& messages,
                                   const Clock& clock, bool& tutorialActive)
    : QObject(&window), m_host(host), m_window(window), m_messages(messages),
      m_tutorialActive(tutorialActive), m_tutorial(clock), m_panel(window) {
    // A misspelt name would leave its step doing nothing without a word: say so loudly instead.
    for (const QString& name : MissingTutorialControls(window))
        qWarning("Beginner's Tutorial: the window has no control named \"%s\"", qUtf8Printable(name));
    m_tmrWCheck = new QTimer(this);
    m_tmrWCheck->setObjectName("tmrWCheck");
    m_tmrWCheck->setInterval(CheckMilliseconds);
    // Each tick hands the script a fresh View before Mirror applies what the tick changed.
    connect(m_tmrWCheck, &QTimer::timeout, this, [this] {
        m_tutorial.Tick(m_host.View());
        Mirror();
    });
    m_tmrWSeconds = new QTimer(this);
    m_tmrWSeconds->setObjectName("tmrWSeconds");
    m_tmrWSeconds->setInterval(SecondMilliseconds);
    connect(m_tmrWSeconds, &QTimer::timeout, this, [this] {
        m_tutorial.SecondsTick(m_host.View());
        Mirror();
    });
    connect(&m_panel, &TutorialPanel::NextClicked, this, &DesignerTutorial::lblWNext_Click);
    connect(&m_panel, &TutorialPanel::SkipClicked, this, [this] {
        m_tutorial.Skip(m_host.View());
        Mirror();
    });
    // Quitting is closing the Designer, whose closing asks "Quit the tutorial?" once.
    connect(&m_panel, &TutorialPanel::QuitClicked, &m_window, &QWidget::close);
    for (const QString& name : TypingFields)
        if (QWidget* field = m_window.findChild<QWidget*>(name))
            field->installEventFilter(this);
    // Without this button the script never hears of a shuffle.
    if (auto* shuffle = m_window.findChild<QAbstractButton*>("cmdToobarButtons1"))
        connect(shuffle, &QAbstractButton::clicked, this, [this] {
            m_tutorial.ShuffleClicked(m_host.View());
            Mirror();
        });
}

bool DesignerTutorial::Start() {
    // Starting while the tutorial already runs succeeds with no question.
    if (m_tutorial.Active())
        return true;
    const TutorialView view = m_host.View();
    // Only a list with entries asks; with an empty list the tutorial starts at once.
    if (view.listCount > 0 &&
        m_messages.ShowMessage(
            "The current database will be closed to proceed with the tutorial.\r\nContinue?",
            MsgIcon::Question, MsgButtons::YesNo, TutorialTitle, &m_window) != MsgResult::Yes)
        return false;
    m_tutorial.Start(view);
    Mirror();
    return true;
}

bool DesignerTutorial::NewQuestion() {
    // Normal lets the Designer run the command; Handled means the script acted instead, so its
    // changes are mirrored; Ignore and NotNeededNow block the command without a message.
    switch (m_tutorial.NewQuestion()) {
    case TutorialCommand::Normal:
        return true;
    case TutorialCommand::Handled:
        Mirror();
        return false;
    case TutorialCommand::Ignore:
    case TutorialCommand::NotNeededNow:
        return false;
    }
    return false;
}

bool DesignerTutorial::EditQuestion() {
    // Unlike NewQuestion, NotNeededNow tells the author here, and Handled is not mirrored.
    switch (m_tutorial.EditQuestion()) {
    case TutorialCommand::Normal:
        return true;
    case TutorialCommand::NotNeededNow:
        m_messages.ShowMessage("We don't need this right now.", MsgIcon::Information, MsgButtons::OK,
                               TutorialTitle, &m_window);
        return false;
    case TutorialCommand::Handled:
    case TutorialCommand::Ignore:
        return false;
    }
    return false;
}

void DesignerTutorial::Stop() {
    m_tutorial.Quit();
    Mirror();
}

void DesignerTutorial::lblWNext_Click() {
    m_tutorial.Next(m_host.View());
    Mirror();
}

bool DesignerTutorial::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases while the script runs count; the event still goes on to the field, so no
    // typing is lost.
    if (event->type() == QEvent::KeyRelease && m_tutorial.Active()) {
        m_tutorial.KeyReleased();
        // A new key release starts the two-second pause afresh.
        m_tmrWSeconds->start();
    }
    return QObject::eventFilter(watched, event);
}

void DesignerTutorial::Mirror() {
    const TutorialChanges changes = m_tutorial.TakeChanges();
    // Actions run first, then disabling before enabling and hiding before showing, so a name in
    // both lists ends up enabled or shown.
    for (const TutorialAction action : changes.actions)
        m_host.RunAction(action);
    if (!changes.disable.isEmpty())
        m_host.SetEnabled(changes.disable, false);
    if (!changes.enable.isEmpty())
        m_host.SetEnabled(changes.enable, true);
    if (!changes.hide.isEmpty())
        m_host.SetShown(changes.hide, false);
    if (!changes.show.isEmpty())
        m_host.SetShown(changes.show, true);
    // The panel is drawn again on every Mirror, whether or not anything changed.
    m_panel.Show(m_tutorial.Screen(), m_window);
    if (changes.focusPanel)
        m_panel.TakeFocus();
    if (changes.openShuffleMenu)
        OpenShuffleMenu();

    // Afterwards the check timer runs only while the script is active and the seconds timer only
    // while the script wants it; a timer already running is not started again, so its interval
    // does not restart.
    m_tutorialActive = m_tutorial.Active();
    if (!m_tutorial.Active())
        m_tmrWCheck->stop();
    else if (!m_tmrWCheck->isActive())
        m_tmrWCheck->start();
    if (!m_tutorial.SecondsTimerRunning())
        m_tmrWSeconds->stop();
    else if (!m_tmrWSeconds->isActive())
        m_tmrWSeconds->start();
}

void DesignerTutorial::OpenShuffleMenu() {
    auto* bar = m_window.findChild<QMenuBar*>();
    auto* tools = m_window.findChild<QMenu*>("mnuTools");
    auto* shuffle = m_window.findChild<QMenu*>("mnuShuffle");
    // Without the menu bar, the Tools menu or the Shuffle submenu, the step opens nothing.
    if (!bar || !tools || !shuffle)
        return;
    m_window.raise();
    m_window.activateWindow();
    // The menus open once the panel has shown the step.
    QTimer::singleShot(0, bar, [bar, tools, shuffle] {
        // Makes Tools active in the bar, Shuffle within Tools, and Shuffle's first entry, if it
        // has one.
        bar->setActiveAction(tools->menuAction());
        tools->setActiveAction(shuffle->menuAction());
        if (!shuffle->actions().isEmpty())
            shuffle->setActiveAction(shuffle->actions().constFirst());
    });
}
