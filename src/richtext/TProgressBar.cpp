/*
 * Holds the bar's properties and rebuilds its image in DrawBar on each SetValue; paintEvent only
 * fills the background and copies that image. The caption, colours and alignment show at the next
 * SetValue.
 */
#include "TProgressBar.h"

#include "ColorCodes.h"
#include "ControlAccess.h"

#include <QFontMetrics>
#include <QPainter>

// m_text is declared before m_access, so it already holds the default caption here.
TProgressBar::TProgressBar(QWidget* parent)
    : QWidget(parent), m_access(new ControlAccess(*this, ControlAccess::Kind::ProgressBar, m_text)) {}

void TProgressBar::SetText(const QString& text) {
    m_text = text;
    ShowAccessibleName(*this, text);
}

void TProgressBar::SetValue(qint32 value) {
    DrawBar(value);
    m_value = value;
    // With width 200, a value of 250 reports 200 of 200, and a negative value reports 0.
    m_access->SetValue(qBound(0, value, width()), width());
}

void TProgressBar::SetForeColor(ColorCode colour) {
    if (IsColorCode(colour))
        m_foreColor = colour;
}

void TProgressBar::SetBackColor(ColorCode colour) {
    if (IsColorCode(colour))
        m_backColor = colour;
}

void TProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(m_backColor, palette()));
    painter.drawImage(0, 0, m_image);
}

void TProgressBar::DrawBar(qint32 value) {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels; with its ratio set, painting uses widget coordinates.
    m_image = size().isEmpty() ? QImage() : QImage(size() * ratio, QImage::Format_RGB32);
    if (m_image.isNull())
        return;
    m_image.setDevicePixelRatio(ratio);
    // At 0.0254 metres per inch, the image reports the widget's logical DPI, so font metrics on it
    // match the widget's.
    m_image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    m_image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));

    const QColor foreColor = ToQColor(m_foreColor, palette());
    const QColor backColor = ToQColor(m_backColor, palette());
    const QFontMetrics metrics(font(), &m_image);
    const QSize textSize(metrics.horizontalAdvance(m_text), metrics.height());
    // drawText takes a baseline, hence the ascent added.
    const QPoint baseline =
        ProgressTextOrigin(m_textAlignment, size(), textSize, metrics.horizontalAdvance(u'A')) +
        QPoint(0, metrics.ascent());

    QPainter painter(&m_image);
    painter.setFont(font());
    painter.fillRect(rect(), backColor);
    painter.setPen(foreColor);
    painter.drawText(baseline, m_text);
    // The filled part is the same picture with its colours swapped, as an exclusive-or fill of the
    // bar colour and then of the background colour would leave it.
    painter.setClipRect(QRect(0, 0, qBound(0, value, width()), height()));
    painter.fillRect(rect(), foreColor);
    painter.setPen(backColor);
    painter.drawText(baseline, m_text);
    update();
}
