#include <gtest/gtest.h>

#include <string>

#include "main/game.hpp"
#include "platform/console.hpp"
#include "support/doubles.hpp"

// A name reaches the screen as the player typed it, but never as a control sequence: whatever
// bytes a player (or a stranger's recording) puts in it, none can drive the viewer's terminal.

namespace gloam {
namespace {

using testing::Harness;
using testing::KeptAnswers;

TEST(ControlBytes, MendedOneCharacterAtATime) {
  struct Case {
    std::string text;
    std::string mended;
  };
  const Case cases[] = {
      // Ordinary names, UTF-8 ones among them, stay byte for byte, continuation bytes from
      // 0x80 to 0x9F included (Ā is C4 80, ě is C4 9B, 😀 is F0 9F 98 80).
      {"Tester0", "Tester0"},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},
      {"\xC4\x80\xC4\x9B", "\xC4\x80\xC4\x9B"},
      {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
      {"a b~\\", "a b~\\"},
      // C0 and DEL, the window-title escape among them.
      {"\x1B]0;PWN\x07", "?]0;PWN?"},
      {"\x1B[2J\x1B[31mred", "?[2J?[31mred"},
      {std::string("a\0b", 3), "a?b"},
      {"tab\there\r", "tab?here?"},
      {"\x7F", "?"},
      // C1 as a byte of its own: the 8-bit CSI, a lone continuation, a cut character, an
      // overlong form hiding one.
      {"\x9B"
       "2J",
       "?2J"},
      {"\x80\x9F", "??"},
      {"\xC3\x9B"
       "a",
       "\xC3\x9B"
       "a"},
      {"\xC3", "\xC3"},
      {"\xE0\x82\x9B", "\xE0??"},
      {"\xE2\x9B", "\xE2?"},
      // C1 written in UTF-8 (U+009B), which a terminal also obeys; U+00A0 is no control.
      {"\xC2\x9B"
       "2J",
       "?2J"},
      {"\xC2\x80", "?"},
      {"\xC2\xA0", "\xC2\xA0"},
      // Latin-1 letters from a terminal of another code page are left to it.
      {"\xE9t\xE9", "\xE9t\xE9"},
  };
  for (const Case& c : cases) EXPECT_EQ(mendControls(c.text), c.mended) << c.text;
}

// The name read in live play and the one a recording hands over are mended alike.
TEST(ControlBytes, NameIsMendedLiveAndFromARecording) {
  const std::string name = "\x1B]0;PWN\x07";
  for (bool recorded : {false, true}) {
    Harness h(recorded ? "" : name + "\n");
    KeptAnswers answers(recorded ? std::vector<std::string>{name} : std::vector<std::string>{});
    Use<AnswerLog> useAnswers(answers);
    EXPECT_EQ(readLine(), "?]0;PWN?") << recorded;
    // What is kept is the name the game saw, so a resumed game sees it again.
    const std::vector<std::string> kept =
        recorded ? std::vector<std::string>{} : std::vector<std::string>{"?]0;PWN?"};
    EXPECT_EQ(answers.kept, kept);
  }
}

}  // namespace
}  // namespace gloam
