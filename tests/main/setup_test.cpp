/*
 * Drives the start-up dialogue through the Harness, which feeds the given text as standard input,
 * can script the random draws, and records the printed text and sound cues. Most tests call play()
 * for a whole game and compare the printed text with the prompt strings from the texts support
 * header. One test calls setUp directly and reads the Game it builds, and the name tests call
 * cutName on raw lines, byte for byte.
 */
#include <gtest/gtest.h>

#include <string>

#include "main/game.hpp"
#include "records/tuning.hpp"
#include "support/doubles.hpp"
#include "support/game_fixture.hpp"
#include "support/texts.hpp"

namespace gloam {
namespace {

using namespace gloam::testing;

TEST(SetUp, StartUpDialogueInOrder) {
  Harness h("Bob\n30\n1\nY\n1\n");
  // The three scripted main draws come back in the status block as Stomach 80, Awake 100 and
  // Gloamy 93, and difficulty 1 gives Attack 24 and Defense 14.
  h.random.script(Routine::Main, {80, 100, 93});
  EXPECT_EQ(play(), ExitStatus::Played);
  const std::string expected = "You have entered the game.\nEnter your name:  \n\n" +
                               kLevelsPrompt + kDifficultyPrompt + greeting("Bob") +
                               "\nVery well! " + kOpening;
  EXPECT_EQ(h.text().substr(0, expected.size()), expected);
  EXPECT_TRUE(inOrder(h.text(), {"\n    GLOAMER:Bob        HP: 100 / 100\n"
                                 "Attack: 24 | Defense: 14\n"
                                 "Awake: 100 | Stomach: 80 | Gloamy: 93\n"
                                 "Equipped: \n",
                                 "Lvl: 2\n"}));
  ASSERT_FALSE(h.cues.events.empty());
  // An offset of 0 means the opening cue is noted before any text has been printed.
  EXPECT_EQ(h.cues.events[0], (testing::CueEvent{pathOf(Cue::Opening), CueMode::Async, 0}));
}

TEST(SetUp, OutOfRangeAnswersAskAgainAndOtherTokensAreDropped) {
  // Out-of-range numbers (24 and 151, then 4 and -1, then 2 and 0) print their prompt again, while
  // tokens that are not numbers (abc, zz, x) are dropped silently, so each of the three prompts
  // appears three times. The letters given to the greeting print nothing between it and Very well.
  Harness h("Bob\n24\n151\nabc\n25\n4\n-1\nzz\n3\nn\ny\nN\nY\n2\nx\n0\n1\n");
  EXPECT_EQ(play(), ExitStatus::Played);
  const std::string expected = "You have entered the game.\nEnter your name:  \n\n" +
                               kLevelsPrompt + kLevelsPrompt + kLevelsPrompt + kDifficultyPrompt +
                               kDifficultyPrompt + kDifficultyPrompt + greeting("Bob") +
                               "\nVery well! " + kOpening + kOpening + kOpening;
  EXPECT_EQ(h.text().substr(0, expected.size()), expected);
  // Difficulty 3 takes 3 from the base Attack 25 and the base Defense 15.
  EXPECT_TRUE(inOrder(h.text(), {"Attack: 22 | Defense: 12\n", "Lvl: 2\n"}));
}

TEST(SetUp, HelpIsPrintedWithoutAskingAgain) {
  Harness h("Bob\n25\n0\nI\nI\nY\n1\n");
  EXPECT_EQ(play(), ExitStatus::Played);
  std::string help(instructions);
  EXPECT_TRUE(inOrder(h.text(), {greeting("Bob") + help + help + "\nVery well! "}));
  EXPECT_EQ(help.substr(0, 40), "\nYou are a gloamer dropped in medias res");
  EXPECT_TRUE(help.ends_with("Hint: LOOK AROUND.\n"));
}

TEST(SetUp, DifficultyLowersAttackAndDefenseAndTheHpRate) {
  for (int d = 0; d <= 3; ++d) {
    Harness h("Al\n25\n" + std::to_string(d) + "\nY\n1\n");
    // setUp reads the Harness input itself, and the main generator is left unscripted because the
    // checked values depend only on the difficulty.
    std::unique_ptr<Rng> rng = openRng(Routine::Main);
    const Game game = setUp(*rng);
    EXPECT_EQ(game.player.attack, 25 - d);
    EXPECT_EQ(game.player.defense, 15 - d);
    // At difficulty 3 the rate reaches 0.
    EXPECT_EQ(game.increasehprate, 3 - d);
  }
}

TEST(SetUp, EndOfInputAtEveryPromptEndsTheGameWithStatusZero) {
  struct Case {
    const char* input;
    std::string lastWords;
  };
  // Each input stops just after the answer to one prompt, so the text must end with the prompt
  // that follows. The blank after 30 ends that token just as a newline would.
  const Case cases[] = {
      {"", "Enter your name: "},       {"Bob", kLevelsPrompt},
      {"Bob\n30 ", kDifficultyPrompt}, {"Bob\n30\n1\n", greeting("Bob")},
      {"Bob\n30\n1\nY", kOpening},     {"Bob\n30\n1\nY\n1\n", "Lvl: 2\n"},
  };
  for (const Case& c : cases) {
    Harness h(c.input);
    EXPECT_EQ(play(), ExitStatus::Played) << c.input;
    EXPECT_TRUE(h.text().ends_with(c.lastWords)) << c.input << "\n" << h.text();
  }
}

TEST(Name, CutToTenBytesWithoutSplittingACharacter) {
  struct Case {
    const char* line;
    const char* name;
  };
  // cutName keeps at most ten bytes and drops a multi-byte character whole if it would end past
  // the tenth byte. A three-byte character after eight letters would end at byte 11, so it goes;
  // after seven letters it ends at byte 10, so it stays. Bytes that form no valid character are
  // cut as single bytes.
  const Case cases[] = {
      {"", ""},
      {"Bob", "Bob"},
      {"  spaced  ", "  spaced  "},
      {"Abcdefghij", "Abcdefghij"},
      {"Abcdefghijkl", "Abcdefghij"},
      {"\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85",
       "\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85"},
      {"a\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85", "a\xC3\x85\xC3\x85\xC3\x85\xC3\x85"},
      {"abcdefgh\xE2\x82\xAC!", "abcdefgh"},
      {"abcdefg\xE2\x82\xAC!", "abcdefg\xE2\x82\xAC"},
      {"abcdefghi\xE9xyz", "abcdefghi\xE9"},  // not UTF-8: cut as bytes
      {"abcdefghij\xA3", "abcdefghij"},
      {"abcdefghi\xC3\xA9xyz", "abcdefghi"},
      {"abcdefgh\xF0\x9F\x98\x80", "abcdefgh"},
      {"abcdef\xF0\x9F\x98\x80z", "abcdef\xF0\x9F\x98\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(cutName(c.line), c.name) << c.line;
}

TEST(Name, CarriageReturnIsDroppedAndTheCutNameIsGreeted) {
  // The carriage return is removed before the cut, so the twenty-byte name keeps its first ten
  // bytes.
  Harness h("Bartholomew the Bold\r\n25\n0\nY\n1\n");
  EXPECT_EQ(play(), ExitStatus::Played);
  EXPECT_TRUE(inOrder(h.text(), {greeting("Bartholome"), "GLOAMER:Bartholome "}));
}

}  // namespace
}  // namespace gloam
