/*
 * Plays every fuzz input from the source tree as a whole game in process, through the fuzz
 * helpers. The tests check that each game plays to its end, that the same bytes give the same text
 * after other games, and that no platform seam stays installed. They also check how leading bytes
 * split into a seed and typed input, that in-process play matches the executable's standard
 * output, and that the seed corpus reaches its named goals and every kind of item use. readFile
 * and inputsIn supply the bytes.
 */
#include "whole_game.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/game.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"
#include "records/random.hpp"
#include "records/tuning.hpp"
#include "support/game_fixture.hpp"
#include "support/run_exe.hpp"

// The fuzzer's seed corpus and every input it has found are replayed here as whole games, so the
// sanitizer build runs them all without clang.

namespace gloam {
namespace {

namespace fs = std::filesystem;

// GLOAM_SOURCE_DIR comes from the build, so the inputs are read from the source tree wherever the
// tests run.
const fs::path kFuzzDir = fs::path(GLOAM_SOURCE_DIR) / "fuzz";

// The file is read in binary mode so that carriage returns and NUL bytes reach the game unchanged,
// as the crlf and tabs-and-nul scripts need. A file that cannot be opened yields an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files of a folder in name order; none when the folder does not exist (git keeps no empty
// one).
std::vector<fs::path> inputsIn(const fs::path& dir) {
  std::vector<fs::path> files;
  // A missing folder gives an empty list rather than an exception from directory_iterator.
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // directory_iterator has no set order, so sorting keeps the play order the same on every
  // filesystem.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(WholeGame, EveryCorpusScriptAndFindingPlaysToItsEnd) {
  std::vector<fs::path> files = inputsIn(kFuzzDir / "corpus");
  // Only the corpus must hold files; the regressions folder may be empty or absent.
  ASSERT_FALSE(files.empty());
  std::vector<fs::path> findings = inputsIn(kFuzzDir / "regressions");
  files.insert(files.end(), findings.begin(), findings.end());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    // playBytesUnseen must return 0 for every file.
    EXPECT_EQ(fuzz::playBytesUnseen(readFile(file)), 0);
  }
}

TEST(WholeGame, SameInputGivesTheSameGameAfterOtherGames) {
  const std::string first = readFile(kFuzzDir / "corpus" / "win-25-normal");
  const std::string expected = fuzz::playBytesToText(first);
  // A hardest game in between leaves its HP gain rate behind unless each game resets it.
  for (const char* other : {"death-25-hardest", "setup-150-hardest", "junk-at-every-prompt"}) {
    fuzz::playBytesToText(readFile(kFuzzDir / "corpus" / other));
  }
  // The first game's text must come out identical after the three other games.
  EXPECT_EQ(fuzz::playBytesToText(first), expected);
}

TEST(WholeGame, LeavesNoSeamInstalled) {
  fuzz::playBytesToText(readFile(kFuzzDir / "corpus" / "rest-save-load"));
  // After a game, none of the five seams is still installed.
  EXPECT_EQ(installed<Console>(), nullptr);
  EXPECT_EQ(installed<RandomSource>(), nullptr);
  EXPECT_EQ(installed<Clock>(), nullptr);
  EXPECT_EQ(installed<CuePlayer>(), nullptr);
  EXPECT_EQ(installed<ConsolePause>(), nullptr);
}

TEST(WholeGame, TheLeadingBytesAreTheSeedBigEndian) {
  struct Case {
    std::string bytes;
    std::uint64_t seed;
    std::string input;
  };
  // Up to eight leading bytes form the seed, big-endian, and the rest is the input. Two bytes 01
  // 02 give 0x0102, which is 258, with no input left. Eight bytes ending 01 00 give 256, and the
  // following Ann line is the input. Empty bytes give seed 0.
  const std::vector<Case> cases{
      {"", 0, ""},
      {std::string("\x01\x02", 2), 0x0102, ""},
      {std::string("\0\0\0\0\0\0\x01\0", 8) + "Ann\n", 256, "Ann\n"},
      {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\n", 0xFFFFFFFFFFFFFFFFull, "\n"},
  };
  for (const Case& c : cases) {
    const fuzz::GameBytes game = fuzz::splitBytes(c.bytes);
    EXPECT_EQ(game.seed, c.seed);
    EXPECT_EQ(game.input, c.input);
  }
  // The command line that replays a seed from the shell.
  EXPECT_EQ(fuzz::commandLineOf(42), "gloam --seed 42 --mute");
}

// A finding replays with the game itself: the same bytes on standard output, the same status.
TEST(WholeGame, PlaysWhatTheGameItselfPlaysForTheSameSeed) {
  for (const char* name : {"win-25-normal", "death-25-hardest", "junk-at-every-prompt"}) {
    SCOPED_TRACE(name);
    const std::string bytes = readFile(kFuzzDir / "corpus" / name);
    const fuzz::GameBytes game = fuzz::splitBytes(bytes);
    testing::ExeOptions options;
    options.args = {"--seed", std::to_string(game.seed), "--mute"};
    // The executable gets the seed as an option and the remaining bytes as standard input, and its
    // standard output is compared with the in-process text.
    const testing::ExeRun run = testing::runExe(std::string(game.input), options);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(fuzz::playBytesToText(bytes), run.output);
  }
}

// Each seed script reaches what it is named for, so the fuzzer starts from deep in the game.
TEST(WholeGame, SeedCorpusReachesWhatItIsFor) {
  struct Case {
    const char* file;
    std::vector<std::string> fragments;  // in order
  };
  const std::string kWin = "Congratulations on the end of your journey!";
  const std::string kDeath = "You have died.";
  const std::vector<Case> cases{
      {"setup-150-hardest", {"25 to 150", "3=hardest", "Attack: 22 | Defense: 12", "Lvl: 2"}},
      {"win-25-normal", {"Attack: 25 | Defense: 15", "Lvl: 25", kWin}},
      {"win-46-hard", {"Attack: 24 | Defense: 14", "Lvl: 46", kWin}},
      {"deep-150-harder", {"Attack: 23 | Defense: 13", "Lvl: 80"}},
      {"win-150-every-item", {"Lvl: 150", kWin}},
      {"death-25-hardest", {"Attack: 22", kDeath, "Failure. Game over."}},
      {"death-25-fists", {"Equipped: \n", "You hit", kDeath}},
      // Coverage shows it firing both with rounds and after they have run out.
      {"guns-with-and-without-ammo-46", {"Equipped: .357 Snub nose\n\nEnemy:", "You hit"}},
      {"m1903-fights-46", {"Equipped: M1903\n\nEnemy:", "You hit"}},
      {"win-60-hard-item-use", {"Attack: 24 | Defense: 14", "You eat", kWin}},
      {"death-25-hardest", {"Equipped: Knife\n\nEnemy:"}},
      {"death-25-gunner", {"Equipped: Jason's Machete\n\nEnemy:"}},
      {"plimsy-merchant-cult-58",
       {"Enemy: Merchant", "immune to plimsy", "Enemy: plimsy", "Enemy: cult", "Lvl: 58"}},
      {"rest-save-load", {"How many hours", "saved at level", "reloaded at level"}},
      {"equip-use-trash", {"CURRENT INVENTORY", "Equipped: "}},
      {"junk-at-every-prompt", {"Lvl: 2", "How many hours", "reloaded at level"}},
      {"crlf", {"Greetings, Crlf,", "Lvl: 3", "reloaded at level"}},
      {"tabs-and-nul", {"Attack: 22", "CURRENT INVENTORY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // inOrder requires the fragments in the listed order, so a later fragment found before an
    // earlier one fails.
    EXPECT_TRUE(testing::inOrder(fuzz::playBytesToText(readFile(kFuzzDir / "corpus" / c.file)),
                                 c.fragments));
  }
}

// Every kind of item use appears somewhere in the corpus.
TEST(WholeGame, SeedCorpusUsesEveryKindOfItem) {
  // The corpus games are joined into one text, so each use needs to appear in just one of them.
  std::string all;
  for (const fs::path& file : inputsIn(kFuzzDir / "corpus")) {
    all += fuzz::playBytesToText(readFile(file));
  }
  // One line of each use (of both outcomes where chance decides), in catalogue order.
  for (const char* use : {
           "cock your fists",
           "kiss and polish your brass knuckles",
           "You smoke the joint",
           "whole damn pizza",
           "You eat the tendies",
           "stabbing motions",
           "You put on the hat",
           "You put on the boots",
           "You attach the silencer",
           "Russian Roulette|You made it",
           "You load the .357 rounds",
           "set the pipe bomb",
           "You are on lvl",
           "You use the computer",
           "don't have a computer",
           "Dry Erase Marker",
           "gloamcoin lottery|lose all your gloamcoin",
           "Cancel takeoff|hijack|piloting",
           "pillow on your bed",
           "static mat",
           "sunglasses to be cool",
           "non-illicit cigarette",
           "extend the bipod",
           "rounds into your M1903",
           "count your gloamcoin",
           "Buy something, or get out",
           "swole|too tired",
           "Costco membership|Find some cash",
           "machete wildly",
           "detect enemies",
           "immune to certain enemies",
           "carry the shield",
           "Wear a helmet",
           "wear the vest",
           "light your way ahead",
       }) {
    std::string text(use);
    bool found = false;
    std::size_t from = 0;
    // Alternatives are split on bars, and any one of them found is enough. For swole|too tired,
    // the first pass tries swole from 0 to 5; if it is absent, from becomes 6 and the last pass
    // takes the rest, too tired, then stops at npos. A text without a bar is tried whole once.
    for (std::size_t bar = text.find('|'); !found; bar = text.find('|', from)) {
      found = all.find(text.substr(from, bar - from)) != std::string::npos;
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    EXPECT_TRUE(found) << use;
  }
}

}  // namespace
}  // namespace gloam
