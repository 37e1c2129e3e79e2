#pragma once
// The rich label: shows a caption in the inline markup, with bold, italic, underlined and coloured
// runs, "<>" line breaks and word wrapping. It draws the whole caption afresh into a persistent
// image when the caption, a colour, the font, the wrapping or its size changes, and only then;
// a repaint just shows the image.

#include "TextStyle.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>

enum class LabelBorder : qint16 { None = 0, FixedSingle = 1 };

// The properties a label keeps with its window's layout. An absent colour or font is the
// container's; the others default to no border, an empty caption, wrapping on and enabled.
struct CLabelProperties {
    std::optional<LabelBorder> BorderStyle;
    std::optional<QString> Caption;
    std::optional<ColorCode> BackColor;
    std::optional<ColorCode> ForeColor;
    std::optional<bool> WordWrap;
    std::optional<QFont> Font;
    std::optional<bool> Enabled;
};

// Font and Enabled are the widget's own font() and isEnabled(): a new font renders, enabling
// does not. Colour writes that are not colour codes (TextStyle.h) are ignored. Screen readers see
// static text whose name is the plain caption.
class CLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString PlainCaption READ PlainCaption)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
public:
    // A label placed new on its container: the container's font and colours, the base style's
    // bold, italic and underline taken from that font, and its own name as caption.
    explicit CLabel(const QString& name, QWidget* parent = nullptr);
    // A label restored with its window: the base style's bold, italic and underline start off,
    // whatever the font says, and the label renders once, when its caption is read.
    CLabel(const QString& name, const CLabelProperties& stored, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    // The caption without its tags, as the last rendering built it.
    QString PlainCaption() const { return m_plainCaption; }
    // The base colour, whatever colour a tag left the last rendering in.
    ColorCode ForeColor() const { return m_baseStyle.ForeColor; }
    void SetForeColor(ColorCode colour);
    ColorCode BackColor() const { return m_backColor; }
    void SetBackColor(ColorCode colour);
    bool WordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool wordWrap);
    LabelBorder BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(LabelBorder border);
    // Every rendering starts from this style; tags change only the rendering's own copy.
    const TextStyle& BaseStyle() const { return m_baseStyle; }

signals:
    void Click();
    void DblClick();
    // After each rendering, once the image holds the new picture.
    void Rendered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void RenderCaption();
    QRect ClientRect() const;

    QString m_caption;
    QString m_plainCaption;
    TextStyle m_baseStyle;
    ColorCode m_backColor = 0;
    bool m_wordWrap = true;
    LabelBorder m_borderStyle = LabelBorder::None;
    bool m_loading = false; // restoring stored properties: only the caption renders
    QImage m_image;
};
