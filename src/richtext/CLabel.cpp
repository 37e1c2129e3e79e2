/*
 * Keeps the label's caption, colours, wrapping and border, renders the caption into m_image
 * through the caption layout whenever one of these or the size changes, and paints that image
 * inside the border. Each rendering also refreshes the plain caption and the accessible name, then
 * emits Rendered. Left-button clicks and double clicks become signals.
 */
#include "CLabel.h"

#include "CaptionLayout.h"
#include "ColorCodes.h"
#include "ControlAccess.h"
#include "PainterSurface.h"

#include <QMouseEvent>
#include <QPainter>

CLabel::CLabel(const QString& name, QWidget* parent) : QWidget(parent) {
    new ControlAccess(*this, ControlAccess::Kind::StaticText);
    setObjectName(name);
    // ToColorCode stores the palette colour as plain RGB, so a later palette change does not
    // recolour the label.
    m_baseStyle = {ToColorCode(palette().color(QPalette::WindowText)), font().bold(), font().italic(),
                   font().underline()};
    m_backColor = ToColorCode(palette().color(QPalette::Window));
    SetCaption(name);
}

CLabel::CLabel(const QString& name, const CLabelProperties& stored, QWidget* parent) : QWidget(parent) {
    new ControlAccess(*this, ControlAccess::Kind::StaticText);
    setObjectName(name);
    // A stored colour that is no colour code is as good as absent.
    const auto storedColour = [this](std::optional<ColorCode> colour, QPalette::ColorRole container) {
        return colour && IsColorCode(*colour) ? *colour : ToColorCode(palette().color(container));
    };
    // The fields are set directly so that the single SetCaption below renders once with all of
    // them; each setter would render again.
    m_borderStyle = stored.BorderStyle.value_or(LabelBorder::None);
    m_backColor = storedColour(stored.BackColor, QPalette::Window);
    m_baseStyle.ForeColor = storedColour(stored.ForeColor, QPalette::WindowText);
    m_wordWrap = stored.WordWrap.value_or(true);
    if (stored.Font) {
        m_loading = true;
        setFont(*stored.Font);
        m_loading = false;
    }
    SetCaption(stored.Caption.value_or(QString()));
    setEnabled(stored.Enabled.value_or(true));
}

void CLabel::SetCaption(const QString& caption) {
    m_caption = caption;
    RenderCaption();
}

void CLabel::SetForeColor(ColorCode colour) {
    if (!IsColorCode(colour))
        return;
    m_baseStyle.ForeColor = colour;
    RenderCaption();
}

void CLabel::SetBackColor(ColorCode colour) {
    if (!IsColorCode(colour))
        return;
    m_backColor = colour;
    RenderCaption();
}

void CLabel::SetWordWrap(bool wordWrap) {
    if (wordWrap == m_wordWrap)
        return;
    m_wordWrap = wordWrap;
    RenderCaption();
}

void CLabel::SetBorderStyle(LabelBorder border) {
    m_borderStyle = border;
    update();
}

void CLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect client = ClientRect();
    // The image is only as large as the client area was at the last rendering.
    painter.fillRect(client, ToQColor(m_backColor, palette()));
    painter.drawImage(client.topLeft(), m_image);
    // drawRect with a one-pixel pen covers one pixel past the rectangle, hence the -1: a 100×20
    // label is outlined from x 0 to 99 and y 0 to 19.
    if (m_borderStyle == LabelBorder::FixedSingle) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CLabel::resizeEvent(QResizeEvent*) {
    RenderCaption();
}

void CLabel::changeEvent(QEvent* event) {
    // Font changes while restoring are skipped; the constructor's SetCaption then renders with the
    // new font.
    if (event->type() == QEvent::FontChange && !m_loading)
        RenderCaption();
    QWidget::changeEvent(event);
}

void CLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Click only when the button comes up over the label, so pressing and dragging off cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void CLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a release after the double-click event too, so a double click emits Click, DblClick
    // and Click again.
    if (event->button() == Qt::LeftButton)
        emit DblClick();
}

void CLabel::RenderCaption() {
    const qreal ratio = devicePixelRatioF();
    const QSize client = ClientRect().size();
    // A 98×18 client at ratio 1.5 needs a 147×27 image; an empty client gives a null image.
    const QSize pixels = client.isEmpty() ? QSize() : client * ratio;
    // Reallocated only when the size or ratio changed; otherwise the same image is cleared and
    // drawn over.
    if (m_image.size() != pixels || m_image.devicePixelRatio() != ratio) {
        m_image = pixels.isEmpty() ? QImage() : QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
        // Fonts are sized for the screen the label is on, as the window's other text is.
        m_image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        m_image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    }
    {
        PainterSurface surface(m_image, font(), m_backColor, palette());
        m_plainCaption = ::RenderCaption(surface, m_caption, m_baseStyle, m_wordWrap);
    }
    // Screen readers read the caption as shown, line breaks and all, without its tags.
    ShowAccessibleName(*this, QString(m_plainCaption).replace("\r\n", "\n"));
    update();
    emit Rendered();
}

QRect CLabel::ClientRect() const {
    // A single border insets the client area by one pixel on each side: a 100×20 label gives 98×18
    // at (1, 1).
    const int border = m_borderStyle == LabelBorder::FixedSingle ? 1 : 0;
    return rect().adjusted(border, border, -border, -border);
}
