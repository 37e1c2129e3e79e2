#pragma once
// Where the progress bar puts its caption.

#include <QPoint>
#include <QSize>

// Any other value leaves the caption at the top-left corner.
enum class ProgressTextAlignment : qint32 { Left = 0, Right = 1, Centre = 2 };

// The top-left corner of the caption: 2 pixels in from the left or right edge, or centred less the
// width of one letter "A"; vertically centred for the three known alignments.
QPoint ProgressTextOrigin(ProgressTextAlignment alignment, QSize client, QSize text, int letterWidth);
