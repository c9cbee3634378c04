/*
 * Tests the Player record: a new player holds one slot per catalogue index with only the Fists
 * owned, and each setter clamps its value and sets the dead flag. Harness captures written text
 * and cue events, so each case builds its own Harness and starts with empty captures. The last
 * test pins the exact text displayStatus writes.
 */
#include <gtest/gtest.h>

#include "records/records.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::Harness;
using testing::pathOf;

// Read against the status block below, the order is name, hp, stomach, awake, gloamy, maxHp,
// attack, defense.
Player newPlayer() {
  return Player("Ann", 100, 90, 85, 80, 100, 25, 15);
}

TEST(Player, StartsHoldingOnlyTheFists) {
  Player p = newPlayer();
  ASSERT_EQ(p.inventory.size(), 39u);
  for (int k = 0; k < kItemCount; ++k) {
    const Item& slot = p.slot(k);
    SCOPED_TRACE(k);
    EXPECT_EQ(slot.id, k);
    EXPECT_EQ(slot.name, Item::createItem(k).name);
    EXPECT_EQ(slot.owned, k == idOf(ItemId::Fists));
    // The Fists slot starts with quantity 2, every other slot with 0.
    EXPECT_EQ(slot.quantity, k == idOf(ItemId::Fists) ? 2 : 0);
  }
  // Nothing is equipped until equipped is assigned, so the status block shows an empty name.
  EXPECT_EQ(p.equipped.name, "");
  EXPECT_EQ(p.equipped.id, idOf(ItemId::Nothing));
  EXPECT_FALSE(p.dead);
}

TEST(Player, HpSetterClampsAndKillsWithTheDeathCue) {
  struct Case {
    int value;
    int hp;
    bool dead;
  };
  // Above maxHp clamps to 100; at or below zero, INT_MIN included, hp becomes 0, dead is set and
  // exactly one Death cue plays.
  const Case cases[] = {{105, 100, false}, {100, 100, false}, {1, 1, false},
                        {0, 0, true},      {-7, 0, true},     {-2147483647 - 1, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Harness h;
    Player p = newPlayer();
    p.setHp(c.value);
    EXPECT_EQ(p.hp, c.hp);
    EXPECT_EQ(p.dead, c.dead);
    std::vector<std::string> expected;
    if (c.dead) expected.push_back(pathOf(Cue::Death));
    EXPECT_EQ(h.cues.paths(), expected);
  }
}

TEST(Player, GaugeSettersClampToOneHundredAndKillSilently) {
  using Setter = void (Player::*)(int);
  using Field = int Player::*;
  struct Gauge {
    Setter set;
    Field field;
  };
  // Member pointers let one loop run the same cases through stomach, awake and gloamy.
  const Gauge gauges[] = {{&Player::setStomach, &Player::stomach},
                          {&Player::setAwake, &Player::awake},
                          {&Player::setGloamy, &Player::gloamy}};
  struct Case {
    int value;
    int stored;
    bool dead;
  };
  // A gauge is capped at 100, and unlike setHp, reaching 0 kills with no cue at all.
  const Case cases[] = {
      {130, 100, false}, {100, 100, false}, {1, 1, false}, {0, 0, true}, {-5, 0, true}};
  for (const Gauge& g : gauges) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.value);
      Harness h;
      Player p = newPlayer();
      (p.*g.set)(c.value);
      EXPECT_EQ(p.*g.field, c.stored);
      EXPECT_EQ(p.dead, c.dead);
      EXPECT_TRUE(h.cues.events.empty());
    }
  }
}

TEST(Player, MaxHpTakesOnlyPositiveValuesAndNeverMovesHp) {
  Player p = newPlayer();
  // Zero and negative values are ignored, so maxHp stays 100; lowering it to 50 leaves hp at 100,
  // above the new maximum.
  p.setMaxHp(0);
  p.setMaxHp(-3);
  EXPECT_EQ(p.maxHp, 100);
  p.setMaxHp(50);
  EXPECT_EQ(p.maxHp, 50);
  EXPECT_EQ(p.hp, 100);
}

TEST(Player, StatusBlock) {
  Harness h;
  Player p = newPlayer();
  p.displayStatus();
  EXPECT_EQ(h.text(),
            "\n    GLOAMER:Ann        HP: 100 / 100\n"
            "Attack: 25 | Defense: 15\n"
            "Awake: 85 | Stomach: 90 | Gloamy: 80\n"
            "Equipped: \n");
  h.clearText();
  // Equipping a copy of the Fists slot and clearing the name change only the GLOAMER and Equipped
  // lines.
  p.equipped = p.slot(ItemId::Fists);
  p.name = "";
  p.displayStatus();
  EXPECT_EQ(h.text(),
            "\n    GLOAMER:        HP: 100 / 100\n"
            "Attack: 25 | Defense: 15\n"
            "Awake: 85 | Stomach: 90 | Gloamy: 80\n"
            "Equipped: Fists\n");
}

}  // namespace
}  // namespace gloam
