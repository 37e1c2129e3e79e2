#pragma once
// The drawing surface of the rich label: a painter on its persistent image.

#include "DrawingSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <array>
#include <optional>

class QImage;

class PainterSurface : public DrawingSurface {
public:
    // Draws into `image` (nothing is drawn when it is null) in `font`, whose own bold, italic and
    // underline flags are replaced by each style's; `palette` resolves system colours.
    PainterSurface(QImage& image, const QFont& font, ColorCode backColor, const QPalette& palette);

    int ClientWidth() const override { return m_clientWidth; }
    void Clear() override;
    int TextWidth(QStringView text, const TextStyle& style) override;
    int LineHeight(const TextStyle& style) override;
    void DrawText(QPoint topLeft, QStringView text, const TextStyle& style) override;

private:
    struct StyledFont {
        QFont font;
        QFontMetrics metrics;
    };
    const StyledFont& FontFor(const TextStyle& style);

    QImage& m_image;
    const QFont m_font;
    const QPalette m_palette;
    const QColor m_backColor;
    const int m_clientWidth;
    // One per combination of bold, italic and underline, made when first needed.
    std::array<std::optional<StyledFont>, 8> m_fonts;
    QPainter m_painter;
};
