#pragma once
// A choice on the quiz screen: a plain-text label that wraps its caption inside its width, at
// word boundaries where it can and anywhere else where a word is wider than the label, so no
// part of a choice is ever cut off at the side. Its height for a width is what it needs.

#include <QLabel>

class ChoiceLabel : public QLabel {
    Q_OBJECT
public:
    ChoiceLabel(const QString& name, QWidget* parent);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
