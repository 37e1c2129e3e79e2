/*
 * Finds, removes and adds GIFT escapes. In each of the three functions a backslash takes the
 * character after it, so all three agree on where escapes are.
 */
#include "GiftSyntax.h"

namespace {
constexpr QStringView Special = u"~=#{}:\\";
}

qsizetype FindUnescaped(QStringView text, QStringView what, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // In "\\{" the escaped backslash is passed over and the brace at position 2 is found.
            ++i;
            continue;
        }
        if (text.sliced(i).startsWith(what))
            return i;
    }
    return -1;
}

QString GiftUnescape(QStringView text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const QChar next = text[++i];
        // "\n" becomes a real line break, and only special characters lose their backslash.
        if (next == u'n')
            plain += u'\n';
        else if (Special.contains(next))
            plain += next;
        else
            plain += QString{u'\\', next};
    }
    return plain;
}

QString GiftEscape(QStringView text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            escaped += QStringLiteral("\\n");
            // CR LF counts as one break, so "a\r\nb" becomes "a", a backslash, "n", then "b".
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            if (Special.contains(c))
                escaped += u'\\';
            escaped += c;
        }
    }
    return escaped;
}
