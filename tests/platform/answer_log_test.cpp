/*
 * Checks that each console reader, run under an AnswerLog, keeps exactly one string for the answer
 * it gave the game, and that the same reader returns the same result when that string is handed
 * back and no input is left. Each Case pairs a reader lambda with the input it is fed and the
 * string it should keep. The main loop runs every case twice: once live, then as a replay. The
 * last two tests cover given answers that do not fit the reader, which are skipped, and a pause at
 * the end of input, which keeps nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/pause.hpp"
#include "support/doubles.hpp"

// Each reader keeps what it handed to the game as one answer, and given that answer back it
// returns the same thing without reading the input.

namespace gloam {
namespace {

using testing::Harness;
using testing::KeptAnswers;

// reader labels the trace; input feeds the live run; kept is the one string the log must hold
// afterwards and is then handed back for the replay.
struct Case {
  const char* reader;
  std::function<std::string()> read;  // what the game got, written out for comparing
  const char* input;
  const char* kept;
};

// An empty optional is written out as too large, so a readNumber overflow compares as text, just
// as a Reply overflow does.
std::string shown(std::optional<int> n) {
  return n ? std::to_string(*n) : "too large";
}
// Every Word reply is written out as "word", whatever its token was; only a Number carries a value
// worth comparing.
std::string shown(Reply r) {
  return r.kind == Reply::Kind::Word       ? "word"
         : r.kind == Reply::Kind::TooLarge ? "too large"
                                           : std::to_string(r.value);
}

TEST(AnswerLog, EveryReaderKeepsWhatTheGameGotAndGivesItBack) {
  const Case cases[] = {
      {"number", [] { return shown(readNumber()); }, "abc +007\n", "7"},
      {"number too large", [] { return shown(readNumber()); }, "x 99999999999999 4", "99999999999"},
      {"number, negative", [] { return shown(readNumber()); }, "-12", "-12"},
      {"choice", [] { return std::to_string(readChoice(1, 3)); }, "9 x 0 -1 2 3", "2"},
      {"reply word", [] { return shown(readReply()); }, "zzz 5", "?"},
      {"reply number", [] { return shown(readReply()); }, " 12\n", "12"},
      {"reply too large", [] { return shown(readReply()); }, "4294967296", "99999999999"},
      {"char", [] { return std::string(1, readChar()); }, "  YES", "Y"},
      {"char, control", [] { return std::string(1, readChar()); }, "\x01x", "\x01"},
      {"line", [] { return readLine(); }, "Ann Lee\r\nx", "Ann Lee"},
      {"line, cut", [] { return readLine(); },
       "0123456789012345678901234567890123456789012345678901234567890123456789\n",
       "0123456789012345678901234567890123456789012345678901234567890123"},
      {"line, empty", [] { return readLine(); }, "\n5", ""},
      {"pause",
       [] {
         PromptPause().pause();
         return std::string("paused");
       },
       "k", ""},
  };
  // The live run and the replay of one case share only got and c.kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    // got is declared outside the block so that the live result outlives the first Harness and
    // log; both are destroyed before the replay's are built.
    std::string got;
    {
      Harness h(c.input);
      KeptAnswers log;
      Use<AnswerLog> use(log);
      got = c.read();
      // From "abc +007\n" only "7" is kept: the dropped word leaves no entry, and the sign and
      // leading zeros are not kept.
      EXPECT_EQ(log.kept, std::vector<std::string>{c.kept});
    }
    Harness h("");  // given back, the answer needs no input
    KeptAnswers log({c.kept});
    Use<AnswerLog> use(log);
    EXPECT_EQ(c.read(), got);
    // An answer taken from the log is consumed and is not kept a second time.
    EXPECT_TRUE(log.kept.empty());
  }
}

// Of the given answers, "", "x" and "9" do not answer readChoice(1, 3) and are skipped; "  2"
// does. The second call then finds the log empty, reads "3" from input and keeps only that.
TEST(AnswerLog, AGivenAnswerThatDoesNotAnswerIsPassedOver) {
  Harness h("3\n");
  KeptAnswers log({"", "x", "9", "  2"});
  Use<AnswerLog> use(log);
  EXPECT_EQ(readChoice(1, 3), 2);
  EXPECT_EQ(readChoice(1, 3), 3);  // the given ones are used up: read, and kept
  EXPECT_EQ(log.kept, std::vector<std::string>{"3"});
}

// At the end of input a pause returns without throwing, and it leaves no key in the log.
TEST(AnswerLog, APauseAtTheEndOfInputKeepsNoKey) {
  Harness h("");
  KeptAnswers log;
  Use<AnswerLog> use(log);
  PromptPause().pause();
  EXPECT_TRUE(log.kept.empty());
}

}  // namespace
}  // namespace gloam
