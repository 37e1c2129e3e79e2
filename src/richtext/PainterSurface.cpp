#include "PainterSurface.h"

#include "ColorCodes.h"

#include <QImage>

PainterSurface::PainterSurface(QImage& image, const QFont& font, ColorCode backColor, const QPalette& palette)
    : m_image(image), m_font(font), m_palette(palette), m_backColor(ToQColor(backColor, palette)),
      m_clientWidth(int(image.width() / image.devicePixelRatio())) {
    if (!m_image.isNull())
        m_painter.begin(&m_image);
}

void PainterSurface::Clear() {
    if (m_painter.isActive())
        m_painter.fillRect(QRectF(QPointF(0, 0), m_image.deviceIndependentSize()), m_backColor);
}

int PainterSurface::TextWidth(QStringView text, const TextStyle& style) {
    const QFontMetrics& metrics = FontFor(style).metrics;
    // A single blank is measured between most words; the one-character form skips text shaping.
    if (text.size() == 1)
        return metrics.horizontalAdvance(text.front());
    return metrics.horizontalAdvance(QString::fromRawData(text.data(), text.size()));
}

int PainterSurface::LineHeight(const TextStyle& style) {
    return FontFor(style).metrics.height();
}

void PainterSurface::DrawText(QPoint topLeft, QStringView text, const TextStyle& style) {
    if (!m_painter.isActive())
        return;
    const StyledFont& styled = FontFor(style);
    m_painter.setFont(styled.font);
    m_painter.setPen(ToQColor(style.ForeColor, m_palette));
    m_painter.drawText(topLeft + QPoint(0, styled.metrics.ascent()),
                       QString::fromRawData(text.data(), text.size()));
}

const PainterSurface::StyledFont& PainterSurface::FontFor(const TextStyle& style) {
    std::optional<StyledFont>& slot = m_fonts[style.Bold | style.Italic << 1 | style.Underline << 2];
    if (!slot) {
        QFont font = m_font;
        font.setBold(style.Bold);
        font.setItalic(style.Italic);
        font.setUnderline(style.Underline);
        // Words are measured one by one but drawn a line at a time: without kerning a run is as wide
        // as its words measured apart, and plain Latin text skips the costly shaping step.
        font.setKerning(false);
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
        slot.emplace(StyledFont{font, QFontMetrics(font, m_image.isNull() ? nullptr : &m_image)});
    }
    return *slot;
}
