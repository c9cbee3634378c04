/*
 * Runs readReply on single tokens and checks how each is classed: Number with its value, TooLarge
 * past int range, or Word for anything that is not a whole signed integer. Each token is followed
 * by " 7" to show that exactly one token is consumed. Separate tests show that whitespace-only
 * input throws InputClosed, and that readNumber skips words and returns an empty optional on
 * overflow.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/console.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

using Kind = Reply::Kind;

// value is compared only when kind is Number.
struct ReplyCase {
  std::string input;
  Kind kind;
  int value;
};

// gtest uses this to name each parameter in failure output, so a failing case shows its input
// string.
void PrintTo(const ReplyCase& c, std::ostream* os) {
  *os << "\"" << c.input << "\"";
}

class ReadReply : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ReadReply, ClassifiesOneTokenAndLeavesTheNext) {
  const ReplyCase& c = GetParam();
  // The trailing " 7" is a second token. Reading it back as Number 7 shows that the first call
  // stopped at the token's end.
  testing::Harness h(c.input + " 7");
  Reply reply = readReply();
  EXPECT_EQ(reply.kind, c.kind);
  if (c.kind == Kind::Number) {
    EXPECT_EQ(reply.value, c.value);
  }
  // The token is consumed whatever it was; the one after it is read next.
  Reply next = readReply();
  EXPECT_EQ(next.kind, Kind::Number);
  EXPECT_EQ(next.value, 7);
}

// 2147483647 is the largest int and stays a Number; 2147483648 is one past it and is TooLarge.
// "3.5", "-" and "1-2" are whole tokens that are not integers, so they read as Word.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ReadReply,
    ::testing::Values(ReplyCase{"12", Kind::Number, 12}, ReplyCase{"  -3", Kind::Number, -3},
                      ReplyCase{"+4", Kind::Number, 4},
                      ReplyCase{"2147483647", Kind::Number, 2147483647},
                      ReplyCase{"2147483648", Kind::TooLarge, 0},
                      ReplyCase{"-99999999999999999999", Kind::TooLarge, 0},
                      ReplyCase{"abc", Kind::Word, 0}, ReplyCase{"3.5", Kind::Word, 0},
                      ReplyCase{"-", Kind::Word, 0}, ReplyCase{"1-2", Kind::Word, 0},
                      ReplyCase{"9x9x9x9x9x9x9x9x", Kind::Word, 0}));

// Input made only of whitespace has no token, so the reader reaches the end and throws instead of
// returning.
TEST(ReadReply, EndOfInputThrows) {
  testing::Harness h("   \n");
  EXPECT_THROW(readReply(), InputClosed);
}

TEST(ReadNumber, StillDropsWordsAndReportsTooLargeAsEmpty) {
  testing::Harness h("abc 3.5 8 99999999999");
  EXPECT_EQ(readNumber(), std::optional<int>(8));
  // "99999999999" overflows and gives nullopt without throwing. Only the next call, finding
  // nothing left, throws.
  EXPECT_EQ(readNumber(), std::nullopt);
  EXPECT_THROW(readNumber(), InputClosed);
}

}  // namespace
}  // namespace gloam
