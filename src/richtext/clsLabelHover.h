#pragma once
// Makes an ordinary label behave as a link: blue and underlined under the mouse, navy at rest,
// the hand pointer, and Click when the mouse button is released over it. The window connects
// Click to its "<label>_Click" procedure.

#include "TextStyle.h"

#include <QObject>
#include <QPointer>

class QLabel;

inline constexpr ColorCode LinkHoverColor = 16711680; // blue
inline constexpr ColorCode LinkRestColor = 8388608;   // navy

class clsLabelHover : public QObject {
    Q_OBJECT
public:
    explicit clsLabelHover(QObject* parent = nullptr);

    // Binds to the label (unbinding the one before) and shows it at rest.
    void SetLabelHover(QLabel* label);
    QLabel* LabelHover() const;

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowLink(ColorCode colour, bool underline);

    QPointer<QLabel> m_label;
};
