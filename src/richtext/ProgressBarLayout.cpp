/*
 * Computes the caption's top-left corner from the alignment, the bar and caption sizes, and one
 * letter's width.
 */
#include "ProgressBarLayout.h"

QPoint ProgressTextOrigin(ProgressTextAlignment alignment, QSize client, QSize text, int letterWidth) {
    const int y = (client.height() - text.height()) / 2;
    switch (alignment) {
    case ProgressTextAlignment::Left:
        return {2, y};
    case ProgressTextAlignment::Right:
        return {client.width() - text.width() - 2, y};
    case ProgressTextAlignment::Centre:
        // Client 200 wide, text 60, letter 8: 70 - 8 = 62.
        return {(client.width() - text.width()) / 2 - letterWidth, y};
    }
    return {0, 0};
}
