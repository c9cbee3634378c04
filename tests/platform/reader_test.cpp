/*
 * Exercises the console readers on scripted input from a Harness. readNumber handles signs,
 * leading zeros and int overflow; readChoice drops values out of range; readChar skips whitespace;
 * readLine strips line endings and cuts very long lines. Every reader throws InputClosed once
 * input runs out. The last test shows that pending output is flushed before a read waits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::Harness;

// What readNumber returns for each token in turn, until the input ends.
std::vector<std::optional<int>> numbersIn(const std::string& input) {
  // The loop's only way out is the InputClosed throw, so empty or blank input yields an empty
  // vector, not an error.
  Harness h(input);
  std::vector<std::optional<int>> result;
  try {
    for (;;) result.push_back(readNumber());
  } catch (const InputClosed&) {
  }
  return result;
}

TEST(Reader, NumbersTokensAndOverflow) {
  using V = std::vector<std::optional<int>>;
  struct Case {
    const char* input;
    V expected;
  };
  // "12abc" is dropped as a whole word, not read as 12. Leading zeros do not count toward
  // overflow: the long zero-padded 7 reads as 7, while "00000000002147483648" is still too large.
  const Case cases[] = {
      {"5", V{5}},
      {"  -3\n+7\t0 ", V{-3, 7, 0}},
      {"abc 4", V{4}},
      {"12abc 4", V{4}},
      {"- + -- 4", V{4}},
      {"2147483647 -2147483648", V{2147483647, -2147483647 - 1}},
      {"2147483648 -2147483649 99999999999999999999999 1",
       V{std::nullopt, std::nullopt, std::nullopt, 1}},
      {"0000000000000000000000000007 -000000000002147483648 +0 -0", V{7, -2147483647 - 1, 0, 0}},
      {"00000000002147483648 10000000000", V{std::nullopt, std::nullopt}},
      {"", V{}},
      {"   \n\n  ", V{}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numbersIn(c.input), c.expected) << c.input;
  }
}

TEST(Reader, ChoiceDropsEverythingOutOfRange) {
  // readChoice(1, 8) passes over 9, 0, -3, x and the overflow and returns 4. readChoice(1, 3) then
  // takes 2, and the third call finds no input left.
  Harness h("9 0 -3 x 99999999999 4 2");
  EXPECT_EQ(readChoice(1, 8), 4);
  EXPECT_EQ(readChoice(1, 3), 2);
  EXPECT_THROW(readChoice(1, 3), InputClosed);
}

TEST(Reader, CharactersSkipWhiteSpace) {
  Harness h("  y\n\tY");
  EXPECT_EQ(readChar(), 'y');
  EXPECT_EQ(readChar(), 'Y');
  // Whitespace alone after the last character counts as no input.
  EXPECT_THROW(readChar(), InputClosed);
}

TEST(Reader, LinesLoseTheirLineBreakAndCarriageReturn) {
  Harness h("Bob the Great\r\n\nlast");
  EXPECT_EQ(readLine(), "Bob the Great");
  EXPECT_EQ(readLine(), "");
  EXPECT_EQ(readLine(), "last");
  EXPECT_THROW(readLine(), InputClosed);
}

TEST(Reader, AVeryLongLineKeepsOnlyItsStart) {
  // start plus the "\r" is kLongestLine bytes. The line keeps exactly those bytes, with "\r"
  // mended to "?", and drops the 100000 y's up to the newline.
  const std::string start(kLongestLine - 1, 'x');
  Harness h(start + "\r" + std::string(100000, 'y') + "\r\n" + start + "\r\nnext\n");
  // The carriage return is a byte inside the line here, a control byte mended like any other.
  EXPECT_EQ(readLine(), start + "?");
  // Here the "\r" comes just before "\n", so it is stripped as part of the line ending rather than
  // kept and mended.
  EXPECT_EQ(readLine(), start);
  EXPECT_EQ(readLine(), "next");
}

TEST(Reader, OutputIsFlushedBeforeWaiting) {
  // A prompt must reach the screen before the game blocks on input.
  struct CountingBuf : std::stringbuf {
    int syncs = 0;
    // Each ostream flush calls sync on its buffer, so syncs counts the flushes.
    int sync() override {
      ++syncs;
      return std::stringbuf::sync();
    }
  } buf;
  std::ostream out(&buf);
  std::istringstream in("1");
  Console console{in, out};
  Use<Console> use(console);
  EXPECT_EQ(readChoice(1, 2), 1);
  // A value of at least 1 shows the console's output was flushed during readChoice, even though no
  // prompt text was written.
  EXPECT_GE(buf.syncs, 1);
}

}  // namespace
}  // namespace gloam
