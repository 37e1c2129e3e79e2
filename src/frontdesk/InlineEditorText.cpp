/*
 * Fits an edited text to a length limit by cutting the overflow from just before the cursor.
 */
#include "InlineEditorText.h"

#include <algorithm>

EditedText FitToLength(const EditedText& edited, int maxLength) {
    const int overflow = int(edited.text.size()) - maxLength;
    if (overflow <= 0)
        return edited;
    // Pasting "XY" at 3 into a full "abcef" (limit 5) gives cursor 5 and overflow 2, so "abcef"
    // returns with cursor 3.
    const int dropped = std::min(overflow, edited.cursor);
    EditedText fitted{edited.text, edited.cursor - dropped};
    fitted.text.remove(fitted.cursor, dropped);
    fitted.text.truncate(maxLength);
    fitted.cursor = std::min(fitted.cursor, maxLength);
    return fitted;
}
