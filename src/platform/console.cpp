#include "platform/console.hpp"

#include <cctype>
#include <charconv>
#include <iostream>
#include <istream>
#include <limits>
#include <ostream>

namespace gloam {

template <>
Console& defaultOf<Console>() {
  static Console console{std::cin, std::cout};
  return console;
}

namespace {

std::istream& input() {
  // Whatever was written so far must be on the screen before the game waits for an answer.
  current<Console>().out.flush();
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
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace gloam
