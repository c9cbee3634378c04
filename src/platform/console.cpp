#include "platform/console.hpp"

#include <cctype>
#include <charconv>
#include <iostream>
#include <istream>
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
  // Longer tokens cannot be 32-bit numbers; they are consumed without being kept.
  constexpr std::size_t kLongest = 12;
  std::istream& in = input();
  int c = firstNonSpace(in);
  std::string token;
  bool tooLong = false;
  bool numeric = true;
  for (; c != kEof && !isSpace(c); c = in.get()) {
    bool sign = token.empty() && !tooLong && (c == '-' || c == '+');
    if (!sign && std::isdigit(c) == 0) numeric = false;
    if (token.size() < kLongest) {
      token.push_back(static_cast<char>(c));
    } else {
      tooLong = true;
    }
  }
  bool hasDigit = token.find_first_of("0123456789") != std::string::npos;
  if (!numeric || !hasDigit) return {};
  if (tooLong) return {Reply::Kind::TooLarge};
  const char* first = token.data() + (token[0] == '+' ? 1 : 0);
  const char* last = token.data() + token.size();
  int value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{} || end != last) return {Reply::Kind::TooLarge};
  return {Reply::Kind::Number, value};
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
