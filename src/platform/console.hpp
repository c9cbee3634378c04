#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/seam.hpp"

namespace gloam {

// The streams the game talks through: standard input and output by default, anything in tests.
struct Console {
  std::istream& in;
  std::ostream& out;
};
template <>
Console& defaultOf<Console>();

inline std::ostream& out() {
  return current<Console>().out;
}

// Thrown by every reader when the input has ended; `play` catches it and ends the game with
// status 0. It is the one way out of a prompt deep inside an action.
struct InputClosed {};

// Thrown when the output cannot be written (a full disk, a closed standard output): playing on
// unseen helps no one, so `play` ends the game and says why.
struct OutputLost {};

// Sends what was written so far on its way; throws OutputLost when it cannot be written.
void flushOutput();

// The one line on standard error for lost output, and the exit status that goes with it. A closed
// pipe (the reader has gone, as with `gloam | head`) ends the game quietly.
int reportOutputLost();

// Every prompt reads through these, so bad input is handled one way everywhere:
// - a token that is not a whole number is dropped and never read again;
// - a number that does not fit in 32 bits comes back as an empty optional (out of any range);
// - the end of input throws InputClosed.
std::optional<int> readNumber();

// One token as the shared reader sees it, for the prompt that gives a word a meaning of its own.
struct Reply {
  enum class Kind { Number, TooLarge, Word };
  Kind kind = Kind::Word;
  int value = 0;  // set for a Number only
};

// Reads one token like readNumber, but hands a word back instead of dropping it (it is consumed
// all the same).
Reply readReply();

// Reads numbers until one lies in [low, high], dropping the others silently.
int readChoice(int low, int high);

// One character, leading white space skipped.
char readChar();

// One line without its line break (and without a trailing carriage return). Only its first
// kLongestLine bytes are kept; the rest of a longer line is read and dropped, so that no line,
// however long, fills the memory.
inline constexpr std::size_t kLongestLine = 1024;
std::string readLine();

}  // namespace gloam
