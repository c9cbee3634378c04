#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/seam.hpp"
#include "records/result.hpp"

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

// Writes one line, and its line break, on the standard error the program started with: every
// error line goes through here, so no library that silences standard error can swallow it.
void writeErrorLine(std::string_view line);

// The one line on standard error for lost output, and the exit status that goes with it. A closed
// pipe (the reader has gone, as with `gloam | head`) ends the game quietly.
ExitStatus reportOutputLost();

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

// The longest line readLine hands back; the rest of a longer line is read and dropped.
inline constexpr std::size_t kLongestLine = 64;

// One whole line without its line break (and without a trailing carriage return), cut to
// kLongestLine bytes, its control characters mended.
std::string readLine();

// What stands in for a control character in text that came from a player.
inline constexpr char kMendedControl = '?';

// `text` with every control character made kMendedControl, so that what a player typed (or a
// stranger's recording holds) can never drive the viewer's terminal: C0 and DEL, a C1 byte that
// is not part of a UTF-8 character, and a C1 character written in UTF-8 (U+0080 to U+009F).
// Every other byte, and so every ordinary name, stays as it is.
// With `mendInvalid`, so is every byte that is not part of a UTF-8 character.
std::string mendControls(std::string_view text, bool mendInvalid = false);

// Reads characters until `key`. Only the key is an answer: other characters change nothing, and
// input that never holds the key (a recording fed its own file) cannot grow a recording.
void awaitKey(char key);

// The closing pause's key passes through the reader too, so that a recording keeps it. `wait`
// waits for the key and says whether one came; at the end of input nothing is recorded.
void awaitPauseKey(const std::function<bool()>& wait);

// Every answer the reader hands to the game passes through here: a recording can supply the
// answers and keep them. An answer is the text of what the reader returned: a number in
// decimal, kTooLarge, kWord, the character, the line, or an empty text for the pause's key.
class AnswerLog {
 public:
  virtual ~AnswerLog() = default;
  // The next recorded answer, or nothing when the answer is to be read from the input.
  virtual std::optional<std::string> replay() = 0;
  // An answer read from the input, before the game acts on it.
  virtual void record(std::string_view answer) = 0;
  // A new screen begins (a turn's status block): what a resumed game shows first.
  virtual void newScreen() = 0;
};

// The default: every answer comes from the input and none is kept.
class NoAnswerLog final : public AnswerLog {
 public:
  std::optional<std::string> replay() override { return std::nullopt; }
  void record(std::string_view) override {}
  void newScreen() override {}
};

template <>
AnswerLog& defaultOf<AnswerLog>();

inline void newScreen() {
  current<AnswerLog>().newScreen();
}

// The answers for a number too large to read and for a word, as the token reader reads them.
inline constexpr std::string_view kTooLarge = "99999999999";
inline constexpr std::string_view kWord = "?";

}  // namespace gloam
