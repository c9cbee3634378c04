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

int reportOutputLost() {
  const int error = standardOutput().error();
  if (error == EPIPE) return 1;
  std::string line = "gloam: cannot write the output";
  if (error != 0) line += std::string(": ") + std::strerror(error);
  writeError(line + "\n");
  return 1;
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

}  // namespace

Reply readReply() {
  // Only the significant digits are kept: more than 10 cannot make a 32-bit number, and
  // leading zeros change nothing.
  constexpr std::size_t kMostDigits = 11;
  std::istream& in = input();
  int c = firstNonSpace(in);
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = in.get();
  }
  std::string digits;
  bool sawDigit = false;
  bool numeric = true;
  for (; c != kEof && !isSpace(c); c = in.get()) {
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

std::optional<int> readNumber() {
  for (;;) {
    Reply reply = readReply();
    switch (reply.kind) {
      case Reply::Kind::Word:
        continue;  // not a number: dropped for good
      case Reply::Kind::TooLarge:
        return std::nullopt;
      case Reply::Kind::Number:
        return reply.value;
    }
  }
}

int readChoice(int low, int high) {
  for (;;) {
    std::optional<int> value = readNumber();
    if (value && *value >= low && *value <= high) return *value;
  }
}

char readChar() {
  return static_cast<char>(firstNonSpace(input()));
}

std::string readLine() {
  std::istream& in = input();
  if (in.peek() == kEof) throw InputClosed{};
  std::string line;
  bool cut = false;
  for (int c = in.get(); c != kEof && c != '\n'; c = in.get()) {
    if (line.size() < kLongestLine) {
      line.push_back(static_cast<char>(c));
    } else {
      cut = true;
    }
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace gloam
