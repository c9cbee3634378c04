#pragma once

// A recorded game: the seed and every answer the game read, one a line, so that the same
// answers given to the same seed play the same game again.
//
//     gloam-recording 1 1.0.0        the format and the version of the game that wrote it
//     seed 42
//     Ann                            one answer a line, in the order the game read them
//     30
//
// Control bytes and the backslash in an answer are written as \xNN and \\, so every line is
// plain text; any other byte stands for itself.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/console.hpp"

namespace gloam {

inline constexpr std::string_view kRecordingTag = "gloam-recording";
inline constexpr int kRecordingFormat = 1;
// No answer is longer than a line cut to kLongestLine bytes with every byte escaped.
inline constexpr std::size_t kLongestAnswerLine = 4 * kLongestLine;

struct Recording {
  std::string version;  // the game version that wrote it
  std::uint64_t seed = 0;
  std::vector<std::string> answers;  // as the reader handed them to the game
  // How much of the file ends in a line break: a cut-off last line is the answer that was
  // being written when the game was stopped, and is dropped.
  std::size_t wholeLength = 0;
};

// The first two lines of a new recording.
std::string recordingHead(std::string_view version, std::uint64_t seed);

// One answer as its line, line break included.
std::string answerLine(std::string_view answer);

// What is wrong with a file that is not a recording, worded to follow the file's name.
struct RecordingProblem {
  std::string text;
};

std::variant<Recording, RecordingProblem> parseRecording(std::string_view bytes);

// Whole decimal digits only, 0 to 2^64 - 1.
std::optional<std::uint64_t> parseSeed(std::string_view text);

}  // namespace gloam
