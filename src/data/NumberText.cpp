/*
 * Reads the number at the start of a text, in decimal or "&H"/"&O" form, with a small hand
 * scanner, then hands the matched span to Qt for conversion. ScanNumber returns the value and the
 * index where the number ended, or end 0 when there was none. LeadingNumber keeps only the value.
 * ToInt16 also requires that only whitespace follows, then rounds to 16 bits.
 */
#include "NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

struct Scan {
    double value = 0;
    qsizetype end = 0; // index after the number; 0 when there was none
};

bool IsDecimalDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsDigitOf(QChar c, int base) {
    const char16_t lower = c.toLower().unicode();
    // Letters map to 10 to 35 and other characters map to base itself, so they fail; in base 8,
    // '9' gives 9 and is refused.
    const int digit =
        IsDecimalDigit(c) ? lower - u'0' : (lower >= u'a' && lower <= u'z' ? lower - u'a' + 10 : base);
    return digit < base;
}

Scan ScanRadix(QStringView text, qsizetype pos, int base) {
    Scan scan;
    const qsizetype start = pos;
    while (pos < text.size() && IsDigitOf(text[pos], base))
        ++pos;
    if (pos == start)
        return scan;
    bool ok = false;
    // Hex and octal literals are 16-bit two's complement when they fit, as "&HFFFF" = -1.
    const qint64 raw = text.sliced(start, pos - start).toLongLong(&ok, base);
    if (!ok)
        return scan;
    // Values up to 0xFFFF wrap to signed 16 bits: "&HFFFF" is 65535, giving -1, and "&H8000" gives
    // -32768; "&H10000" stays 65536.
    scan.value = double(raw <= 0xFFFF ? qint16(raw) : raw);
    scan.end = pos;
    return scan;
}

Scan ScanNumber(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    // A character must follow '&'; "&" alone or "&X" falls through to the decimal scan, which
    // finds no digits and gives 0.
    if (pos + 1 < text.size() && text[pos] == '&') {
        const QChar kind = text[pos + 1].toUpper();
        if (kind == 'H')
            return ScanRadix(text, pos + 2, 16);
        if (kind == 'O')
            return ScanRadix(text, pos + 2, 8);
    }
    const qsizetype start = pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const qsizetype digitsStart = pos;
    while (pos < text.size() && IsDecimalDigit(text[pos]))
        ++pos;
    // Integer and fraction digits count together, so ".5" and "5." are numbers but "." or "-"
    // alone is not.
    qsizetype digits = pos - digitsStart;
    if (pos < text.size() && text[pos] == '.') {
        const qsizetype fractionStart = ++pos;
        while (pos < text.size() && IsDecimalDigit(text[pos]))
            ++pos;
        digits += pos - fractionStart;
    }
    if (digits == 0)
        return {};
    if (pos < text.size() && text[pos].toLower() == 'e') {
        qsizetype exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // The exponent is taken only when a digit follows: in "2e" or "2e+" the number ends before
        // the 'e', so ToInt16 refuses those texts.
        if (exponent < text.size() && IsDecimalDigit(text[exponent])) {
            pos = exponent;
            while (pos < text.size() && IsDecimalDigit(text[pos]))
                ++pos;
        }
    }
    bool ok = false;
    // The C locale makes '.' the decimal point whatever the user's locale; a failed conversion
    // gives the empty scan, read as 0 with no end.
    const double value = QLocale::c().toDouble(text.sliced(start, pos - start), &ok);
    return ok ? Scan{value, pos} : Scan{};
}

} // namespace

double LeadingNumber(QStringView text) {
    return ScanNumber(text).value;
}

std::optional<qint16> RoundToInt16(double value) {
    const double rounded = std::nearbyint(value); // the default rounding mode takes halves to even
    // Written as a negation so that NaN, which fails both comparisons, gives nothing; 32767.5
    // rounds to 32768 and is refused.
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return qint16(rounded);
}

std::optional<qint16> ToInt16(QStringView text) {
    const Scan scan = ScanNumber(text);
    // End 0 means no number was found; "12 " is accepted, while "12x" and "&H" with no digits are
    // refused.
    if (scan.end == 0 || !text.sliced(scan.end).trimmed().isEmpty())
        return std::nullopt;
    return RoundToInt16(scan.value);
}
