/*
 * Tests item discovery and looking around on a four-level fixture. discoverItem takes every item
 * from the given level, newest first, and adds each to the player's slot. For each item it plays
 * the pick-up cue and prints one line built from Discovery draws and a clock reading. lookAround
 * prints the level's description, then discovers, then names the enemies only while the License is
 * held. Each test gets its own fresh levels, player and descriptions.
 */
#include "narration/discovery.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::pathOf;

class Discovery : public ::testing::Test {
 protected:
  // place appends, so the last call places the item that discoverItem finds first.
  void place(int level, ItemId id) {
    levels[static_cast<std::size_t>(level)].items.push_back(Item::createItem(id));
  }
  void addEnemy(int level, const std::string& name) {
    // Only the enemy's name is checked by these tests.
    levels[static_cast<std::size_t>(level)].enemies.push_back({name, 10, 1, 1});
  }
  const std::vector<Item>& itemsOn(int level) const {
    return levels[static_cast<std::size_t>(level)].items;
  }

  testing::Harness h;
  Player player{"Tester", 100, 90, 90, 90, 100, 25, 15};
  // Four levels, 0 to 3, each paired with one description in lookArounds.
  std::vector<Level> levels = std::vector<Level>(4);
  std::vector<std::string> lookArounds{"Room zero.", "Room one.", "Room two.", "Room three."};
};

// Three items on level 2 take six Discovery draws and three clock readings. They come out Map,
// Hat, Knife, the reverse of placement, while the Cash on level 3 is left alone.
TEST_F(Discovery, FindsTheLastPlacedItemFirstWithOneLineAndCueEach) {
  place(2, ItemId::Knife);
  place(2, ItemId::Hat);
  place(2, ItemId::Map);
  place(3, ItemId::Cash);
  h.random.script(Routine::Discovery, {0, 0, 13, 17, 5, 2});
  h.clock = testing::ScriptedClock({0, 1, 2});

  discoverItem(player, levels, 2);

  const std::string first = "You see a gorgeous Map!\n";
  const std::string second = "Help, Lost and Found? I've found an unambiguously kino Hat.\n";
  const std::string third = "The voices in your head point out a rusty old Knife!\n";
  EXPECT_EQ(h.text(), first + second + third);
  // The pick-up cue sounds as each item is picked up, before its line.
  EXPECT_EQ(h.cues.events, (std::vector<testing::CueEvent>{
                               {pathOf(Cue::PickUp), CueMode::Async, 0},
                               {pathOf(Cue::PickUp), CueMode::Async, first.size()},
                               {pathOf(Cue::PickUp), CueMode::Async, first.size() + second.size()},
                           }));
  EXPECT_TRUE(itemsOn(2).empty());
  EXPECT_EQ(itemsOn(3).size(), 1u);
  for (ItemId id : {ItemId::Knife, ItemId::Hat, ItemId::Map}) {
    EXPECT_TRUE(player.slot(id).owned) << "id " << idOf(id);
    EXPECT_EQ(player.slot(id).quantity, 1) << "id " << idOf(id);
  }
  EXPECT_FALSE(player.slot(ItemId::Cash).owned);
  // The whole call opens the Discovery stream once, not once per item.
  EXPECT_EQ(h.random.opened(Routine::Discovery), 1);
}

// No items means no draws, no text and no cue.
TEST_F(Discovery, ALevelWithoutItemsPrintsNothing) {
  discoverItem(player, levels, 2);

  EXPECT_EQ(h.text(), "");
  EXPECT_TRUE(h.cues.events.empty());
}

// The found Cash adds 30 here, taking the slot from 30 to 60.
TEST_F(Discovery, ASecondFindStacksOnTheSlot) {
  addToSlot(player.slot(ItemId::Cash), 30);
  place(2, ItemId::Cash);

  discoverItem(player, levels, 2);

  EXPECT_TRUE(player.slot(ItemId::Cash).owned);
  EXPECT_EQ(player.slot(ItemId::Cash).quantity, 60);
}

// Adding past the int limit clamps the quantity at the maximum rather than wrapping negative.
TEST_F(Discovery, AStackNearTheLimitSaturates) {
  addToSlot(player.slot(ItemId::Cash), std::numeric_limits<int>::max() - 10);
  place(2, ItemId::Cash);

  discoverItem(player, levels, 2);

  EXPECT_EQ(player.slot(ItemId::Cash).quantity, std::numeric_limits<int>::max());
}

// held is the Hat quantity before discovery and found the number of Hats placed on level 2; the
// last two fields are the expected defence rise and final quantity.
struct HatCase {
  int held;
  int found;
  int defenceGain;
  int quantityAfter;
};

// Names each instantiation by its held and found counts.
void PrintTo(const HatCase& c, std::ostream* os) {
  *os << c.held << "_held_" << c.found << "_found";
}

class HatBonus : public Discovery, public ::testing::WithParamInterface<HatCase> {};

// The wearable's defence comes with the first one held, never with a second.
TEST_P(HatBonus, IsGrantedOnlyWhileTheSlotWasEmpty) {
  const HatCase& c = GetParam();
  addToSlot(player.slot(ItemId::Hat), c.held);
  for (int k = 0; k < c.found; ++k) place(2, ItemId::Hat);
  const int before = player.defense;

  discoverItem(player, levels, 2);

  // One Hat found into an empty slot raises defence by 1, and so do two found in one call; one
  // found beside a held Hat adds nothing.
  EXPECT_EQ(player.defense - before, c.defenceGain);
  EXPECT_EQ(player.slot(ItemId::Hat).quantity, c.quantityAfter);
  // Each found Hat plays one pick-up cue, whether or not it grants defence.
  EXPECT_EQ(h.cues.paths(),
            std::vector<std::string>(static_cast<std::size_t>(c.found), pathOf(Cue::PickUp)));
}

INSTANTIATE_TEST_SUITE_P(Finds, HatBonus,
                         ::testing::Values(HatCase{0, 1, 1, 1}, HatCase{0, 2, 1, 2},
                                           HatCase{1, 1, 0, 2}));

struct MarkCase {
  std::int64_t count;
  std::string mark;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << c.count;
}

class ClosingMark : public Discovery, public ::testing::WithParamInterface<MarkCase> {};

// An even clock count ends the line with "!" and an odd one with ".", negatives included. So -1
// gives ".", -4 gives "!", the int64 maximum is odd and the minimum is even.
TEST_P(ClosingMark, FollowsTheParityOfTheClockCount) {
  h.clock = testing::ScriptedClock({GetParam().count});
  h.random.script(Routine::Discovery, {3, 4});
  place(2, ItemId::Map);

  discoverItem(player, levels, 2);

  EXPECT_EQ(h.text(), "You notice an expertly crafted Map" + GetParam().mark + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ClosingMark,
    ::testing::Values(MarkCase{0, "!"}, MarkCase{1, "."}, MarkCase{1765584000123456788, "!"},
                      MarkCase{-1, "."}, MarkCase{-4, "!"},
                      MarkCase{std::numeric_limits<std::int64_t>::max(), "."},
                      MarkCase{std::numeric_limits<std::int64_t>::min(), "!"}));

// Without the License an enemy on the level stays unmentioned.
TEST_F(Discovery, LookingAroundShowsOnlyTheLevelsDescriptionWhenNothingIsThere) {
  addEnemy(2, "Bat");

  lookAround(player, levels, lookArounds, 2);

  EXPECT_EQ(h.text(), "\nRoom two.\n");
}

TEST_F(Discovery, LookingAroundFindsTheItemsAfterTheDescription) {
  place(2, ItemId::Knife);
  h.random.script(Routine::Discovery, {1, 1});
  h.clock = testing::ScriptedClock({1});

  // The second call finds nothing because the first removed the Knife from the level.
  lookAround(player, levels, lookArounds, 2);
  lookAround(player, levels, lookArounds, 2);

  EXPECT_EQ(h.text(), "\nRoom two.\nThere is an incredible new Knife.\n\nRoom two.\n");
}

struct LicenseCase {
  bool license;
  std::vector<std::string> enemies;
  std::string sentence;
};

void PrintTo(const LicenseCase& c, std::ostream* os) {
  *os << (c.license ? "license_" : "no_license_") << c.enemies.size() << "_enemies";
}

class EnemySentence : public Discovery, public ::testing::WithParamInterface<LicenseCase> {};

// Only enemies on the viewed level are named, joined by " and " in the order added, so the Ghost
// on level 3 never appears. An empty level prints no sentence even with the License, and without
// the License nothing is named.
TEST_P(EnemySentence, NamesTheEnemiesFrontToBackWhenTheLicenseIsHeld) {
  const LicenseCase& c = GetParam();
  if (c.license) addToSlot(player.slot(ItemId::License), 1);
  for (const std::string& name : c.enemies) addEnemy(2, name);
  addEnemy(3, "Ghost");

  lookAround(player, levels, lookArounds, 2);

  EXPECT_EQ(h.text(), "\nRoom two.\n" + c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Enemies, EnemySentence,
    ::testing::Values(LicenseCase{true, {"Bat"}, "\nYou can see a Bat.\n"},
                      LicenseCase{true,
                                  {"Zombie", "Spider", "drevane"},
                                  "\nYou can see a Zombie and a Spider and a drevane.\n"},
                      LicenseCase{true, {}, ""}, LicenseCase{false, {"Bat", "Zombie"}, ""}));

// The License picked up during discovery takes effect within the same lookAround call, so the
// enemy sentence follows the find.
TEST_F(Discovery, ALicenseFoundWhileLookingAroundShowsTheEnemiesAtOnce) {
  addEnemy(2, "Bat");
  addEnemy(2, "Ghost");
  place(2, ItemId::License);
  h.random.script(Routine::Discovery, {9, 14});
  h.clock = testing::ScriptedClock({2});

  lookAround(player, levels, lookArounds, 2);

  EXPECT_EQ(h.text(),
            "\nRoom two.\nPERFECT! You finally get a dependable-looking PI's License!\n"
            "\nYou can see a Bat and a Ghost.\n");
}

}  // namespace
}  // namespace gloam
