// The inline markup parser: never fails, and its pieces always rebuild the plain caption.

#include "FuzzInput.h"
#include "MarkupParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    TextStyle base;
    base.Bold = input.Flag();
    // The base style comes from the input too, so the fuzzer also varies the bold flag and the
    // starting colour.
    base.ForeColor = ColorCode(input.Byte()) << 16 | input.Byte();
    const QString caption = input.Text();

    const ParsedCaption parsed = ParseMarkup(caption, base);
    QString rebuilt;
    for (const MarkupPiece& piece : parsed.Pieces) {
        if (piece.Kind == MarkupPieceKind::Text) {
            FUZZ_ASSERT(!piece.Text.isEmpty());
            rebuilt += piece.Text;
        } else {
            FUZZ_ASSERT(piece.Text.isEmpty());
            rebuilt += QStringLiteral("\r\n");
        }
    }
    // Text pieces are never empty and each break piece stands for "\r\n"; joined in order they
    // give PlainCaption exactly, and markup only removes characters.
    FUZZ_ASSERT(rebuilt == parsed.PlainCaption);
    FUZZ_ASSERT(parsed.PlainCaption.size() <= caption.size());
    return 0;
}
