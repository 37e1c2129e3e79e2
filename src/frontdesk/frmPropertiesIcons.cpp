/*
 * Paints one of two small pictures into a transparent pixmap: a paper sheet with a folded corner
 * and four answer lines, or a padlock. DrawPropertiesIcon sets up the pixmap and scales the
 * painter, so both helpers draw in fixed 32-unit grid coordinates whatever pixel size is asked
 * for. Any value other than General gets the padlock.
 */
#include "frmPropertiesIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
// Drawn on a 32 x 32 grid and scaled.
constexpr qreal Grid = 32;

// The sheet's outline leaves out the top-right corner between (20, 2) and (27, 9), and the
// separate corner path below fills that gap as the folded flap.
void DrawSheet(QPainter& painter) {
    QPainterPath sheet;
    sheet.moveTo(6, 2);
    sheet.lineTo(20, 2);
    sheet.lineTo(27, 9);
    sheet.lineTo(27, 30);
    sheet.lineTo(6, 30);
    sheet.closeSubpath();
    QLinearGradient paper(6, 2, 27, 30);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(224, 232, 244));
    painter.setPen(QPen(QColor(70, 100, 150), 1));
    painter.setBrush(paper);
    painter.drawPath(sheet);

    QPainterPath corner;
    corner.moveTo(20, 2);
    corner.lineTo(20, 9);
    corner.lineTo(27, 9);
    painter.setBrush(QColor(200, 212, 232));
    painter.drawPath(corner);

    // Four answer lines, the second one ticked.
    for (int line = 0; line < 4; ++line) {
        // The rows fall at y = 13.5, 17.5, 21.5 and 25.5. The odd rows end at 21 and the even rows
        // at 24, so the lines alternate in length. Row 1 gets the green dot.
        const qreal y = 13.5 + line * 4;
        painter.setPen(Qt::NoPen);
        painter.setBrush(line == 1 ? QColor(40, 150, 60) : QColor(120, 140, 180));
        painter.drawEllipse(QPointF(10, y), 1.5, 1.5);
        painter.setPen(QPen(QColor(150, 165, 195), 1.2));
        painter.drawLine(QPointF(13, y), QPointF(line % 2 ? 21 : 24, y));
    }
}

void DrawPadlock(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 124, 132), 3.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shackle;
    shackle.moveTo(10, 15);
    shackle.lineTo(10, 10);
    // The arc starts at the left point (10, 10) of the 12 x 14 box and sweeps 180 degrees
    // clockwise over the top to (22, 10). The legs reach y = 15, and the body drawn afterwards
    // from y = 14.5 covers their ends.
    shackle.arcTo(QRectF(10, 3, 12, 14), 180, -180);
    shackle.lineTo(22, 15);
    painter.drawPath(shackle);

    QLinearGradient brass(0, 14, 0, 30);
    brass.setColorAt(0, QColor(250, 210, 90));
    brass.setColorAt(1, QColor(205, 150, 30));
    painter.setPen(QPen(QColor(150, 105, 20), 1));
    painter.setBrush(brass);
    painter.drawRoundedRect(QRectF(5.5, 14.5, 21, 15), 2.5, 2.5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 55, 10));
    // The keyhole is a round hole with a slot hanging below it in the same dark colour.
    painter.drawEllipse(QPointF(16, 20.5), 2.2, 2.2);
    painter.drawRect(QRectF(15.1, 21.5, 1.8, 4.5));
}
} // namespace

QPixmap DrawPropertiesIcon(PropertiesIcon icon, int size, qreal devicePixelRatio) {
    // The backing store holds size x ratio physical pixels, while setDevicePixelRatio keeps its
    // logical size at `size`. For example, size 16 at ratio 2 gives a 32 x 32 pixmap that paints
    // as 16 x 16.
    QPixmap picture(QSize(size, size) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto `size` logical pixels. At size 16 one grid unit is half a pixel.
    painter.scale(size / Grid, size / Grid);
    if (icon == PropertiesIcon::General)
        DrawSheet(painter);
    else
        DrawPadlock(painter);
    return picture;
}
