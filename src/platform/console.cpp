#include "platform/console.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <istream>
#include <limits>
#include <ostream>
#include <streambuf>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace gloam {

namespace {

#ifndef _WIN32
// A standard descriptor closed at start-up is filled with /dev/null before anything else can open
// a file and take its number (the game would read a cue file as its input, or write its output
// into one). Closed input still reads as the end of input; a closed output still fails each write.
bool claimIfClosed(int fd, int flags) {
  if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int null = open("/dev/null", flags);
  if (null >= 0 && null != fd) {
    dup2(null, fd);
    close(null);
  }
  return true;
}
[[maybe_unused]] const bool kInputClosedAtStart = claimIfClosed(STDIN_FILENO, O_RDONLY);
const bool kOutputClosedAtStart = claimIfClosed(STDOUT_FILENO, O_WRONLY);
const bool kErrorClosedAtStart = claimIfClosed(STDERR_FILENO, O_WRONLY);

// Standard error as the game found it, above the three standard descriptors: the cue player
// points descriptor 2 at /dev/null for a moment while the audio device opens, and a line the
// player must see cannot go there.
const int kStartingStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
#endif

// Standard output, written straight to its file descriptor so that a failed write keeps its
// reason. After a failure nothing more is written.
class OutputBuffer final : public std::streambuf {
 public:
  OutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    if (!drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return drain() ? 0 : -1; }

 private:
  static long writeSome(const char* bytes, std::size_t count) {
#ifdef _WIN32
    return _write(1, bytes, static_cast<unsigned>(count));
#else
    if (kOutputClosedAtStart) {
      errno = EBADF;
      return -1;
    }
    return static_cast<long>(::write(STDOUT_FILENO, bytes, count));
#endif
  }

  bool drain() {
    if (failed_) return false;
    const char* next = pbase();
    while (next < pptr()) {
      const long written = writeSome(next, static_cast<std::size_t>(pptr() - next));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        error_ = written < 0 ? errno : 0;
        failed_ = true;
        return false;
      }
      next += written;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return true;
  }

  char buffer_[4096];
  int error_ = 0;
  bool failed_ = false;
};

OutputBuffer& standardOutput() {
  static OutputBuffer buffer;
  return buffer;
}

void writeError(const std::string& line) {
#ifdef _WIN32
  std::cerr << line << std::flush;
#else
  if (kErrorClosedAtStart) return;
  const int fd = kStartingStderr >= 0 ? kStartingStderr : STDERR_FILENO;
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
#endif
}

}  // namespace

void writeErrorLine(std::string_view line) {
  writeError(std::string(line) + "\n");
}

template <>
Console& defaultOf<Console>() {
  static std::ostream out(&standardOutput());
  static Console console{std::cin, out};
  return console;
}

void flushOutput() {
  std::ostream& out = current<Console>().out;
  if (!out.flush()) throw OutputLost{};
}

ExitStatus reportOutputLost() {
  const int error = standardOutput().error();
  if (error == EPIPE) return ExitStatus::CannotGoOn;
  std::string line = "gloam: cannot write the output";
  if (error != 0) line += std::string(": ") + std::strerror(error);
  writeErrorLine(line);
  return ExitStatus::CannotGoOn;
}

namespace {

std::istream& input() {
  // Whatever was written so far must be on the screen before the game waits for an answer.
  flushOutput();
  return current<Console>().in;
}

bool isSpace(int c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

constexpr int kEof = std::char_traits<char>::eof();

// Skips white space and returns the first other character; throws at the end of input.
int firstNonSpace(std::istream& in) {
  int c = in.get();
  while (c != kEof && isSpace(c)) c = in.get();
  if (c == kEof) throw InputClosed{};
  return c;
}

// One token whose first character is `c`; `next` gives the characters after it, kEof at the
// end. The white space that ends the token is consumed with it.
template <class Next>
Reply parseToken(int c, Next next) {
  // Only the significant digits are kept: more than 10 cannot make a 32-bit number, and
  // leading zeros change nothing.
  constexpr std::size_t kMostDigits = 11;
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = next();
  }
  std::string digits;
  bool sawDigit = false;
  bool numeric = true;
  for (; c != kEof && !isSpace(c); c = next()) {
    if (std::isdigit(c) == 0) {
      numeric = false;
      continue;
    }
    sawDigit = true;
    if ((digits.empty() && c == '0') || digits.size() == kMostDigits) continue;
    digits.push_back(static_cast<char>(c));
  }
  if (!numeric || !sawDigit) return {};
  long long magnitude = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  long long value = negative ? -magnitude : magnitude;
  if (digits.size() == kMostDigits || value > std::numeric_limits<int>::max() ||
      value < std::numeric_limits<int>::min()) {
    return {Reply::Kind::TooLarge};
  }
  return {Reply::Kind::Number, static_cast<int>(value)};
}

Reply liveReply() {
  std::istream& in = input();
  return parseToken(firstNonSpace(in), [&in] { return in.get(); });
}

std::optional<int> liveNumber() {
  for (;;) {
    Reply reply = liveReply();
    if (reply.kind == Reply::Kind::Number) return reply.value;
    if (reply.kind == Reply::Kind::TooLarge) return std::nullopt;
    // A word is not a number: dropped for good.
  }
}

int byteAt(std::string_view text, std::size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : kEof;
}

// The first byte of a recorded answer that is not white space, if any.
std::optional<std::size_t> firstNonSpace(std::string_view answer) {
  for (std::size_t i = 0; i < answer.size(); ++i) {
    if (!isSpace(byteAt(answer, i))) return i;
  }
  return std::nullopt;
}

// A recorded answer read as the input would be: nothing when it holds no token.
std::optional<Reply> recordedReply(std::string_view answer) {
  std::optional<std::size_t> at = firstNonSpace(answer);
  if (!at) return std::nullopt;
  std::size_t i = *at;
  return parseToken(byteAt(answer, i), [&] { return byteAt(answer, ++i); });
}

std::string answerOf(Reply reply) {
  switch (reply.kind) {
    case Reply::Kind::Number:
      return std::to_string(reply.value);
    case Reply::Kind::TooLarge:
      return std::string(kTooLarge);
    case Reply::Kind::Word:
      break;
  }
  return std::string(kWord);
}

std::string answerOf(std::optional<int> number) {
  return number ? std::to_string(*number) : std::string(kTooLarge);
}

// Takes the next recorded answer that `interpret` accepts; once the recording has none left,
// reads `live` from the input and records it before handing it to the game.
template <class Interpret, class Live, class Encode>
auto answered(Interpret interpret, Live live, Encode encode) {
  AnswerLog& log = current<AnswerLog>();
  while (std::optional<std::string> answer = log.replay()) {
    if (auto value = interpret(*answer)) return *value;
  }
  auto value = live();
  log.record(encode(value));
  return value;
}

}  // namespace

template <>
AnswerLog& defaultOf<AnswerLog>() {
  static NoAnswerLog none;
  return none;
}

Reply readReply() {
  return answered(recordedReply, liveReply, [](Reply r) { return answerOf(r); });
}

std::optional<int> readNumber() {
  auto interpret = [](std::string_view answer) -> std::optional<std::optional<int>> {
    std::optional<Reply> reply = recordedReply(answer);
    if (!reply || reply->kind == Reply::Kind::Word) return std::nullopt;
    if (reply->kind == Reply::Kind::TooLarge) return std::optional<int>();
    return std::optional<int>(reply->value);
  };
  return answered(interpret, liveNumber, [](std::optional<int> n) { return answerOf(n); });
}

int readChoice(int low, int high) {
  auto inRange = [=](std::optional<int> value) { return value && *value >= low && *value <= high; };
  auto interpret = [&](std::string_view answer) -> std::optional<int> {
    std::optional<Reply> reply = recordedReply(answer);
    if (!reply || reply->kind != Reply::Kind::Number || !inRange(reply->value)) return std::nullopt;
    return reply->value;
  };
  auto live = [&] {
    for (;;) {
      std::optional<int> value = liveNumber();
      if (inRange(value)) return *value;
    }
  };
  return answered(interpret, live, [](int n) { return std::to_string(n); });
}

char readChar() {
  auto interpret = [](std::string_view answer) -> std::optional<char> {
    std::optional<std::size_t> at = firstNonSpace(answer);
    if (!at) return std::nullopt;
    return answer[*at];
  };
  auto live = [] { return static_cast<char>(firstNonSpace(input())); };
  return answered(interpret, live, [](char c) { return std::string(1, c); });
}

std::string mendControls(std::string_view text, bool mendInvalid) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto continues = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0u) == 0x80u; };
  std::string mended;
  mended.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    if (lead < 0x20u || lead == 0x7Fu) {
      mended.push_back(kMendedControl);
      ++i;
      continue;
    }
    if (lead < 0x80u) {
      mended.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    // The length of the UTF-8 character `lead` begins, or 1 for a byte that begins none.
    std::size_t length = lead >= 0xF0u && lead <= 0xF4u   ? 4
                         : lead >= 0xE0u && lead <= 0xEFu ? 3
                         : lead >= 0xC2u && lead <= 0xDFu ? 2
                                                          : 1;
    for (std::size_t k = 1; k < length; ++k) {
      if (!continues(i + k)) length = 1;
    }
    // Overlong forms, surrogates and code points past U+10FFFF are no characters either.
    if (length > 2) {
      const unsigned char second = byte(i + 1);
      if ((lead == 0xE0u && second < 0xA0u) || (lead == 0xEDu && second > 0x9Fu) ||
          (lead == 0xF0u && second < 0x90u) || (lead == 0xF4u && second > 0x8Fu)) {
        length = 1;
      }
    }
    const bool c1Byte = length == 1 && (mendInvalid || lead <= 0x9Fu);
    const bool c1Character = length == 2 && lead == 0xC2u && byte(i + 1) <= 0x9Fu;
    if (c1Byte || c1Character) {
      mended.push_back(kMendedControl);
    } else {
      mended.append(text.substr(i, length));
    }
    i += length;
  }
  return mended;
}

std::string readLine() {
  auto interpret = [](std::string_view answer) -> std::optional<std::string> {
    return mendControls(answer.substr(0, kLongestLine));
  };
  auto live = [] {
    std::istream& in = input();
    if (in.peek() == kEof) throw InputClosed{};
    std::string line;
    bool cut = false;
    for (int c = in.get(); c != kEof && c != '\n'; c = in.get()) {
      if (line.size() == kLongestLine) {
        cut = true;
        continue;
      }
      line.push_back(static_cast<char>(c));
    }
    if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
    return mendControls(line);
  };
  return answered(interpret, live, [](const std::string& line) { return line; });
}

void awaitKey(char key) {
  auto interpret = [key](std::string_view answer) -> std::optional<char> {
    std::optional<std::size_t> at = firstNonSpace(answer);
    if (!at || answer[*at] != key) return std::nullopt;
    return key;
  };
  auto live = [key] {
    while (firstNonSpace(input()) != key) {
    }
    return key;
  };
  answered(interpret, live, [](char c) { return std::string(1, c); });
}

void awaitPauseKey(const std::function<bool()>& wait) {
  AnswerLog& log = current<AnswerLog>();
  if (log.replay()) return;  // any recorded answer stands for the key
  if (wait()) log.record("");
}

}  // namespace gloam
