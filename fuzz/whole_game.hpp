#pragma once

// One whole game from one stream of bytes, for the fuzzer and for replaying what it found.
// The first eight bytes are the seed N (big-endian; a shorter input uses what it has); the rest
// is the whole of standard input. The game played is exactly `gloam --seed N --mute` with that
// input on a pipe: the closing pause takes one character of it, so nothing ever waits.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace gloam::fuzz {

inline constexpr std::size_t kSeedBytes = 8;

// The seed and the input that one stream of bytes stands for.
struct GameBytes {
  std::uint64_t seed = 0;
  std::string_view input;
};

GameBytes splitBytes(std::string_view bytes);

// The command line that plays the same game, its input to come on standard input.
std::string commandLineOf(std::uint64_t seed);

// Output thrown away as fast as it comes.
class NullBuffer final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Plays the game to its end and returns its exit status.
int playBytes(std::string_view bytes, std::ostream& out);

// The same, keeping the output.
std::string playBytesToText(std::string_view bytes);

// The same, throwing the output away as fast as it comes.
int playBytesUnseen(std::string_view bytes);

}  // namespace gloam::fuzz
