#pragma once

// What must hold for any bytes given to the recording reader: the fuzz target stops on the
// first broken rule, and the test suite runs the kept inputs through the same rules.

#include <string>
#include <string_view>

#include "main/recording.hpp"

namespace gloam {

// An empty text when every rule holds, else the first rule broken.
inline std::string checkRecordingReader(std::string_view bytes) {
  const Result<Recording> parsed = parseRecording(bytes);
  if (!parsed) {
    if (parsed.problem().text.empty()) return "a refusal without a reason";
    for (char c : parsed.problem().text) {
      if (static_cast<unsigned char>(c) < 0x20) return "a refusal that is not one plain line";
    }
    return "";
  }
  const Recording& recording = parsed.value();
  if (recording.wholeLength > bytes.size()) return "whole lines past the end of the file";
  if (recording.wholeLength == 0 || bytes[recording.wholeLength - 1] != '\n') {
    return "the whole lines do not end in a line break";
  }
  // Written out again, the answers read back the same, and no line grows.
  std::string again = recordingHead(recording.version, recording.seed);
  for (const std::string& answer : recording.answers) {
    const std::string line = answerLine(answer);
    if (line.size() - 1 > kLongestAnswerLine) return "an answer written longer than it was read";
    again += line;
  }
  const Result<Recording> reread = parseRecording(again);
  if (!reread) return "an answer that cannot be read back";
  const Recording& second = reread.value();
  if (second.answers != recording.answers || second.seed != recording.seed ||
      second.version != recording.version) {
    return "answers that read back differently";
  }
  return "";
}

}  // namespace gloam
