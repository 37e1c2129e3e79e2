/*
 * Shifts each byte by ScrambleOffset in place, up to encode and down to decode.
 */
#include "ScrambleCodec.h"

#include <algorithm>

bool ScrambleText(std::span<char> bytes, bool encode) {
    const auto outOfRange = [encode](char c) {
        const int code = static_cast<unsigned char>(c);
        return encode ? code > 255 - ScrambleOffset : code < ScrambleOffset;
    };
    // All bytes are checked before any is changed, so a failing call leaves the buffer untouched;
    // with offset 1, encoding byte 255 fails.
    if (std::any_of(bytes.begin(), bytes.end(), outOfRange))
        return false;
    const int shift = encode ? ScrambleOffset : -ScrambleOffset;
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) + shift);
    return true;
}
