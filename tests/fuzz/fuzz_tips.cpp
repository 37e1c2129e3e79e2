// The tips file: any bytes split into lines, and every tip has a display text.

#include "FuzzInput.h"
#include "Tips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList tips = SplitTipLines(bytes);
    FUZZ_ASSERT(bytes.isEmpty() == tips.isEmpty());
    qsizetype characters = 0;
    for (const QString& tip : tips) {
        FUZZ_ASSERT(!tip.contains(u'\r') && !tip.contains(u'\n'));
        characters += tip.size();
        FUZZ_ASSERT(!TipDisplayText(tip).contains(u'|'));
    }
    FUZZ_ASSERT(characters <= bytes.size());
    return 0;
}
