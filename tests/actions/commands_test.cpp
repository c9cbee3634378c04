/*
 * Runs the whole turn loop over a small game on scripted input until the input runs out. Then it
 * checks the printed text, when cues played and the game state left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/turn_loop.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::pathOf;

// A four-level game on level 2, with drevane waiting on level 4 so the loop keeps going.
Game smallGame() {
  Player player("Tester", 50, 50, 50, 50, 100, 25, 15);
  // Five entries because level L is entry L, so levels 1 to 4 need indexes up to 4.
  std::vector<Level> levels(5);
  levels[4].enemies.push_back({"drevane", 200, 50, 25});
  return Game{.levelCount = 4,
              .difficulty = 0,
              .player = player,
              .levels = levels,
              .lookArounds = std::vector<std::string>(5),
              .savedPlayer = player,
              .savedLevels = levels};
}

void playUntilInputEnds(Game& game) {
  std::unique_ptr<Rng> rng = openRng(Routine::Main);
  // Here the loop stops by throwing InputClosed once the scripted input is used up.
  EXPECT_THROW(runTurnLoop(game, *rng), InputClosed);
}

TEST(Commands, InventoryCueSoundsBeforeTheListing) {
  testing::Harness h("3 1 1");
  Game game = smallGame();
  playUntilInputEnds(game);
  const std::size_t listing = h.text().find("CURRENT INVENTORY: ");
  ASSERT_NE(listing, std::string::npos);
  // The cue's recorded offset equals the listing's position in the text, so the cue sounded just
  // before the listing was printed.
  EXPECT_EQ(h.cues.events,
            (std::vector<testing::CueEvent>{{pathOf(Cue::Inventory), CueMode::Async, listing}}));
  EXPECT_NE(h.text().find("Equipped: Fists\n", listing), std::string::npos);
}

TEST(Commands, ItemUseCanEndTheVisit) {
  testing::Harness h("2");
  Game game = smallGame();
  game.player.equipped = Item::createItem(ItemId::Sandals);  // the sandals jump to the last level
  playUntilInputEnds(game);
  EXPECT_EQ(game.movedTo, 4);
  EXPECT_NE(h.text().find("You jump the chasm."), std::string::npos);
  EXPECT_NE(h.text().find("Lvl: 4\n"), std::string::npos);
}

TEST(Commands, RestAsksForHours) {
  testing::Harness h("6 9");
  Game game = smallGame();
  // The hours prompt gets the answer 9, within its maximum of 12. Awake is expected to go from 50
  // to 65.
  addToSlot(game.player.slot(ItemId::GroundingSheet), 1);
  playUntilInputEnds(game);
  EXPECT_NE(h.text().find("\nHow many hours will you rest here? Max 12.\n\nYou are well rested.\n"),
            std::string::npos);
  EXPECT_EQ(game.player.awake, 65);
}

}  // namespace
}  // namespace gloam
