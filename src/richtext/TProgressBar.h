#pragma once
// The program's own progress bar: a caption in a rectangle and a filled part from the left edge,
// with the caption cut out of the fill in the background colour. The bar is drawn into a persistent
// image only when Value is written; every other write waits for the next Value.

#include "ProgressBarLayout.h"
#include "TextStyle.h"

#include <QImage>
#include <QString>
#include <QWidget>

// Font and Enabled are the widget's own font() and isEnabled(). Colour writes that are not colour
// codes (TextStyle.h) are ignored.
class ControlAccess;

// Screen readers see a progress bar named by the caption, its value the filled width out of the
// whole width, as of the last Value written.
class TProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(qint32 Value READ Value WRITE SetValue)
    Q_PROPERTY(qint32 ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE SetBackColor)
public:
    // Takes the container's font; the caption reads "ProgressBar", centred; nothing is drawn yet.
    explicit TProgressBar(QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);
    ProgressTextAlignment TextAlignment() const { return m_textAlignment; }
    void SetTextAlignment(ProgressTextAlignment alignment) { m_textAlignment = alignment; }
    // The width of the filled part in pixels; writing it draws the whole bar.
    qint32 Value() const { return m_value; }
    void SetValue(qint32 value);
    ColorCode ForeColor() const { return m_foreColor; }
    void SetForeColor(ColorCode colour);
    ColorCode BackColor() const { return m_backColor; }
    void SetBackColor(ColorCode colour);
    // Shows the persistent image again at once.
    void Refresh() { repaint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawBar(qint32 value);

    QString m_text = QStringLiteral("ProgressBar");
    ProgressTextAlignment m_textAlignment = ProgressTextAlignment::Centre;
    qint32 m_value = 0;
    ColorCode m_foreColor = SystemHighlightColor;
    ColorCode m_backColor = SystemButtonFaceColor;
    QImage m_image;
    ControlAccess* m_access = nullptr;
};
