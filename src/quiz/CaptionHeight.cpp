#include "CaptionHeight.h"

#include "CLabel.h"
#include "CaptionLayout.h"
#include "PainterSurface.h"

#include <QImage>
#include <algorithm>

namespace {
// Measures as the label's own surface does, and only notes where the lowest line ends.
class MeasuringSurface : public DrawingSurface {
public:
    explicit MeasuringSurface(DrawingSurface& measure) : m_measure(measure) {}

    int ClientWidth() const override { return m_measure.ClientWidth(); }
    void Clear() override {}
    int TextWidth(QStringView text, const TextStyle& style) override {
        return m_measure.TextWidth(text, style);
    }
    int LineHeight(const TextStyle& style) override { return m_measure.LineHeight(style); }
    void DrawText(QPoint topLeft, QStringView, const TextStyle& style) override {
        m_bottom = std::max(m_bottom, topLeft.y() + LineHeight(style));
    }
    int Bottom() const { return m_bottom; }

private:
    DrawingSurface& m_measure;
    int m_bottom = 0;
};
} // namespace

int CaptionHeight(const CLabel& label, int width) {
    if (width < 1)
        return 0;
    // One line of pixels at the label's width: its fonts measure as they would on the label.
    const qreal ratio = label.devicePixelRatioF();
    QImage strip(QSize(qRound(width * ratio), 1), QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    strip.setDotsPerMeterX(qRound(label.logicalDpiX() / 0.0254));
    strip.setDotsPerMeterY(qRound(label.logicalDpiY() / 0.0254));
    PainterSurface surface(strip, label.font(), label.BackColor(), label.palette());
    MeasuringSurface measuring(surface);
    RenderCaption(measuring, label.Caption(), label.BaseStyle(), label.WordWrap());
    return measuring.Bottom();
}
