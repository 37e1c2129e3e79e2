/*
 * Maps entity names to characters. Numeric forms are parsed and range-checked; named forms are
 * looked up first in a table whose position gives the offset from U+00A0, then in a list of name
 * and character pairs. Name comparison is exact, so "Eacute" and "eacute" give different
 * characters.
 */
#include "HtmlEntities.h"

#include <array>

namespace {

// The names of U+00A0 to U+00FF, in order.
constexpr std::array<const char*, 96> Latin1Names{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",
    "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",
    "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12",
    "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil",
    "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde",
    "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",
    "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",
    "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",
    "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct NamedCharacter {
    const char* name;
    char16_t character;
};

// The XML five and the typographic characters Windows-1252 adds to Latin-1.
constexpr std::array<NamedCharacter, 31> OtherNames{{
    {"amp", u'&'},         {"lt", u'<'},          {"gt", u'>'},          {"quot", u'"'},
    {"apos", u'\''},       {"euro", u'\u20AC'},   {"sbquo", u'\u201A'},  {"fnof", u'\u0192'},
    {"bdquo", u'\u201E'},  {"hellip", u'\u2026'}, {"dagger", u'\u2020'}, {"Dagger", u'\u2021'},
    {"circ", u'\u02C6'},   {"permil", u'\u2030'}, {"Scaron", u'\u0160'}, {"lsaquo", u'\u2039'},
    {"OElig", u'\u0152'},  {"Zcaron", u'\u017D'}, {"lsquo", u'\u2018'},  {"rsquo", u'\u2019'},
    {"ldquo", u'\u201C'},  {"rdquo", u'\u201D'},  {"bull", u'\u2022'},   {"ndash", u'\u2013'},
    {"mdash", u'\u2014'},  {"tilde", u'\u02DC'},  {"trade", u'\u2122'},  {"scaron", u'\u0161'},
    {"rsaquo", u'\u203A'}, {"oelig", u'\u0153'},  {"zcaron", u'\u017E'},
}};

// Receives the text after "#".
std::optional<QString> NumericEntity(QStringView digits) {
    bool ok = false;
    // A leading "x" or "X" selects hexadecimal, so "#xE9" and "#233" give the same character; a
    // remainder that is not a number makes the name unknown.
    const uint code = digits.startsWith(u'x', Qt::CaseInsensitive) ? digits.sliced(1).toUInt(&ok, 16)
                                                                   : digits.toUInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    // The replacement character stands for what no text may hold, as browsers do.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString(QChar(QChar::ReplacementCharacter));
    // A code above U+FFFF comes back as two UTF-16 units.
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

} // namespace

std::optional<QString> DecodeEntity(QStringView name) {
    if (name.startsWith(u'#'))
        return NumericEntity(name.sliced(1));
    // The position in the table is the offset from U+00A0: index 0, "nbsp", gives U+00A0.
    for (size_t i = 0; i < Latin1Names.size(); ++i)
        if (name == QLatin1StringView(Latin1Names[i]))
            return QString(QChar(char16_t(0xA0 + i)));
    // Searched only when the name is not in the first table.
    for (const NamedCharacter& named : OtherNames)
        if (name == QLatin1StringView(named.name))
            return QString(QChar(named.character));
    // For an unknown name the reader keeps the "&" as plain text.
    return std::nullopt;
}
