#pragma once
// The scrambling of stored texts: every single-byte code is shifted by ScrambleOffset,
// up when writing and down when reading. Order and length never change. It hides texts
// from a casual look into the file; it is not encryption.

#include <span>

// One value for every file and field. The smallest shift leaves only 'ÿ' (255) unstorable.
inline constexpr int ScrambleOffset = 1;

// Shifts the bytes in place. When any result would leave 0..255 nothing is changed and the
// call fails: reading, for a stored byte below ScrambleOffset; writing, for a code above
// 255 - ScrambleOffset.
bool ScrambleText(std::span<char> bytes, bool encode);
