// Find's matcher over any search text and pattern: it must neither crash nor take forever
// (the fuzzer's time-out catches a pattern that backtracks without end).

#include "FuzzInput.h"
#include "TextMatching.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const uint8_t switches = input.Byte();
    const bool matchCase = switches & 1;
    const bool wholeWord = switches & 2;
    const bool pattern = switches & 4;
    const QString searchText = input.Text();
    const QString text = input.Text();

    const bool matches = TextMatches(text, searchText, matchCase, wholeWord, pattern);
    if (!pattern && !wholeWord && matchCase)
        FUZZ_ASSERT(matches == text.contains(searchText));
    if (pattern && !wholeWord && matchCase && searchText == QStringLiteral("*"))
        FUZZ_ASSERT(matches);
    WildcardPattern(searchText).Fits(text);
    return 0;
}
