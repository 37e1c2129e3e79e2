/*
 * Turns CSS colour values and a few CSS style declarations into the program's TextStyle.
 * ParseCssColor accepts named, hex and rgb() forms. It maps names through a small table onto the
 * hex path, and both paths end in ColorFromRgb, which range-checks the channels and packs them.
 * ApplyCss splits a style attribute into declarations and uses ParseCssColor for the color
 * property.
 */
#include "CssStyle.h"

#include <QHash>
#include <QStringList>

namespace {

std::optional<ColorCode> ColorFromRgb(int red, int green, int blue) {
    if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
        return std::nullopt;
    // Red goes in the low byte, green in the next and blue in bits 16 to 23.
    return ColorCode(red | green << 8 | blue << 16);
}

const QHash<QString, QString> NamedColors{
    {"black", "000000"},   {"white", "ffffff"},    {"red", "ff0000"},       {"green", "008000"},
    {"blue", "0000ff"},    {"yellow", "ffff00"},   {"maroon", "800000"},    {"navy", "000080"},
    {"olive", "808000"},   {"purple", "800080"},   {"teal", "008080"},      {"silver", "c0c0c0"},
    {"gray", "808080"},    {"grey", "808080"},     {"lime", "00ff00"},      {"aqua", "00ffff"},
    {"cyan", "00ffff"},    {"fuchsia", "ff00ff"},  {"magenta", "ff00ff"},   {"orange", "ffa500"},
    {"darkred", "8b0000"}, {"darkblue", "00008b"}, {"darkgreen", "006400"}, {"brown", "a52a2a"}};

} // namespace

std::optional<ColorCode> ParseCssColor(QString value) {
    value = value.trimmed().toLower();
    // Names are matched after lower-casing, so "Navy" works. A known name then takes the hex path
    // below.
    if (NamedColors.contains(value))
        value = "#" + NamedColors[value];
    if (value.startsWith('#')) {
        QString hex = value.mid(1);
        if (hex.size() == 3)
            hex = QString(hex[0]) + hex[0] + hex[1] + hex[1] + hex[2] + hex[2];
        bool ok = false;
        const uint rgb = hex.toUInt(&ok, 16);
        // Hex digits of any length other than six, such as "#12345", are refused even when they
        // parse.
        if (!ok || hex.size() != 6)
            return std::nullopt;
        return ColorFromRgb(int(rgb >> 16), int(rgb >> 8 & 0xFF), int(rgb & 0xFF));
    }
    if (value.startsWith("rgb(") && value.endsWith(')')) {
        // The mid call strips "rgb(" and the closing parenthesis. "rgba(" fails the prefix test,
        // and percentages fail toInt.
        const QStringList parts = value.mid(4, value.size() - 5).split(',');
        if (parts.size() != 3)
            return std::nullopt;
        int channels[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            channels[i] = parts[i].trimmed().toInt(&ok);
            if (!ok)
                return std::nullopt;
        }
        return ColorFromRgb(channels[0], channels[1], channels[2]);
    }
    return std::nullopt;
}

void ApplyCss(const QString& css, TextStyle& style) {
    // Declarations are applied in order, so a later one for the same property overrides an earlier
    // one.
    for (const QString& declaration : css.split(';')) {
        const qsizetype colon = declaration.indexOf(':');
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed().toLower();
        if (property == u"color") {
            if (const std::optional<ColorCode> color = ParseCssColor(value))
                style.ForeColor = *color;
        } else if (property == u"font-weight") {
            // Non-numeric values such as "normal" convert to 0, so they give not bold. "600" and
            // above give bold.
            style.Bold = value == u"bold" || value == u"bolder" || value.toInt() >= 600;
        } else if (property == u"font-style") {
            style.Italic = value == u"italic" || value == u"oblique";
        } else if (property == u"text-decoration" || property == u"text-decoration-line") {
            // Any value containing "underline" turns it on, and any other value such as "none"
            // turns it off.
            style.Underline = value.contains(u"underline");
        }
    }
}
