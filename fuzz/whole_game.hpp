#pragma once

// One whole game from one stream of bytes, for the fuzzer and for replaying what it found.
// The first two bytes choose the seed (big-endian); the rest is the whole of standard input.
// Every generator and the clock follow that seed, cues are silent, and the closing pause takes
// one character of the input, as it does from a pipe, so nothing ever waits.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace gloam::fuzz {

inline constexpr std::size_t kSeedBytes = 2;

// Plays the game to its end and returns its exit status.
int playBytes(std::string_view bytes, std::ostream& out);

// The same, keeping the output.
std::string playBytesToText(std::string_view bytes);

// The same, throwing the output away as fast as it comes.
int playBytesUnseen(std::string_view bytes);

}  // namespace gloam::fuzz
