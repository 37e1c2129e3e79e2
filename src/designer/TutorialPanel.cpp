/*
 * Builds the tutorial's widgets as hidden children of the window and lays each TutorialScreen out
 * over it. Show sets the texts, places the panel and its shadow, and keeps the Quit Tutorial
 * button and the counter over the question list. It then shifts the named toolbar button and
 * frames the target control. The window's controls are looked up by objectName on every call, so a
 * missing control leaves its step undone. The links' and the button's clicks are only forwarded as
 * signals. The shifted button and its old position persist across Show calls, so a shift is undone
 * exactly once.
 */
#include "TutorialPanel.h"

#include "CLabel.h"
#include "ColorCodes.h"
#include "clsLabelHover.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr QSize PanelSize(340, 150);
constexpr int ShadowOffset = 2;
constexpr int FrameOutside = 2;
constexpr int FrameBorder = 3;
constexpr int ButtonShift = 4;
constexpr int BlinkMilliseconds = 450;
const QColor PaleYellow(255, 255, 225);
const QColor ShadowGrey(128, 128, 128);

// Each panel paints its own colour over the window through its palette and starts hidden at the
// fixed panel size.
QFrame* MakePanel(const QString& name, const QColor& colour, QWidget& window) {
    auto* panel = new QFrame(&window);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->resize(PanelSize);
    panel->hide();
    return panel;
}

QLabel* MakeLink(const QString& name, const QString& caption, QWidget* panel) {
    auto* link = new QLabel(caption, panel);
    link->setObjectName(name);
    auto* hover = new clsLabelHover(link);
    hover->SetLabelHover(link);
    return link;
}

// A disabled link keeps its text but shows the arrow cursor instead of the hand.
void SetLinkOn(QLabel& link, bool on) {
    link.setEnabled(on);
    link.setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The inner area of the window: below the menu bar of a main window.
QRect InnerArea(QWidget& window) {
    // The central widget's geometry is in the main window's coordinates and leaves out the menu
    // bar; any other window uses its whole rectangle.
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->centralWidget())
        return main->centralWidget()->geometry();
    return window.rect();
}

QRect InWindow(const QWidget& control, QWidget& window) {
    // mapTo gives the control's position in the window's coordinates however deep it sits; every
    // caller passes a control found by findChild, so the window is always an ancestor.
    return {control.mapTo(&window, QPoint(0, 0)), control.size()};
}
} // namespace

TutorialPanel::TutorialPanel(QWidget& window) : QObject(&window) {
    // The shadow is created first, so the panel, a later sibling, lies over it; Show raises them
    // in the same order.
    m_picWShadow = MakePanel("picWShadow", ShadowGrey, window);
    m_picWizard = MakePanel("picWizard", PaleYellow, window);
    m_picWizard->setFrameShape(QFrame::Box);
    m_picWizard->setFocusPolicy(Qt::ClickFocus);

    m_lblWTitle = new QLabel(m_picWizard);
    m_lblWTitle->setObjectName("lblWTitle");
    QFont bold = m_lblWTitle->font();
    bold.setBold(true);
    m_lblWTitle->setFont(bold);
    m_lblWTitle->setGeometry(10, 8, PanelSize.width() - 20, 18);

    m_lblWMessage = new CLabel("lblWMessage", m_picWizard);
    m_lblWMessage->SetBackColor(ToColorCode(PaleYellow));
    m_lblWMessage->SetWordWrap(true);
    m_lblWMessage->SetCaption("");
    m_lblWMessage->setGeometry(10, 30, PanelSize.width() - 20, PanelSize.height() - 58);

    const int linkTop = PanelSize.height() - 24;
    m_lblWQuit = MakeLink("lblWQuit", "Quit", m_picWizard);
    m_lblWQuit->move(10, linkTop);
    m_lblWSkip = MakeLink("lblWSkip", "Skip", m_picWizard);
    m_lblWSkip->move(PanelSize.width() - 100, linkTop);
    m_lblWNext = MakeLink("lblWNext", "Next", m_picWizard);
    m_lblWNext->setGeometry(PanelSize.width() - 55, linkTop, 45, m_lblWNext->sizeHint().height());
    m_lblWSkip->hide();
    // Each link's clsLabelHover, made by MakeLink, is found again here to forward its clicks.
    connect(m_lblWNext->findChild<clsLabelHover*>(), &clsLabelHover::Click, this,
            &TutorialPanel::NextClicked);
    connect(m_lblWSkip->findChild<clsLabelHover*>(), &clsLabelHover::Click, this,
            &TutorialPanel::SkipClicked);
    connect(m_lblWQuit->findChild<clsLabelHover*>(), &clsLabelHover::Click, this,
            &TutorialPanel::QuitClicked);

    m_shpWHighlite = new QFrame(&window);
    m_shpWHighlite->setObjectName("shpWHighlite");
    // The frame lies over the control of the task, which must still take the clicks.
    m_shpWHighlite->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shpWHighlite->hide();
    m_tmrWBlink = new QTimer(this);
    m_tmrWBlink->setObjectName("tmrWBlink");
    m_tmrWBlink->setInterval(BlinkMilliseconds);
    // Each tick flips the frame's visibility, so it blinks with a period of about 900 ms.
    connect(m_tmrWBlink, &QTimer::timeout, this,
            [this] { m_shpWHighlite->setVisible(!m_shpWHighlite->isVisible()); });

    m_cmdWQuitTutorial = new QPushButton("Quit Tutorial", &window);
    m_cmdWQuitTutorial->setObjectName("cmdWQuitTutorial");
    m_cmdWQuitTutorial->setCursor(Qt::PointingHandCursor);
    m_cmdWQuitTutorial->resize(m_cmdWQuitTutorial->sizeHint());
    m_cmdWQuitTutorial->hide();
    connect(m_cmdWQuitTutorial, &QPushButton::clicked, this, &TutorialPanel::QuitClicked);

    m_lblWMakeMore = new QLabel(MakeMoreText, &window);
    m_lblWMakeMore->setObjectName("lblWMakeMore");
    m_lblWMakeMore->setFrameShape(QFrame::Box);
    m_lblWMakeMore->hide();
}

void TutorialPanel::Show(const TutorialScreen& screen, QWidget& window) {
    m_lblWTitle->setText(screen.title);
    m_lblWMessage->SetCaption(screen.message);
    m_lblWNext->setText(screen.nextCaption);
    SetLinkOn(*m_lblWNext, screen.nextEnabled);
    m_lblWSkip->setVisible(screen.skipShown);
    m_lblWQuit->setVisible(screen.quitShown);

    PlacePanel(screen.place, window);
    m_picWizard->setVisible(screen.panelShown);
    // The shadow and the panel show and hide together; raising them puts both over any window
    // controls shown since.
    m_picWShadow->setVisible(screen.panelShown);
    if (screen.panelShown) {
        m_picWShadow->raise();
        m_picWizard->raise();
    }

    PlaceAboveList(window);
    m_lblWMakeMore->setText(screen.makeMore);
    m_lblWMakeMore->adjustSize();
    m_lblWMakeMore->setVisible(screen.makeMoreShown);
    m_cmdWQuitTutorial->setVisible(screen.quitButtonShown);
    m_cmdWQuitTutorial->setEnabled(screen.quitButtonEnabled);
    for (QWidget* above : {static_cast<QWidget*>(m_lblWMakeMore), static_cast<QWidget*>(m_cmdWQuitTutorial)})
        if (above->isVisible())
            above->raise();

    ShiftButton(screen.shiftedButton, window);
    ShowFrame(screen.frame, window);
}

void TutorialPanel::TakeFocus() {
    if (m_picWizard->isVisible())
        m_picWizard->setFocus();
}

void TutorialPanel::PlacePanel(PanelPlace place, QWidget& window) {
    const QRect inner = InnerArea(window);
    const int width = PanelSize.width(), height = PanelSize.height();
    const int centredLeft = inner.x() + (inner.width() - width) / 2;
    const int middleTop = inner.y() + (inner.height() - height) / 2;
    // For AboveMiddle, the panel sits one panel height above the centred position, but not above
    // the inner area. An inner area at y 20 and 600 high gives a centred top of 245 and a panel
    // top of 95; at 400 high, 145 - 150 would be above 20, so the top stays at 20.
    QPoint at(centredLeft, qMax(inner.y(), middleTop - height));
    switch (place) {
    case PanelPlace::AboveMiddle:
        break;
    case PanelPlace::Centre:
        at.setY(middleTop);
        break;
    case PanelPlace::TopLeft:
        at = inner.topLeft() + QPoint(5, 24);
        break;
    case PanelPlace::RightMiddle:
        at = QPoint(inner.x() + inner.width() - 5 - width, middleTop);
        break;
    case PanelPlace::LeftOfList:
        at = QPoint(inner.x() + 5, middleTop);
        // Centres the panel vertically on the question list when the list exists; otherwise the
        // panel stays at the inner area's middle.
        if (const auto* list = window.findChild<QWidget*>("lstQuestion"))
            at.setY(InWindow(*list, window).center().y() - height / 2);
        break;
    }
    m_picWizard->move(at);
    m_picWShadow->move(at + QPoint(ShadowOffset, ShadowOffset));
}

void TutorialPanel::PlaceAboveList(QWidget& window) {
    const auto* list = window.findChild<QWidget*>("lstQuestion");
    if (!list)
        return;
    // QRect::right() is the last pixel column, so the button's left is right() + 1 minus its
    // width; that lines its right edge up with the list's.
    const QRect listRect = InWindow(*list, window);
    // Above the list, but never over the menu bar.
    m_cmdWQuitTutorial->move(
        listRect.right() + 1 - m_cmdWQuitTutorial->width(),
        qMax(InnerArea(window).top(), listRect.top() - m_cmdWQuitTutorial->height() - 1));
    // The counter stands where the list's count label stands.
    const auto* count = window.findChild<QWidget*>("lblQNum");
    m_lblWMakeMore->move(count ? InWindow(*count, window).topLeft()
                               : listRect.topLeft() - QPoint(0, m_lblWMakeMore->height() + 1));
}

void TutorialPanel::ShowFrame(const TutorialFrame& frame, QWidget& window) {
    // FrameMode::Off, or a target that isn't found, stops the blinking and hides the frame.
    const auto* target = frame.mode == FrameMode::Off ? nullptr : window.findChild<QWidget*>(frame.target);
    if (!target) {
        m_tmrWBlink->stop();
        m_shpWHighlite->hide();
        return;
    }
    QRect outline = InWindow(*target, window);
    if (frame.column) {
        // The target is the first of four numbered controls, framed as one column.
        const QString stem = frame.target.chopped(1);
        // For example, a target named X1 adds X2, X3 and X4 where they exist, and the outline
        // grows to their union.
        for (int i = 2; i <= 4; ++i)
            if (const auto* below = window.findChild<QWidget*>(stem + QString::number(i)))
                outline = outline.united(InWindow(*below, window));
    }
    // The frame stands 2 pixels outside the outline on every side, with a 3-pixel border and a
    // transparent inside.
    m_shpWHighlite->setGeometry(outline.adjusted(-FrameOutside, -FrameOutside, FrameOutside, FrameOutside));
    m_shpWHighlite->setStyleSheet(QStringLiteral("QFrame#shpWHighlite { border: %1px solid %2; background: "
                                                 "transparent; }")
                                      .arg(FrameBorder)
                                      .arg(ToQColor(frame.colour, m_shpWHighlite->palette()).name()));
    m_shpWHighlite->raise();
    if (frame.mode == FrameMode::Steady) {
        m_tmrWBlink->stop();
        m_shpWHighlite->show();
    } else if (!m_tmrWBlink->isActive()) {
        m_shpWHighlite->show();
        m_tmrWBlink->start();
    }
}

void TutorialPanel::ShiftButton(const QString& name, QWidget& window) {
    QWidget* wanted = name.isEmpty() ? nullptr : window.findChild<QWidget*>(name);
    // The same button twice does nothing, so a repeated Show never shifts it further; an empty or
    // unknown name restores the old button.
    if (wanted == m_shifted)
        return;
    // m_shifted is a QPointer, so a deleted button reads as null and is not moved back.
    if (m_shifted)
        m_shifted->move(m_shiftedFrom);
    m_shifted = wanted;
    if (wanted) {
        m_shiftedFrom = wanted->pos();
        // For example, a button at (200, 30) moves to (196, 30), and returns to (200, 30) when
        // another name or none is shown.
        wanted->move(m_shiftedFrom - QPoint(ButtonShift, 0));
    }
}
