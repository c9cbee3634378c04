/*
 * Checks saveGame and loadGame on a Game from smallGame, whose player is named Ann and stands on
 * level 2, first called directly and then through runTurnLoop with the save (7) and load (8)
 * commands. saveGame copies the player, the levels and the current level into the saved fields of
 * the Game. loadGame copies them back and sets movedTo to the saved level. The Harness captures
 * the printed lines and the sound cues.
 */
#include "main/snapshot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "main/turn_loop.hpp"
#include "support/doubles.hpp"
#include "support/game_fixture.hpp"

namespace gloam {
namespace {

using testing::Harness;
using testing::inOrder;
using testing::smallGame;

TEST(Save, KeepsFourFifthsRoundedUpInSinglePrecision) {
  struct Case {
    int value;
    int stored;
  };
  // 0.8f * 100 rounds to 80 in float; widened to double first it would round up to 81.
  const Case cases[] = {{100, 80}, {50, 40}, {7, 6}, {3, 3}, {1, 1}, {99, 80}, {11, 9}};
  for (const Case& c : cases) {
    Harness h;
    Game game = smallGame();
    game.player.hp = c.value;
    game.player.gloamy = c.value;
    game.player.awake = c.value;
    game.player.stomach = c.value;
    saveGame(game);
    EXPECT_EQ(game.savedPlayer.hp, c.stored) << c.value;
    EXPECT_EQ(game.savedPlayer.gloamy, c.stored) << c.value;
    EXPECT_EQ(game.savedPlayer.awake, c.stored) << c.value;
    EXPECT_EQ(game.savedPlayer.stomach, c.stored) << c.value;
    EXPECT_FALSE(game.savedPlayer.dead);
    EXPECT_EQ(game.player.hp, c.value);  // the player in play keeps everything
    // Saving plays no cue.
    EXPECT_TRUE(h.cues.events.empty());
  }
}

TEST(Save, ThenLoadRestoresPlayerLevelsAndLevel) {
  Harness h;
  Game game = smallGame();
  game.visiting = 7;
  game.movedTo = 7;
  game.player.hp = 50;
  game.player.slot(ItemId::Cash).quantity = 30;
  game.player.slot(ItemId::Cash).owned = true;
  game.player.equipped = game.player.slot(ItemId::Cash);
  game.levels[7].enemies.push_back({"Bat", 24, 15, 10});
  game.levels[7].items.push_back(Item::createItem(ItemId::Map));
  saveGame(game);
  // The level in the message and in savedLevel comes from visiting, which is 7 here.
  EXPECT_EQ(h.text(), "\nAnn saved at level 7.\n");
  EXPECT_EQ(game.savedLevel, 7);

  // Lose things after the save, somewhere else.
  game.levels[7].enemies.clear();
  game.levels[7].items.clear();
  game.player.hp = 5;
  game.player.slot(ItemId::Cash).owned = false;
  game.player.equipped = Item();
  game.player.name = "Changed";
  game.movedTo = game.visiting = 9;

  h.clearText();
  loadGame(game);
  EXPECT_EQ(h.text(), "\nAnn reloaded at level 7.\n");
  EXPECT_EQ(game.movedTo, 7);
  // The restored HP is the saved four fifths of 50.
  EXPECT_EQ(game.player.hp, 40);
  EXPECT_EQ(game.player.name, "Ann");
  EXPECT_TRUE(game.player.slot(ItemId::Cash).owned);
  EXPECT_EQ(game.player.equipped.id, idOf(ItemId::Cash));
  ASSERT_EQ(game.levels[7].enemies.size(), 1u);
  ASSERT_EQ(game.levels[7].items.size(), 1u);

  // The snapshot is a copy: playing on does not reach it, and a second load gives the same.
  game.levels[7].enemies.clear();
  game.player.hp = 2;
  loadGame(game);
  EXPECT_EQ(game.player.hp, 40);
  EXPECT_EQ(game.levels[7].enemies.size(), 1u);
}

TEST(Load, BeforeAnySaveReturnsTheFreshGloamerToLevelOne) {
  Harness h("8");
  Game game = smallGame();
  game.levels[2].items.push_back(Item::createItem(ItemId::Torch));
  // savedLevels is filled by hand so that the load has levels to restore: a torch on level 2 that
  // the game in play no longer holds.
  game.savedLevels = game.levels;
  game.levels[2].items.clear();
  game.player.attack = 40;
  auto rng = openRng(Routine::Main);
  EXPECT_THROW(runTurnLoop(game, *rng), InputClosed);
  // The load prints the default name Gloamer and brings back the base Attack 25 rather than the 40
  // set above.
  EXPECT_TRUE(inOrder(h.text(), {"Lvl: 2\n", "\nGloamer reloaded at level 1.\n", "GLOAMER:Gloamer",
                                 "Attack: 25 | Defense: 15", "Lvl: 1\n"}));
  EXPECT_EQ(game.visiting, 1);
  EXPECT_EQ(game.levels[2].items.size(), 1u);
  // The fresh player owns no brass knuckles.
  EXPECT_FALSE(game.player.slot(ItemId::BrassKnuckles).owned);
}

TEST(Load, OnTheSameLevelContinuesTheVisit) {
  // The player saves and then loads on level 2 of smallGame, and the input ends after the load.
  Harness h("7 8");
  Game game = smallGame();
  auto rng = openRng(Routine::Main);
  EXPECT_THROW(runTurnLoop(game, *rng), InputClosed);
  const std::string text = h.text();
  const std::string reload = "\nAnn reloaded at level 2.\n";
  ASSERT_NE(text.find(reload), std::string::npos);
  // The next status block follows at once: no new visit, so no greeting in between.
  EXPECT_EQ(text.substr(text.find(reload) + reload.size(), 15), "\n    GLOAMER:An");
}

}  // namespace
}  // namespace gloam
