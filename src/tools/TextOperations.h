#pragma once
// The bulk text editor's replace and insert operations on one text. Positions are 1-based,
// lengths in characters.

#include <QString>
#include <optional>

// "[newline]" becomes the item texts' line break "|" first, then "[tab]" a tab character.
QString TranslateMarkers(const QString& text);

// The text with the first whole-word occurrence of `find` replaced: an occurrence whose
// neighbours, lower-cased, are neither a to z nor 0 to 9. Later occurrences stay; without a
// whole-word occurrence, or with an empty `find`, the text comes back unchanged.
QString ExactReplace(const QString& text, const QString& find, const QString& replacement, bool ignoreCase);

// Every occurrence of `find` replaced; an empty `find` changes nothing.
QString ReplaceEvery(const QString& text, const QString& find, const QString& replacement, bool ignoreCase);

// The first start - 1 characters, the replacement, then the text from character start + length
// on; with length 0 the replacement is inserted to begin at `start`, or appended past the end.
// Nothing (ToolsError::StartBelowOne) for a start below 1.
std::optional<QString> ReplaceByPos(const QString& text, const QString& replacement, int start, int length);
