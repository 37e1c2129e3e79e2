#pragma once
// The inline formatting markup: "<b>", "<i>", "<u>", "<color=N>", their closing tags and the
// line-break tag "<>". Each attribute is a switch, not a counter; "</color>" returns to the base
// colour; "<<" with a later ">>" turns tag recognition off for the rest of the caption.

#include "TextStyle.h"

#include <QList>
#include <QString>

enum class MarkupPieceKind { Text, LineBreak };

struct MarkupPiece {
    MarkupPieceKind Kind = MarkupPieceKind::Text;
    QString Text;    // never empty for a text piece; empty for a line break
    TextStyle Style; // the style in force at this point of the caption

    bool operator==(const MarkupPiece&) const = default;
};

struct ParsedCaption {
    // In caption order. Neighbouring text pieces are never merged: the label wraps each by itself.
    QList<MarkupPiece> Pieces;
    // The text pieces back to back, with CR LF for every line break; tags never appear in it.
    QString PlainCaption;
};

// Never fails: unknown tags vanish, an unclosed "<" ends the caption, an unreadable colour is black.
ParsedCaption ParseMarkup(const QString& caption, const TextStyle& baseStyle);
