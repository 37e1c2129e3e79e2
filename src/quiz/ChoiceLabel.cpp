/*
 * Lays out the label's plain text with QTextLayout, wrapping at words or anywhere, both to measure
 * the height a width needs and to paint it. Sharing one line layout keeps the measured height and
 * the painted text in agreement, and sizeHint asks for the width of the text on a single line.
 */
#include "ChoiceLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace {
constexpr int VerticalPadding = 4;

// Lines laid out from the top; returns the height they take.
qreal LayOutLines(QTextLayout& layout, qreal width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line sits directly below the one before, so the running height is both the next
        // line's top and, at the end, the total.
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}
} // namespace

ChoiceLabel::ChoiceLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setContentsMargins(4, 0, 4, 0);
}

int ChoiceLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font());
    // At least one pixel is passed, so a width narrower than the margins still lays out lines.
    const qreal lines = LayOutLines(layout, std::max(1, width - margins.left() - margins.right()));
    // An empty caption still takes one line, as a label with text would.
    const int textHeight = std::max(qCeil(lines), fontMetrics().height());
    return textHeight + 2 * VerticalPadding + margins.top() + margins.bottom();
}

QSize ChoiceLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    // The unwrapped text width, so the hint asks for one line; heightForWidth then gives the
    // height at that width.
    const int width = fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

void ChoiceLabel::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    const qreal height = LayOutLines(layout, area.width());
    QPainter painter(this);
    // A disabled label paints in the palette's disabled text colour.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::WindowText));
    // Centred vertically, as a one-line label shows its text.
    layout.draw(&painter, QPointF(area.left(), area.top() + (area.height() - height) / 2));
}
