/*
 * Shows the quiz screen's full-screen title strip: the constructor builds a dark frame that
 * ignores the mouse, with a title and an author label, and leaves it hidden. SlideIn lays the
 * labels out inside the 50-pixel strip, parks the strip just above the top edge and starts the
 * timer. SlideStep, run on each tick, moves the strip 3 pixels toward its goal. SlideIn and
 * SlideOut only set m_direction and start the timer. The strip stops at y 0 going in; going out it
 * stops at -50 and is hidden. One full slide takes 17 ticks, about 255 ms.
 */
#include "frmMainTitlePanel.h"

#include "frmMainControls.h"

#include <QLabel>

namespace {
constexpr int PanelHeight = 50;
constexpr int StepPixels = 3;
// A window timer of 1 ms ticks at the system's timer resolution; this keeps the slide visible.
constexpr int StepMilliseconds = 15;
} // namespace

frmMainTitlePanel::frmMainTitlePanel(QWidget* window) : QFrame(window) {
    setObjectName("picFS_TitleName");
    // It only shows the title: a click goes to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    dark.setColor(QPalette::WindowText, Qt::white);
    setPalette(dark);
    m_title = new QLabel(this);
    m_title->setObjectName("lblFS_TitleName");
    SetRelativeFont(*m_title, 3, true);
    m_author = new QLabel(this);
    m_author->setObjectName("lblFS_AuthorName");
    m_timer.setObjectName("tmrSlideFS_TitleName");
    m_timer.setInterval(StepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &frmMainTitlePanel::SlideStep);
    hide();
}

void frmMainTitlePanel::SlideIn(const QString& title, const QString& author, int width) {
    m_title->setText(title);
    m_title->adjustSize();
    // The author label gets its text even when hidden; only its visibility decides the layout
    // below.
    m_author->setVisible(author != "-");
    m_author->setText("by " + author);
    m_author->adjustSize();
    // isVisibleTo asks about the label alone, since the panel itself may still be hidden here,
    // which would make isVisible false.
    if (m_author->isVisibleTo(this)) {
        // Both lines are centred as a block, e.g. heights 20 and 15 give a top of (50 - 35) / 2 =
        // 7.
        const int top = (PanelHeight - m_title->height() - m_author->height()) / 2;
        m_title->move((width - m_title->width()) / 2, top);
        m_author->move(m_title->x() + 1, top + m_title->height());
    } else {
        m_title->move((width - m_title->width()) / 2, (PanelHeight - m_title->height()) / 2);
    }
    // Starting fully above the window's top edge, so the first step shows only 3 pixels of the
    // strip.
    setGeometry(0, -PanelHeight, width, PanelHeight);
    raise();
    show();
    // Setting In also turns round a strip that is sliding out.
    m_direction = Direction::In;
    m_timer.start();
}

void frmMainTitlePanel::SlideOut() {
    // A hidden strip, or one already going out, is left alone, so the slide-out is not restarted.
    if (!InOrComingIn())
        return;
    m_direction = Direction::Out;
    m_timer.start();
}

void frmMainTitlePanel::Stop() {
    m_timer.stop();
    hide();
}

void frmMainTitlePanel::SlideStep() {
    if (m_direction == Direction::In) {
        const int top = y() + StepPixels;
        // Clamped at 0: from -2 the next step would reach 1, so the strip lands on 0 and the timer
        // stops.
        move(x(), std::min(top, 0));
        if (top >= 0)
            m_timer.stop();
        return;
    }
    const int top = y() - StepPixels;
    move(x(), std::max(top, -PanelHeight));
    if (top <= -PanelHeight) {
        m_timer.stop();
        hide();
    }
}
