#include "clsLabelHover.h"

#include "ColorCodes.h"

#include <QLabel>
#include <QMouseEvent>

clsLabelHover::clsLabelHover(QObject* parent) : QObject(parent) {}

void clsLabelHover::SetLabelHover(QLabel* label) {
    if (m_label)
        m_label->removeEventFilter(this);
    m_label = label;
    if (!m_label)
        return;
    m_label->setCursor(Qt::PointingHandCursor);
    // Moves matter without a button held: after a click the pointer may still be over the label.
    m_label->setMouseTracking(true);
    m_label->installEventFilter(this);
    ShowLink(LinkRestColor, false);
}

QLabel* clsLabelHover::LabelHover() const {
    return m_label;
}

bool clsLabelHover::eventFilter(QObject* watched, QEvent* event) {
    // qobject_cast first: it is null while the label is being destroyed, when treating the
    // watched object as a QLabel would be undefined.
    const auto* label = qobject_cast<QLabel*>(watched);
    if (!label || label != m_label || !label->isEnabled())
        return false;
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        ShowLink(LinkHoverColor, true);
        break;
    case QEvent::Leave:
        ShowLink(LinkRestColor, false);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (release->button() == Qt::LeftButton && m_label->rect().contains(release->position().toPoint())) {
            ShowLink(LinkRestColor, false);
            emit Click();
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void clsLabelHover::ShowLink(ColorCode colour, bool underline) {
    QPalette palette = m_label->palette();
    const QColor shown = ToQColor(colour, palette);
    if (palette.color(QPalette::Active, QPalette::WindowText) != shown) {
        // The disabled colour stays the style's grey, so that a disabled link looks disabled.
        palette.setColor(QPalette::Active, QPalette::WindowText, shown);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, shown);
        m_label->setPalette(palette);
    }
    if (m_label->font().underline() != underline) {
        QFont font = m_label->font();
        font.setUnderline(underline);
        m_label->setFont(font);
    }
}
