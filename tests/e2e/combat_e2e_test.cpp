#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "support/run_exe.hpp"

namespace gloam::testing {
namespace {

// Name, levels (25: no special enemies), difficulty, the greeting and the opening question.
const std::string kStart = "Tester\n25\n0\nY\n1\n";

std::string repeat(const std::string& piece, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += piece;
  return all;
}

// Every enemy a 25-level game can hold, with its recorded HP, damage and rating.
const std::set<std::tuple<std::string, int, int, int>> kEnemies{
    {"drevane", 200, 50, 25}, {"Freddy Kruger", 160, 40, 20}, {"Jason Vorhees", 100, 60, 15},
    {"Bat", 24, 15, 10},      {"Cockroach", 12, 10, 12},      {"Jogger", 60, 25, 12},
    {"Zombie", 40, 16, 10},   {"Facehugger", 25, 90, 10},     {"Alien", 60, 70, 18},
    {"ayylmao", 50, 30, 10},  {"Dementor", 60, 40, 15},       {"Ghost", 40, 30, 13},
    {"Spider", 10, 35, 8},    {"Vampire", 40, 16, 20},
};

// Moving forward stops at the first level with enemies (the last one always has drevane), so
// the closing "5" starts a fight, and the input ends at its first prompt.
TEST(CombatEndToEnd, FightShowsTheRoundAndEndOfInputEndsTheGame) {
  ExeRun run = runExe(kStart + repeat("1\n", 30) + "5\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);

  const std::string& text = run.output;
  const std::size_t menu = text.rfind("1 = Go Forward | ");
  ASSERT_NE(menu, std::string::npos) << text;
  const std::size_t statusAt = text.rfind("\n    GLOAMER:", menu);
  ASSERT_NE(statusAt, std::string::npos) << text;
  const std::string status = text.substr(statusAt, menu - statusAt);
  EXPECT_TRUE(
      status.starts_with("\n    GLOAMER:Tester        HP: 100 / 100\nAttack: 25 | Defense: 15\n"))
      << status;

  const std::size_t fightAt = text.find('\n', menu) + 1;
  const std::string fight = text.substr(fightAt);
  ASSERT_TRUE(fight.starts_with(status)) << "the round begins with the status block:\n" << fight;
  std::smatch m;
  const std::string rest = fight.substr(status.size());
  const std::regex round(
      "\nEnemy: ([A-Za-z ]+) \\| HP: (\\d+) \\| Damage: (\\d+) \\| Enemy Rating: (\\d+)\n"
      "\n1 = Attack \\| 2 = Block \\| 3 = Retreat \\| Current Target = ([A-Za-z ]+)\n");
  ASSERT_TRUE(std::regex_match(rest, m, round)) << "round display:\n" << rest;
  EXPECT_EQ(m[1], m[5]);
  EXPECT_TRUE(kEnemies.contains({m[1], std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])}))
      << "a first encounter shows the enemy as recorded: " << m[0];
}

// Many attacks in a row: every round is shown whole and the game ends without hanging.
TEST(CombatEndToEnd, LongFightingRunEndsCleanly) {
  ExeRun run = runExe(kStart + repeat("5\n1\n", 400));
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);

  const std::regex round(
      "\nEnemy: ([A-Za-z ]+) \\| HP: -?\\d+ \\| Damage: \\d+ \\| Enemy Rating: \\d+\n"
      "\n1 = Attack \\| 2 = Block \\| 3 = Retreat \\| Current Target = ([A-Za-z ]+)\n"
      "\nYou (hit|miss) ");
  int rounds = 0;
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), round), end; it != end; ++it) {
    EXPECT_EQ((*it)[1], (*it)[2]);
    ++rounds;
  }
  EXPECT_GT(rounds, 0) << run.output.substr(0, 3000);

  // Every round shown was answered by an attack, except one the input may have ended in.
  int shown = 0;
  for (std::size_t at = run.output.find("\nEnemy: "); at != std::string::npos;
       at = run.output.find("\nEnemy: ", at + 1)) {
    ++shown;
  }
  const std::size_t lastMenu = run.output.rfind("Current Target = ");
  const bool endsInRound = run.output.find('\n', lastMenu) + 1 == run.output.size();
  EXPECT_EQ(shown, rounds + (endsInRound ? 1 : 0));
}

}  // namespace
}  // namespace gloam::testing
