#pragma once

// A recorded game: the seed and every answer the game read, one a line, so that the same
// answers given to the same seed play the same game again.
//
//     gloam-recording 2 1.0.0 rules 1   the format, the version of the game that wrote it and
//                                       the rules it was played under
//     seed 42
//     Ann                               one answer a line, in the order the game read them
//     30
//
// Control bytes and the backslash in an answer are written as \xNN and \\, so every line is
// plain text; any other byte stands for itself. Format 1 heads have no rules and were all
// written under rules 1.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.hpp"
#include "records/result.hpp"

namespace gloam {

inline constexpr std::string_view kRecordingTag = "gloam-recording";
inline constexpr int kRecordingFormat = 2;
// No answer is longer than a line cut to kLongestLine bytes with every byte escaped.
inline constexpr std::size_t kLongestAnswerLine = 4 * kLongestLine;
// The most a recording holds: hundreds of times what a 150-level game takes, and a bound on what
// a file that never ends can make the game read or keep.
inline constexpr std::size_t kLargestRecording = std::size_t{1} << 20;

struct Recording {
  std::string version;  // the game version that wrote it
  int rules = 0;        // the rules it was played under
  std::uint64_t seed = 0;
  std::vector<std::string> answers;  // as the reader handed them to the game
  // How much of the file ends in a line break: a cut-off last line is the answer that was
  // being written when the game was stopped, and is dropped.
  std::size_t wholeLength = 0;
};

// The first two lines of a new recording, under this game's rules.
std::string recordingHead(std::string_view version, std::uint64_t seed);

// One answer as its line, line break included.
std::string answerLine(std::string_view answer);

// Reads a recording as its bytes come, so that a file that is not one is refused at its first
// bad line, and one larger than any recording at the ceiling, without reading on. A problem is
// worded to follow the file's name.
class RecordingReader {
 public:
  // The next bytes of the file; false once the file is refused.
  bool take(std::string_view bytes);
  // The recording, once the file has ended.
  Result<Recording> finish();

 private:
  void endLine();
  void refuse(std::string text);

  std::string line_;  // the line being read, without its break
  std::size_t lines_ = 0;
  std::size_t read_ = 0;
  Recording recording_;
  std::optional<Problem> problem_;
};

// A whole file at once.
Result<Recording> parseRecording(std::string_view bytes);

// Whole decimal digits only, 0 to 2^64 - 1.
std::optional<std::uint64_t> parseSeed(std::string_view text);

}  // namespace gloam
