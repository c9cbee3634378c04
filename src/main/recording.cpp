#include "main/recording.hpp"

#include <utility>

#include "records/rules.hpp"

namespace gloam {

namespace {

constexpr std::string_view kSeedTag = "seed ";
constexpr std::string_view kRulesTag = "rules";
// Escapes are written in upper case, though decode also reads lower-case hex digits.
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

// The answer a line stands for, or what is wrong with it. A cut-off line only has to be the
// start of a good one.
Result<std::string> decode(std::string_view line, bool cutOff) {
  std::string answer;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (isControl(static_cast<unsigned char>(c))) {
      return Problem{"holds a control character, which no answer does"};
    }
    if (c != '\\') {
      answer.push_back(c);
      continue;
    }
    const std::string_view rest = line.substr(i + 1);
    // A cut-off line that ends in a lone backslash may be the start of an escape, so it is
    // accepted.
    if (rest.empty() && cutOff) break;
    if (!rest.empty() && rest[0] == '\\') {
      answer.push_back('\\');
      ++i;
      continue;
    }
    const bool startsHex = !rest.empty() && rest[0] == 'x';
    // On a cut-off line, "\x" or "\xA" at the very end could still become a whole escape and is
    // accepted, while "\xG" falls through to the error below.
    if (startsHex && rest.size() < 3 && cutOff && (rest.size() < 2 || hexDigit(rest[1]))) break;
    if (!startsHex || rest.size() < 3 || !hexDigit(rest[1]) || !hexDigit(rest[2])) {
      return Problem{"holds an escape other than \\\\ and \\xNN"};
    }
    // For example "\x1B" gives 1 * 16 + 11 = 27.
    answer.push_back(static_cast<char>(*hexDigit(rest[1]) * 16 + *hexDigit(rest[2])));
    // The backslash is at i and the two digits at i + 2 and i + 3, so with the loop's own step the
    // next byte read is at i + 4.
    i += 3;
  }
  return answer;
}

std::string_view withoutReturn(std::string_view line) {
  // Only one trailing carriage return is dropped, so lines that end in CR LF read the same as
  // lines that end in LF.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// A short number as written by us: digits without a leading zero.
std::optional<int> smallNumber(std::string_view text) {
  // Nine digits at most keep the value below 10^9, inside an int; "0" passes, but "07" is refused
  // so each number has one spelling.
  if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  const std::optional<std::uint64_t> value = parseSeed(text);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// The words of a first line after the tag, split at single spaces; none if any is empty or
// holds other than printable characters.
std::optional<std::vector<std::string_view>> headWords(std::string_view line) {
  if (!line.starts_with(kRecordingTag) || !line.substr(kRecordingTag.size()).starts_with(' ')) {
    return std::nullopt;
  }
  line.remove_prefix(kRecordingTag.size() + 1);
  std::vector<std::string_view> words;
  for (;;) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    // Two spaces in a row, or a space at the end, make an empty word and refuse the line.
    if (words.back().empty()) return std::nullopt;
    for (char c : words.back()) {
      // Bytes above '~' are refused whether char is signed (they are then below ' ') or unsigned.
      if (c <= ' ' || c > '~') return std::nullopt;
    }
    if (space == std::string_view::npos) return words;
    line.remove_prefix(space + 1);
  }
}

constexpr std::string_view kNotARecording = "is not a gloam recording (its first line is wrong)";

// The version and rules of a first line, "gloam-recording 1 VERSION" or
// "gloam-recording 2 VERSION rules N", or what is wrong with it.
Result<std::pair<std::string, int>> readHead(std::string_view line) {
  const auto words = headWords(line);
  if (!words || words->size() < 2) return Problem{std::string(kNotARecording)};
  const std::optional<int> format = smallNumber((*words)[0]);
  if (!format) return Problem{std::string(kNotARecording)};
  const std::string version((*words)[1]);
  // Format 1 is exactly the tag, the format and the version, and it means rules 1.
  if (*format == 1 && words->size() == 2) return std::pair{version, 1};
  if (*format == 2 && words->size() == 4 && (*words)[2] == kRulesTag) {
    if (const std::optional<int> rules = smallNumber((*words)[3]))
      return std::pair{version, *rules};
  }
  // A known format in the wrong shape is simply not a recording; only an unknown format number, as
  // in "gloam-recording 3 x", gets its own message.
  if (*format == 1 || *format == 2) return Problem{std::string(kNotARecording)};
  return Problem{"is a recording of format " + std::to_string(*format) +
                 ", and this game reads formats 1 and 2"};
}

std::string atLine(std::size_t number, const std::string& problem) {
  return "line " + std::to_string(number) + " " + problem;
}

std::string answerTooLong(std::size_t number) {
  return atLine(number, "is longer than any answer can be (more than " +
                            std::to_string(kLongestAnswerLine) + " bytes)");
}

std::string badSeed() {
  return atLine(2, "is not \"seed\" and a whole number from 0 to 18446744073709551615");
}

}  // namespace

std::optional<std::uint64_t> parseSeed(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // value * 10 + digit fits only while value <= (max - digit) / 10: 1844674407370955161 takes a
    // 5 to reach the maximum, but not a 6.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string recordingHead(std::string_view version, std::uint64_t seed) {
  // The head always carries the "rules N" words, the shape readHead accepts for format 2.
  return std::string(kRecordingTag) + " " + std::to_string(kRecordingFormat) + " " +
         std::string(version) + " " + std::string(kRulesTag) + " " + std::to_string(kRules) + "\n" +
         std::string(kSeedTag) + std::to_string(seed) + "\n";
}

std::string answerLine(std::string_view answer) {
  std::string line;
  for (char c : answer) {
    const auto byte = static_cast<unsigned char>(c);
    // Only bytes below 0x20 and DEL are escaped (a tab becomes "\x09"), so bytes of 0x80 and above
    // pass through unchanged and decode still reads them.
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

void RecordingReader::refuse(std::string text) {
  // Only the first problem is kept, so a later refuse call in the same step cannot replace a more
  // exact message.
  if (!problem_) problem_ = Problem{std::move(text)};
}

bool RecordingReader::take(std::string_view bytes) {
  while (!problem_ && !bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    read_ += piece.size() + (end == std::string_view::npos ? 0 : 1);
    // The size is counted before the piece is stored, so a file past the ceiling is refused
    // without buffering any more of it.
    if (read_ > kLargestRecording) {
      refuse("is larger than any recording can be (more than " +
             std::to_string(kLargestRecording >> 20) + " MiB)");
      break;
    }
    line_.append(piece);
    // Too long even with a carriage return at its end: refused before the line is over.
    if (line_.size() > kLongestAnswerLine + 1) {
      if (lines_ == 0) refuse(std::string(kNotARecording));
      if (lines_ == 1) refuse(badSeed());
      refuse(answerTooLong(lines_ + 1));
      break;
    }
    // No line break in these bytes: the piece waits in line_ for the next take or for finish.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
    endLine();
    // Set only after a whole line, so it marks the end of the last line that had its break.
    recording_.wholeLength = read_;
  }
  return !problem_;
}

void RecordingReader::endLine() {
  const std::string_view line = withoutReturn(line_);
  ++lines_;
  if (lines_ == 1) {
    Result<std::pair<std::string, int>> head = readHead(line);
    if (!head) return refuse(head.problem().text);
    recording_.version = head->first;
    recording_.rules = head->second;
    // A recording made under other rules is refused, and the message names the version to play it
    // with.
    if (recording_.rules != kRules) {
      return refuse("was made by gloam " + recording_.version + " under rules " +
                    std::to_string(recording_.rules) + ", and this game plays rules " +
                    std::to_string(kRules) + ": play it with gloam " + recording_.version);
    }
  } else if (lines_ == 2) {
    std::optional<std::uint64_t> seed;
    // Only "seed " followed by digits alone passes, so "seed -1" and "seed 1 " are refused.
    if (line.starts_with(kSeedTag)) seed = parseSeed(line.substr(kSeedTag.size()));
    if (!seed) return refuse(badSeed());
    recording_.seed = *seed;
  } else {
    // The length is checked after the carriage return has been dropped.
    if (line.size() > kLongestAnswerLine) return refuse(answerTooLong(lines_));
    Result<std::string> answer = decode(line, false);
    if (!answer) return refuse(atLine(lines_, answer.problem().text));
    recording_.answers.push_back(std::move(answer.value()));
  }
  line_.clear();
}

Result<Recording> RecordingReader::finish() {
  if (!problem_ && read_ == 0) refuse("is empty");
  if (!problem_ && lines_ == 0) {
    // A first line with nothing after it, not even its line break.
    endLine();
    refuse("has no seed line");
  }
  if (!problem_ && lines_ == 1) {
    // A seed line has to end in a line break; with nothing after the head, the seed line is
    // missing.
    refuse(line_.empty() ? "has no seed line" : "line 2 has no line break at its end");
  }
  if (!problem_ && !line_.empty()) {
    // A cut-off last answer only has to be the start of a good line; it is never added to answers,
    // and wholeLength leaves it out.
    Result<std::string> answer = decode(line_, true);
    // Checked before the decode problem so that the length is reported first; a cut-off line of
    // exactly kLongestAnswerLine + 1 bytes gets past take and is refused here.
    if (line_.size() > kLongestAnswerLine) refuse(answerTooLong(lines_ + 1));
    if (!answer) refuse(atLine(lines_ + 1, answer.problem().text));
  }
  if (problem_) return *problem_;
  return std::move(recording_);
}

Result<Recording> parseRecording(std::string_view bytes) {
  RecordingReader reader;
  // The result of take is not needed, because finish returns any problem it recorded.
  reader.take(bytes);
  return reader.finish();
}

}  // namespace gloam
