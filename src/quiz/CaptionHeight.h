#pragma once
// How tall a rich label must be to show its whole caption at a given width.

class CLabel;

// The height, in pixels, of the caption's lines as the label lays them out in its font, style
// and wrapping; 0 for an empty caption.
int CaptionHeight(const CLabel& label, int width);
