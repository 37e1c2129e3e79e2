/*
 * Rewrites text so that every character fits the database's stored form: Windows-1252 with no byte
 * above 255 - ScrambleOffset. Text that already fits comes back unchanged with nothing listed.
 * Otherwise each character is tested alone, kept when it fits, or else replaced by its accent-free
 * compatibility form or "?", and each replaced original is listed once.
 */
#include "StorableText.h"

#include "Cp1252.h"
#include "ScrambleCodec.h"

#include <algorithm>

namespace {

bool Storable(QStringView text) {
    const std::optional<QByteArray> bytes = ToCp1252(text);
    // ToCp1252 gives nothing when some character has no Windows-1252 byte; every byte it gives
    // must also be no higher than 255 - ScrambleOffset.
    return bytes && std::all_of(bytes->begin(), bytes->end(),
                                [](char byte) { return uchar(byte) <= 255 - ScrambleOffset; });
}

QString WithoutMarks(const QString& text) {
    QString plain;
    for (const QChar c : text)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_SpacingCombining &&
            c.category() != QChar::Mark_Enclosing)
            plain += c;
    return plain;
}

} // namespace

StorableText MakeStorable(const QString& text) {
    if (Storable(text))
        return {text, {}};
    StorableText result;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character, so it is tested, replaced and listed as a
        // whole; a lone high surrogate at the end is taken alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.sliced(i, length);
        i += length;
        if (Storable(character)) {
            result.text += character;
            continue;
        }
        const QString simpler = WithoutMarks(character.normalized(QString::NormalizationForm_KD));
        // The simpler form is used only when all of it fits; an empty result, such as a lone
        // combining mark, becomes "?".
        result.text += !simpler.isEmpty() && Storable(simpler) ? simpler : QStringLiteral("?");
        if (!result.replaced.contains(character))
            result.replaced.append(character);
    }
    return result;
}
