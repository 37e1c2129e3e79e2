#pragma once
// The tutorial's own controls over the Designer: the pale yellow message panel with its shadow,
// title, rich message and Next/Skip/Quit links, the blinking frame around the control of the
// task, the Quit Tutorial button and the make-more counter. It shows a TutorialScreen and
// forwards the clicks; it decides nothing.

#include "TutorialScript.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class CLabel;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

class TutorialPanel : public QObject {
    Q_OBJECT
public:
    // The controls are created hidden over the window.
    explicit TutorialPanel(QWidget& window);

    // Places the panel and the frame in the window and shows what the screen says. The frame's
    // target, and the question list the panel and the button keep to, are found by objectName.
    void Show(const TutorialScreen& screen, QWidget& window);
    void TakeFocus();

signals:
    void NextClicked();
    void SkipClicked();
    // The Quit link or the Quit Tutorial button.
    void QuitClicked();

private:
    void PlacePanel(PanelPlace place, QWidget& window);
    void PlaceAboveList(QWidget& window);
    void ShowFrame(const TutorialFrame& frame, QWidget& window);
    void ShiftButton(const QString& name, QWidget& window);

    QFrame* m_picWizard = nullptr;
    QFrame* m_picWShadow = nullptr;
    QLabel* m_lblWTitle = nullptr;
    CLabel* m_lblWMessage = nullptr;
    QLabel* m_lblWNext = nullptr;
    QLabel* m_lblWSkip = nullptr;
    QLabel* m_lblWQuit = nullptr;
    QFrame* m_shpWHighlite = nullptr;
    QTimer* m_tmrWBlink = nullptr;
    QPushButton* m_cmdWQuitTutorial = nullptr;
    QLabel* m_lblWMakeMore = nullptr;
    // The toolbar button standing out of its row, and where it stood.
    QPointer<QWidget> m_shifted;
    QPoint m_shiftedFrom;
};
