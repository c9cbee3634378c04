/*
 * Runs the built executable with scripted standard input and checks its exit status, its output
 * text and, for some runs, its timing. The runs cover start-up prompts that are asked again after
 * bad answers, the first turn's status block, a save and load round trip, a load before any save,
 * input ending at each prompt, a death, and a long stream of garbage. Each test passes one input
 * string to runExe and reads the status, output, timedOut and seconds fields of the result.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/game_fixture.hpp"
#include "support/run_exe.hpp"
#include "support/texts.hpp"

namespace gloam {
namespace {

using namespace gloam::testing;

// Returns regex source rather than literal text: the bar is escaped because it means alternation
// in a regex, and the Awake, Stomach and Gloamy values match any digits. The name and HP are
// inserted unescaped, so they must hold no regex metacharacters.
std::string statusPattern(const std::string& name, const std::string& hp, int attack, int defense) {
  return "\n    GLOAMER:" + name + "        HP: " + hp + "\nAttack: " + std::to_string(attack) +
         " \\| Defense: " + std::to_string(defense) +
         "\nAwake: \\d+ \\| Stomach: \\d+ \\| Gloamy: \\d+\nEquipped: \n";
}

TEST(Executable, StartsUpAsksAgainAndShowsTheFirstTurn) {
  // The 14-letter name is greeted as its first ten letters. The levels answers 24, 151 and abc are
  // each refused before 25 is taken, which gives three levels prompts. The difficulty answer 7 is
  // refused before 1 is taken, which gives two difficulty prompts.
  auto run = runExe("Abcdefghijklmn\n24\n151\nabc\n25\n7\n1\nI\nn\nY\n2\n1\n");
  EXPECT_EQ(run.status, 0);
  const std::string expected = kStart + " \n\n" + kLevelsPrompt + kLevelsPrompt + kLevelsPrompt +
                               kDifficultyPrompt + kDifficultyPrompt + greeting("Abcdefghij") +
                               "\nYou are a gloamer dropped in medias res";
  // This is an ASSERT on the prefix alone, so the later checks run only when start-up matched
  // exactly.
  ASSERT_EQ(run.output.substr(0, expected.size()), expected);
  EXPECT_TRUE(inOrder(run.output, {"Hint: LOOK AROUND.\n\nVery well! " + kOpening + kOpening}));
  std::smatch match;
  // Difficulty 1 shows attack 24 and defense 14, one below the 25 and 15 seen at difficulty 0 in
  // the next test.
  EXPECT_TRUE(std::regex_search(
      run.output, match,
      std::regex(statusPattern("Abcdefghij", "100 / 100", 24, 14) + "1 = Go Forward")))
      << run.output;
  // The input runs out at the menu, so the last text is the menu followed by 2.
  EXPECT_TRUE(run.output.ends_with(kMenu + "2\n"));
}

TEST(Executable, SaveAndLoadRoundTrip) {
  auto run = runExe("Bob\n25\n0\nY\n1\n7\n8\n");
  EXPECT_EQ(run.status, 0);
  // The save and the load both report level 2, and the reloaded gloamer shows 80 of 100 HP.
  EXPECT_TRUE(inOrder(run.output, {kMenu + "2\n", "\nBob saved at level 2.\n", kMenu + "2\n",
                                   "\nBob reloaded at level 2.\n", "HP: 80 / 100", kMenu + "2\n"}));
  // The trailing $ requires the status block and the menu to be the very end of the output.
  EXPECT_TRUE(std::regex_search(
      run.output, std::regex(statusPattern("Bob", "80 / 100", 25, 15) + kMenu + "2\n$")))
      << run.output;
}

TEST(Executable, LoadBeforeAnySaveBringsBackTheFreshGloamer) {
  auto run = runExe("Bob\n25\n3\nY\n1\n8\n");
  EXPECT_EQ(run.status, 0);
  // The reload brings back the default name Gloamer at level 1 with attack 25 and defense 15, even
  // though difficulty 3 was chosen.
  EXPECT_TRUE(inOrder(run.output, {"\nGloamer reloaded at level 1.\n", "GLOAMER:Gloamer ",
                                   "Attack: 25 | Defense: 15\n", kMenu + "1\n"}));
}

TEST(Executable, EndOfInputAtEveryPromptEndsPromptlyWithStatusZero) {
  struct Case {
    const char* input;
    std::string lastWords;
  };
  // Each case cuts the input one answer later, and the output must end at the prompt that was
  // waiting.
  const Case cases[] = {
      {"", kStart},
      {"Bob\n", kLevelsPrompt},
      {"Bob\n25\n", kDifficultyPrompt},
      {"Bob\n25\n0\n", greeting("Bob")},
      {"Bob\n25\n0\nY\n", kOpening},
      {"Bob\n25\n0\nY\n1\n", kMenu + "2\n"},
      {"Bob\n25\n0\nY\n1\nnot a number at all\n", kMenu + "2\n"},
  };
  for (const Case& c : cases) {
    // Five seconds is the kill deadline, so a hang shows up as timedOut, while the one-second
    // bound below is the real requirement.
    auto run = runExe(c.input, 5.0);
    EXPECT_FALSE(run.timedOut) << c.input;
    EXPECT_EQ(run.status, 0) << c.input;
    EXPECT_LT(run.seconds, 1.0) << c.input;
    EXPECT_TRUE(run.output.ends_with(c.lastWords)) << c.input << "\n" << run.output;
  }
}

TEST(Executable, ADeathEndsInTheFailureMessagePauseAndJ) {
  // Bare fists at the hardest difficulty, always attacking and never resting: the player dies
  // long before drevane, who hits harder than any player can stand.
  std::string fights;
  for (int i = 0; i < 3000; ++i) fights += "1 5 1 1 1 1 1 1 1 1\n";
  const std::string start = "Bob\n25\n3\nY\n1\n";
  // The closing pause must end both with a key and with end of input.
  for (const char* ending : {"x J\n", ""}) {
    auto run = runExe(start + fights + ending, 5.0);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0);
    EXPECT_LT(run.seconds, 1.0);
    EXPECT_TRUE(inOrder(run.output, {"\nYou have died.\n\nFailure. Game over.\n"
                                     "Press any key to continue . . . \n"}))
        << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
    EXPECT_TRUE(run.output.ends_with("Press any key to continue . . . \n"));
  }
}

TEST(Executable, LongGarbageInputNeverSpins) {
  std::string input = "Bob\n25\n0\nY\n1\n";
  // The input is 20000 repeats of junk tokens followed by one 100000-digit number, all of which
  // must be consumed without a timeout. The output must still end at the menu.
  for (int i = 0; i < 20000; ++i) input += "zz 9 0 -4 ";
  input += std::string(100000, '7') + "\n";
  auto run = runExe(input, 10.0);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.output.ends_with(kMenu + "2\n"));
}

}  // namespace
}  // namespace gloam
