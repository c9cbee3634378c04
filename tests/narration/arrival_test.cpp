#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/game.hpp"
#include "main/turn_loop.hpp"
#include "platform/console.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

// Three levels: the Torch lies on the cleared level 2, a Knife on level 3 beside a Bat.
Game smallGame() {
  Player player("Tester", 100, 90, 90, 90, 100, 25, 15);
  std::vector<Level> levels(4);
  levels[2].items.push_back(Item::createItem(ItemId::Torch));
  levels[3].items.push_back(Item::createItem(ItemId::Knife));
  levels[3].enemies.push_back({"Bat", 24, 15, 10});
  Player saved = player;
  return Game{.levelCount = 3,
              .difficulty = 0,
              .player = std::move(player),
              .levels = levels,
              .lookArounds = {"Room zero.", "Room one.", "Room two.", "Room three."},
              .savedPlayer = std::move(saved),
              .savedLevels = levels};
}

TEST(Arrival, OnceTheTorchIsHeldItemsAreFoundRightAfterTheGreeting) {
  // Look around on level 2, go forward, look around on level 3.
  testing::Harness h("4\n1\n4\n");
  h.random.script(Routine::Greeting, {0, 0, 1, 1});
  h.random.script(Routine::Discovery, {0, 0, 1, 1});
  h.clock = testing::ScriptedClock({0, 1});
  Game game = smallGame();
  Mt19937Rng rng(7);

  EXPECT_THROW(runTurnLoop(game, rng), InputClosed);

  const std::string text = h.text();
  const std::string status = "\n    GLOAMER:Tester";
  // Without the Torch the first arrival finds nothing by itself.
  EXPECT_NE(text.find("\nYou drunkenly stumble into good old Zandrel's dungeon.\n" + status),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Lvl: 2\n\nRoom two.\nYou see a gorgeous Torch!\n" + status),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("\nYou amble into a dingy basement.\nThere is an incredible new Knife.\n" + status),
      std::string::npos)
      << text;
  // The Knife was picked up on arrival, so looking around on level 3 finds nothing more.
  EXPECT_NE(text.find("Lvl: 3\n\nRoom three.\n" + status), std::string::npos) << text;
  EXPECT_TRUE(game.player.slot(ItemId::Knife).owned);
  EXPECT_TRUE(game.levels[3].items.empty());
  EXPECT_EQ(h.random.remaining(Routine::Greeting), 0u);
  EXPECT_EQ(h.random.remaining(Routine::Discovery), 0u);
}

}  // namespace
}  // namespace gloam
