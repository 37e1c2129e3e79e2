#pragma once
// The colour palette of the formatting toolbars, bound to the Designer's picPalette: it draws the
// 40 cells, moves the selection square shpSelect with the mouse, and gives the colour of the cell
// the left button is released on, or the colour chosen through the link lblMoreColor ("More
// color") with the colour chooser, which starts at the colour chosen there last. The palette hides
// itself after a click; the window puts the colour tags into the field named by lastFocus.

#include "clsLabelHover.h"

#include <QObject>
#include <QPointer>
#include <QString>

class Messages;
class QFrame;
class QLabel;
class QWidget;

class clsPalette : public QObject {
    Q_OBJECT
public:
    explicit clsPalette(Messages& messages, QObject* parent = nullptr);

    // Binds to the palette picture (once): gives it its size, draws on it and adds shpSelect and
    // lblMoreColor to it. The picture takes no focus, so the field being formatted keeps it.
    void SetPalette(QWidget* picPalette);
    QWidget* Palette() const { return m_palette; }

    // Shows the palette just below the button, over its siblings.
    void ShowBelow(const QWidget& button);
    void Hide();

    // The colour last chosen with the colour chooser, as decimal text; empty until one is.
    const QString& Tag() const { return m_tag; }

signals:
    // A colour was picked (the palette is already hidden). Black from the chooser is 0 like any
    // other colour; a cancelled chooser gives no signal.
    void ColorChosen(quint32 colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();
    void FrameCell(int cell);
    void FrameMoreColor();
    void ReleasedOverCells(const QPoint& point);
    void ChooseMoreColor();

    Messages& m_messages;
    QPointer<QWidget> m_palette;
    QPointer<QFrame> m_square;
    QPointer<QLabel> m_moreColor;
    clsLabelHover m_moreColorHover;
    QString m_tag;
};
