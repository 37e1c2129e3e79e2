#include "ColorCodes.h"

#include <QPalette>
#include <array>

namespace {

// The palette role closest to each system colour index, from 0 (scroll bar) to 30 (menu bar).
constexpr std::array<QPalette::ColorRole, 31> SystemColorRoles{
    QPalette::Button,          // scroll bar
    QPalette::Dark,            // desktop
    QPalette::Highlight,       // active caption
    QPalette::Mid,             // inactive caption
    QPalette::Window,          // menu
    QPalette::Base,            // window background
    QPalette::Shadow,          // window frame
    QPalette::WindowText,      // menu text
    QPalette::Text,            // window text
    QPalette::HighlightedText, // caption text
    QPalette::Button,          // active border
    QPalette::Button,          // inactive border
    QPalette::Mid,             // application workspace
    QPalette::Highlight,       // highlight
    QPalette::HighlightedText, // highlighted text
    QPalette::Button,          // button face
    QPalette::Dark,            // button shadow
    QPalette::PlaceholderText, // grey text
    QPalette::ButtonText,      // button text
    QPalette::WindowText,      // inactive caption text
    QPalette::Light,           // button highlight
    QPalette::Shadow,          // 3-D dark shadow
    QPalette::Midlight,        // 3-D light
    QPalette::ToolTipText,     // tooltip text
    QPalette::ToolTipBase,     // tooltip background
    QPalette::NoRole,          // unassigned
    QPalette::Link,            // hot-tracked item
    QPalette::Highlight,       // active caption gradient
    QPalette::Mid,             // inactive caption gradient
    QPalette::Highlight,       // highlighted menu item
    QPalette::Window,          // menu bar
};

} // namespace

QColor ToQColor(ColorCode code, const QPalette& palette) {
    if (!IsColorCode(code))
        return Qt::black;
    if (code >= 0)
        return QColor(code & 0xFF, (code >> 8) & 0xFF, (code >> 16) & 0xFF);
    return palette.color(SystemColorRoles[code & 0xFF]);
}

ColorCode ToColorCode(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return ColorCode(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}
