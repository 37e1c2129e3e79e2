/*
 * Draws a colour palette on a given widget and turns the pointer's moves and clicks on it into a
 * chosen colour. SetPalette sizes the widget and adds a blue selection frame and a "More color"
 * label to it, then hides it; from then on eventFilter paints it and handles its mouse events.
 * Moving over the cell area moves the frame to the cell under the pointer, and pointing at the
 * label frames the label. A left release inside the widget hides it and emits ColorChosen with
 * that cell's colour, while a click on the label, reported by m_moreColorHover, opens the chooser
 * from Messages and emits what it returns. Until SetPalette binds a widget, ShowBelow, Hide and
 * ChooseMoreColor do nothing.
 */
#include "clsPalette.h"

#include "ColorCodes.h"
#include "ColorPalette.h"
#include "Messages.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The chooser's starting colour while m_tag is still empty, that is, before any colour has been
// chosen through it.
constexpr quint32 White = 16777215;
// Place of the "More color" label in the palette. Paint draws the divider three pixels above its
// top (y 90 for a top of 93), and FrameMoreColor frames it.
const QRect MoreColorGeometry(5, 93, 133, 18);
} // namespace

clsPalette::clsPalette(Messages& messages, QObject* parent) : QObject(parent), m_messages(messages) {
    // Connected once, here, so every click the hover helper reports reaches ChooseMoreColor.
    connect(&m_moreColorHover, &clsLabelHover::Click, this, &clsPalette::ChooseMoreColor);
}

void clsPalette::SetPalette(QWidget* picPalette) {
    // A null widget leaves the palette unbound, and each public call then returns at its null
    // check.
    m_palette = picPalette;
    if (!m_palette)
        return;
    m_palette->setFixedSize(PaletteWidth, PaletteHeight);
    m_palette->setFocusPolicy(Qt::NoFocus);
    // Tracking delivers MouseMove with no button held, so the frame follows the pointer over the
    // cells.
    m_palette->setMouseTracking(true);
    // The picture's paint and mouse events go through eventFilter, which draws it and answers the
    // clicks.
    m_palette->installEventFilter(this);

    m_moreColor = new QLabel("More color", m_palette);
    m_moreColor->setObjectName("lblMoreColor");
    m_moreColor->setGeometry(MoreColorGeometry);
    m_moreColor->setAlignment(Qt::AlignCenter);
    // The link handles its own click; the picture under it must not take it for a cell.
    m_moreColor->setAttribute(Qt::WA_NoMousePropagation);
    // Filtered as well, so entering or moving over the label frames it.
    m_moreColor->installEventFilter(this);
    m_moreColorHover.SetLabelHover(m_moreColor);

    m_square = new QFrame(m_palette);
    m_square->setObjectName("shpSelect");
    m_square->setStyleSheet("QFrame#shpSelect { border: 3px solid #0000ff; background: transparent; }");
    // Clicks pass through the frame to the cell beneath it.
    m_square->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Cells are numbered from 1, as Paint's loop shows, so the frame starts on the first cell.
    FrameCell(1);
    m_palette->hide();
}

void clsPalette::ShowBelow(const QWidget& button) {
    if (!m_palette)
        return;
    // The button's bottom-left corner in screen coordinates. It is mapped into the palette's
    // parent when there is one, because move() takes parent coordinates.
    const QPoint below = button.mapToGlobal(QPoint(0, button.height()));
    QWidget* parent = m_palette->parentWidget();
    m_palette->move(parent ? parent->mapFromGlobal(below) : below);
    m_palette->raise();
    m_palette->show();
}

void clsPalette::Hide() {
    if (m_palette)
        m_palette->hide();
}

bool clsPalette::eventFilter(QObject* watched, QEvent* event) {
    // Only the event's type tells a live label: a label being destroyed is no QLabel any more.
    const bool pointing = event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
    // The label's events are never consumed here: they reach the test below and return false.
    if (pointing && watched == m_moreColor)
        FrameMoreColor();
    // Events of any other object pass on untouched.
    if (watched != m_palette)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        Paint();
        // Consumed, so the widget's own painting doesn't run over this drawing.
        return true;
    case QEvent::MouseMove: {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Only above the link strip does a move pick a cell. Below it, the frame stays where it
        // was.
        if (point.y() < MoreColorStripTop)
            FrameCell(PaletteCell(point.x(), point.y()));
        return true;
    }
    // Presses and double clicks are consumed, and the choice is made on the release.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        // A release outside the widget's rectangle chooses nothing and leaves the palette shown,
        // for example after pressing on a cell and dragging off.
        if (release->button() == Qt::LeftButton && m_palette->rect().contains(release->position().toPoint()))
            ReleasedOverCells(release->position().toPoint());
        return true;
    }
    default:
        return false;
    }
}

void clsPalette::Paint() {
    QPainter painter(m_palette);
    const QPalette& colours = m_palette->palette();
    painter.fillRect(m_palette->rect(), colours.color(QPalette::Window));
    painter.setPen(colours.color(QPalette::Mid));
    // A drawn rectangle covers one pixel more than its size, so the border is shrunk by one to
    // stay inside the widget.
    painter.drawRect(m_palette->rect().adjusted(0, 0, -1, -1));
    painter.drawLine(5, MoreColorGeometry.top() - 3, PaletteWidth - 6, MoreColorGeometry.top() - 3);
    painter.setPen(QColor(128, 128, 128));
    for (int cell = 1; cell <= PaletteCellCount; ++cell) {
        // Each swatch is inset 1 pixel at top-left and 2 at bottom-right within its square,
        // leaving a grey-edged gap between neighbours.
        const QRect swatch = PaletteCellSquare(cell).adjusted(1, 1, -2, -2);
        painter.fillRect(swatch, ToQColor(ColorCode(PaletteColor(cell)), colours));
        painter.drawRect(swatch);
    }
}

void clsPalette::FrameCell(int cell) {
    if (m_square)
        m_square->setGeometry(PaletteCellSquare(cell));
}

void clsPalette::FrameMoreColor() {
    if (m_square && m_moreColor)
        m_square->setGeometry(m_moreColor->geometry().adjusted(-3, -3, 2, 2));
}

void clsPalette::ReleasedOverCells(const QPoint& point) {
    // Hides first on every release over the palette. A release in the link strip then chooses
    // nothing, because the label's own click handles that.
    Hide();
    if (point.y() >= MoreColorStripTop)
        return;
    const int cell = PaletteCell(point.x(), point.y());
    // The frame stays on the chosen cell and marks it the next time the palette shows.
    FrameCell(cell);
    emit ColorChosen(PaletteColor(cell));
}

void clsPalette::ChooseMoreColor() {
    if (!m_palette)
        return;
    // m_tag holds the last choice as decimal text. For example, choosing 255 stores "255", and the
    // next opening starts the chooser at 255.
    const quint32 initial = m_tag.isEmpty() ? White : m_tag.toUInt();
    const std::optional<quint32> chosen = m_messages.ChooseColor(initial, m_palette->window());
    // Hidden whether the chooser was cancelled or not.
    Hide();
    // An empty optional is a cancel: m_tag stays as it was and no signal goes out, while 0 is
    // emitted like any other colour.
    if (!chosen)
        return;
    m_tag = QString::number(*chosen);
    emit ColorChosen(*chosen);
}
