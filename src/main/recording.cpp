#include "main/recording.hpp"

#include <optional>

namespace gloam {

namespace {

constexpr std::string_view kSeedTag = "seed ";
constexpr char kHex[] = "0123456789ABCDEF";

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return std::nullopt;
}

struct Decoded {
  std::string answer;
  std::string problem;  // empty for a good line
};

// The answer a line stands for, or what is wrong with it. A cut-off line only has to be the
// start of a good one.
Decoded decode(std::string_view line, bool cutOff) {
  if (line.size() > kLongestAnswerLine) {
    return {"", "is longer than any answer can be (" + std::to_string(line.size()) +
                    " bytes, at most " + std::to_string(kLongestAnswerLine) + ")"};
  }
  std::string answer;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (isControl(static_cast<unsigned char>(c))) {
      return {"", "holds a control character, which no answer does"};
    }
    if (c != '\\') {
      answer.push_back(c);
      continue;
    }
    const std::string_view rest = line.substr(i + 1);
    if (rest.empty() && cutOff) break;
    if (!rest.empty() && rest[0] == '\\') {
      answer.push_back('\\');
      ++i;
      continue;
    }
    const bool startsHex = !rest.empty() && rest[0] == 'x';
    if (startsHex && rest.size() < 3 && cutOff && (rest.size() < 2 || hexDigit(rest[1]))) break;
    if (!startsHex || rest.size() < 3 || !hexDigit(rest[1]) || !hexDigit(rest[2])) {
      return {"", "holds an escape other than \\\\ and \\xNN"};
    }
    answer.push_back(static_cast<char>(*hexDigit(rest[1]) * 16 + *hexDigit(rest[2])));
    i += 3;
  }
  return {answer, ""};
}

std::string_view withoutReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The format number of a first line "gloam-recording N VERSION", and the version.
std::optional<std::pair<std::string_view, std::string_view>> splitHead(std::string_view line) {
  if (!line.starts_with(kRecordingTag) || !line.substr(kRecordingTag.size()).starts_with(' ')) {
    return std::nullopt;
  }
  line.remove_prefix(kRecordingTag.size() + 1);
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos || space == 0 || space + 1 == line.size()) {
    return std::nullopt;
  }
  // The format is a short number: it is quoted back when it is not ours.
  const std::string_view format = line.substr(0, space);
  if (format.size() > 9 || !parseSeed(format)) return std::nullopt;
  const std::string_view version = line.substr(space + 1);
  for (char c : version) {
    if (c <= ' ' || c > '~') return std::nullopt;
  }
  return std::pair{format, version};
}

RecordingProblem atLine(std::size_t number, const std::string& problem) {
  return {"line " + std::to_string(number) + " " + problem};
}

}  // namespace

std::optional<std::uint64_t> parseSeed(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string recordingHead(std::string_view version, std::uint64_t seed) {
  return std::string(kRecordingTag) + " " + std::to_string(kRecordingFormat) + " " +
         std::string(version) + "\n" + std::string(kSeedTag) + std::to_string(seed) + "\n";
}

std::string answerLine(std::string_view answer) {
  std::string line;
  for (char c : answer) {
    const auto byte = static_cast<unsigned char>(c);
    if (isControl(byte)) {
      line += "\\x";
      line.push_back(kHex[byte >> 4]);
      line.push_back(kHex[byte & 0xF]);
    } else {
      if (c == '\\') line.push_back('\\');
      line.push_back(c);
    }
  }
  line.push_back('\n');
  return line;
}

std::variant<Recording, RecordingProblem> parseRecording(std::string_view bytes) {
  if (bytes.empty()) return RecordingProblem{"is empty"};
  Recording recording;
  const std::size_t lastBreak = bytes.rfind('\n');
  recording.wholeLength = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  const std::string_view whole = bytes.substr(0, recording.wholeLength);
  const std::string_view cut = bytes.substr(recording.wholeLength);

  std::size_t from = 0;
  std::size_t number = 0;
  // The next whole line without its break, or nothing past the last one.
  auto nextLine = [&]() -> std::optional<std::string_view> {
    if (from == whole.size()) return std::nullopt;
    const std::size_t end = whole.find('\n', from);
    std::string_view line = whole.substr(from, end - from);
    from = end + 1;
    ++number;
    return withoutReturn(line);
  };

  const auto head = splitHead(withoutReturn(bytes.substr(0, bytes.find('\n'))));
  if (!head) return RecordingProblem{"is not a gloam recording (its first line is wrong)"};
  if (head->first != std::to_string(kRecordingFormat)) {
    return RecordingProblem{"is a recording of format " + std::string(head->first) +
                            ", and this game reads format " + std::to_string(kRecordingFormat)};
  }
  recording.version = std::string(head->second);
  nextLine();

  const std::optional<std::string_view> seedLine = nextLine();
  if (!seedLine) return RecordingProblem{"has no seed line"};
  std::optional<std::uint64_t> seed;
  if (seedLine->starts_with(kSeedTag)) seed = parseSeed(seedLine->substr(kSeedTag.size()));
  if (!seed) {
    return atLine(2, "is not \"seed\" and a whole number from 0 to 18446744073709551615");
  }
  recording.seed = *seed;

  while (const std::optional<std::string_view> line = nextLine()) {
    Decoded decoded = decode(*line, false);
    if (!decoded.problem.empty()) return atLine(number, decoded.problem);
    recording.answers.push_back(std::move(decoded.answer));
  }
  if (!cut.empty()) {
    Decoded decoded = decode(cut, true);
    if (!decoded.problem.empty()) return atLine(number + 1, decoded.problem);
  }
  return recording;
}

}  // namespace gloam
