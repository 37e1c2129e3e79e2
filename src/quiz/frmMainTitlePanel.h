#pragma once
// The full-screen title panel of the quiz screen: the database title (and its author) on a dark
// strip that slides in from the top edge while the mouse is near it, and out again.

#include <QFrame>
#include <QTimer>

class QLabel;

class frmMainTitlePanel : public QFrame {
    Q_OBJECT
public:
    explicit frmMainTitlePanel(QWidget* window);

    // Puts the texts on the panel just above the window's top edge and starts sliding it in.
    // An author of "-" is left out and the title centred alone.
    void SlideIn(const QString& title, const QString& author, int width);
    // Starts sliding out a panel that is in or coming in.
    void SlideOut();
    // Hides the panel at once and stops it.
    void Stop();
    bool InOrComingIn() const { return isVisible() && m_direction != Direction::Out; }
    bool MovingOrShown() const { return isVisible() && (m_timer.isActive() || y() >= 0); }
    // One timer step; public so tests can drive it without waiting.
    void SlideStep();

private:
    enum class Direction { In, Out };

    QLabel* m_title = nullptr;
    QLabel* m_author = nullptr;
    QTimer m_timer;
    Direction m_direction = Direction::In;
};
