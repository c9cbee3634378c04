/*
 * Runs runTurnLoop and gamePrompt on small games with scripted input and scripted draws. Each turn
 * the loop prints a status block and the menu with the level number, then reads a command by its
 * number: 1 moves forward, 3 opens the inventory and 5 fights. It returns only once the game has
 * ended and the closing pause has read an upper-case J; if the input runs out first, it throws
 * InputClosed. Each sound cue is noted with the length of the text printed so far, so its place
 * among the lines can be checked.
 */
#include "main/turn_loop.hpp"

#include <gtest/gtest.h>

#include <string>

#include "records/tuning.hpp"
#include "support/doubles.hpp"
#include "support/game_fixture.hpp"
#include "support/texts.hpp"

namespace gloam {
namespace {

using namespace gloam::testing;

// Runs the loop until the scripted input ends.
void runUntilInputEnds(Game& game) {
  // Once the input is gone the loop can only leave by InputClosed, so every test that uses this
  // helper ends there.
  auto rng = openRng(Routine::Main);
  EXPECT_THROW(runTurnLoop(game, *rng), InputClosed);
}

TEST(Menu, PromptsAndIgnoresNumbersOutsideOneToEight) {
  Harness h("9 0 -3 x 5");
  // 9, 0 and -3 lie outside one to eight and x is not a number; none of them prints the menu
  // again, so after a single menu the 5 is read as the fight.
  EXPECT_EQ(gamePrompt(2), Command::Fight);
  EXPECT_EQ(h.text(), kMenu + "2\n");
}

TEST(ForwardMove, RefusalLinePicksBothPhrases) {
  struct Case {
    int blocked;
    int reason;
    const char* line;
  };
  const Case cases[] = {
      {0, 0, "\nCannot proceed. Enemies remain.\n"},
      {3, 5, "\nThe way is blocked Something's fucky.\n"},
      {6, 7, "\nCan't get out that way. I have unfinished business here.\n"},
  };
  for (const Case& c : cases) {
    Harness h("1");
    // The first draw picks the opening phrase of the refusal and the second picks its reason, and
    // remaining() of 0 shows that exactly two draws were taken.
    h.random.script(Routine::Main, {c.blocked, c.reason});
    Game game = smallGame();
    game.levels[2].enemies.push_back({"Bat", 24, 15, 10});
    runUntilInputEnds(game);
    EXPECT_EQ(h.random.remaining(Routine::Main), 0u);
    EXPECT_TRUE(inOrder(h.text(), {kMenu + "2\n", c.line, "GLOAMER:Ann", kMenu + "2\n"}));
    EXPECT_EQ(game.movedTo, 2);
    EXPECT_TRUE(h.cues.events.empty());
  }
}

TEST(ForwardMove, ClearLevelMovesOnAddsHpAndPlaysFootsteps) {
  struct Case {
    int difficulty;
    int hp;
    int expected;
  };
  // HP rises by increasehprate but stops at 100: 90 plus 3 gives 93, at difficulty 3 the rate is 0
  // so 90 stays, and 99 plus 2 stops at 100.
  const Case cases[] = {{0, 90, 93}, {3, 90, 90}, {1, 99, 100}, {0, 100, 100}};
  for (const Case& c : cases) {
    Harness h("1");
    Game game = smallGame();
    game.increasehprate = 3 - c.difficulty;
    game.player.hp = c.hp;
    runUntilInputEnds(game);
    EXPECT_EQ(game.movedTo, 3);
    EXPECT_EQ(game.visiting, 3);
    EXPECT_EQ(game.player.hp, c.expected);
    ASSERT_EQ(h.cues.events.size(), 2u);
    // A stop cue comes before the footsteps.
    EXPECT_EQ(h.cues.events[0].path, "stop");
    EXPECT_EQ(h.cues.events[1].path, pathOf(Cue::Footsteps));
    EXPECT_EQ(h.cues.events[1].mode, CueMode::Async);
    EXPECT_TRUE(
        inOrder(h.text(), {kMenu + "2\n", "HP: " + std::to_string(c.expected), kMenu + "3\n"}));
  }
}

TEST(Inventory, CommandPlaysItsCueBeforeAnythingIsPrinted) {
  Harness h("3");
  Game game = smallGame();
  runUntilInputEnds(game);
  ASSERT_FALSE(h.cues.events.empty());
  EXPECT_EQ(h.cues.events[0].path, pathOf(Cue::Inventory));
  // The offset is the length of the text when the cue is noted: just past the menu and its level
  // line, before the inventory prints anything.
  EXPECT_EQ(h.cues.events[0].offset, h.text().find(kMenu + "2\n") + kMenu.size() + 2);
}

TEST(Visit, LevelPastTheLastIsPulledBack) {
  Harness h;
  Game game = smallGame();
  // The last level of smallGame is 25, so a move to 40 is visited as 25.
  game.movedTo = 40;
  runUntilInputEnds(game);
  EXPECT_EQ(game.visiting, 25);
  EXPECT_EQ(game.movedTo, 25);
  EXPECT_TRUE(inOrder(h.text(), {kMenu + "25\n"}));
}

TEST(EndOfGame, VictoryOnlyWhenLeavingTheClearedLastLevelAlive) {
  struct Case {
    const char* name;
    int visit;    // the visit that has just ended
    int current;  // where the player is going
    bool clearLast;
    bool dead;
    bool won;
  };
  const Case cases[] = {
      {"left the cleared last level", 25, 26, true, false, true},
      {"died on the last level", 25, 25, true, true, false},
      {"dead before a turn", 2, 2, false, true, false},
      {"last level cleared from afar", 2, 5, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The closing pause reads past the lower-case j and the x and stops at the J.
    Harness h("x j J");
    Game game = smallGame();
    game.visiting = c.visit;
    game.movedTo = c.current;
    game.player.dead = c.dead;
    if (c.clearLast) game.levels[25].enemies.clear();
    auto rng = openRng(Routine::Main);
    runTurnLoop(game, *rng);
    // Each run prints nothing but its ending line. A win needs the ended visit to be on level 25,
    // the move to be to 26, that level to be cleared and the player to be alive. Every other case
    // ends in failure, including level 25 being cleared while the player moves on from level 2.
    EXPECT_EQ(h.text(), c.won ? "\nCongratulations on the end of your journey!\nYou have "
                                "vanquished the evil and truly proven yourself to be one of our "
                                "best gloamers.\n\n"
                              : "\nFailure. Game over.\n");
    EXPECT_EQ(h.pause.count, 1);
    // Everything up to the upper-case J has been read.
    EXPECT_EQ(h.in.rdbuf()->in_avail(), 0);
  }
}

TEST(EndOfGame, WaitsForTheUpperCaseJ) {
  // Only j and x arrive, so the pause never ends and the input running out throws.
  Harness h("j x");
  Game game = smallGame();
  game.player.dead = true;
  auto rng = openRng(Routine::Main);
  EXPECT_THROW(runTurnLoop(game, *rng), InputClosed);
  EXPECT_EQ(h.pause.count, 1);
}

TEST(EndOfGame, DeathInsideACommandEndsWithoutAnotherTurn) {
  Harness h("5 1 1 J");
  // The Bat does not miss (draw 500) and strikes with the first verb for 10.
  h.random.script(Routine::Combat, {500, 0});
  Game game = smallGame();
  game.levels[2].enemies.push_back({"Bat", 100, 15, 10});
  game.player.hp = 1;
  auto rng = openRng(Routine::Main);
  runTurnLoop(game, *rng);
  EXPECT_TRUE(game.player.dead);
  const std::string text = h.text();
  EXPECT_TRUE(
      text.ends_with("\nBat strikes you for 10 damage.\n\nYou have died.\n"
                     "\nFailure. Game over.\n"))
      << text;
  // One status block for the turn and one for the round: no turn after the death.
  std::size_t blocks = 0;
  // Each GLOAMER: starts a status block, and each search resumes one byte past the previous find.
  for (std::size_t at = text.find("GLOAMER:"); at != std::string::npos;
       at = text.find("GLOAMER:", at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 2u);
  EXPECT_EQ(h.pause.count, 1);
}

}  // namespace
}  // namespace gloam
