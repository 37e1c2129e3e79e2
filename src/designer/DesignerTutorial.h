#pragma once
// The Beginner's Tutorial on the Designer Page: owns the script's state machine, the tutorial's
// panel and its timers, and talks to the Designer through TutorialHost. It watches the key
// releases in the question and answer fields and the clicks on the answers' Shuffle button by
// itself; the Designer calls it from the commands that behave differently while it runs.

#include "TutorialPanel.h"
#include "TutorialScript.h"

#include <QObject>
#include <QStringList>

class Clock;
class Messages;
class QTimer;
class QWidget;

// What the tutorial needs of the Designer.
class TutorialHost {
public:
    virtual ~TutorialHost() = default;
    // The Designer's state as it is now; focus is the objectName of the window's focus widget.
    virtual TutorialView View() const = 0;
    // Enables or disables the named controls and menu items. A menu's name (mnuGlossary,
    // mnuTools, mnuShuffle) stands for its entry in the menu bar or in its parent menu.
    virtual void SetEnabled(const QStringList& names, bool enabled) = 0;
    // Shows or hides the named controls.
    virtual void SetShown(const QStringList& names, bool shown) = 0;
    // The Designer's own part of a step (TutorialScript.h says what each action does).
    virtual void RunAction(TutorialAction action) = 0;
};

// The names of ScriptControlNames() that match no control of the window (for the names it
// switches, no control, menu or menu item either).
QStringList MissingTutorialControls(const QWidget& window);

class DesignerTutorial : public QObject {
    Q_OBJECT
public:
    // tutorialActive is the program-wide TutorialActive flag, kept in step with the script. Every
    // name of the script that matches no control of the window is warned about at once.
    DesignerTutorial(TutorialHost& host, QWidget& window, Messages& messages, const Clock& clock,
                     bool& tutorialActive);

    bool Active() const { return m_tutorial.Active(); }
    const Tutorial& Script() const { return m_tutorial; }

    // Help > Beginner's Tutorial, and Yes to the first-run welcome. A list with entries is
    // closed only after the author agrees; false when the author declined.
    bool Start();
    // New Question / Add to List pressed: true when the Designer goes on as usual.
    bool NewQuestion();
    // Edit Question / Cancel pressed: true when the Designer goes on as usual.
    bool EditQuestion();
    // The Designer is closing and the author agreed to quit the tutorial: it stops at once and
    // the Designer gets every control back.
    void Stop();
    // The Next link.
    void lblWNext_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Hands the script's changes to the Designer and shows the screen.
    void Mirror();
    void OpenShuffleMenu();

    TutorialHost& m_host;
    QWidget& m_window;
    Messages& m_messages;
    bool& m_tutorialActive;
    Tutorial m_tutorial;
    TutorialPanel m_panel;
    QTimer* m_tmrWCheck = nullptr; // the waiting step's short re-check
    QTimer* m_tmrWSeconds = nullptr;
};
