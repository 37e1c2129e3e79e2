#include "Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char CodePage[] = "windows-1252";
}

QString FromCp1252(QByteArrayView bytes) {
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

std::optional<QByteArray> ToCp1252(QStringView text) {
    // The encoder's error flag survives resetState(), so each call takes a fresh one.
    QStringEncoder encoder(CodePage);
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError() || bytes.size() != text.size())
        return std::nullopt;
    return bytes;
}
