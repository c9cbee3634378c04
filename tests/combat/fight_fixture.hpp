#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat.hpp"
#include "records/records.hpp"
#include "records/tuning.hpp"
#include "support/doubles.hpp"

namespace gloam::testing {

// The status block of the fixture's player (nothing equipped) at `hp` of 100.
inline std::string statusAt(int hp) {
  return "\n    GLOAMER:Tess        HP: " + std::to_string(hp) +
         " / 100\nAttack: 25 | Defense: 15\nAwake: 90 | Stomach: 90 | Gloamy: 90\nEquipped: \n";
}

// A whole round display; the ordinary menu stands after a blank line, the special one does not.
inline std::string roundShown(const std::string& status, const Enemy& enemy, bool ordinary) {
  return status + "\nEnemy: " + enemy.name + " | HP: " + std::to_string(enemy.hp) +
         " | Damage: " + std::to_string(enemy.damage) +
         " | Enemy Rating: " + std::to_string(enemy.rating) + "\n" + (ordinary ? "\n" : "") +
         "1 = Attack | 2 = Block | 3 = Retreat | Current Target = " + enemy.name + "\n";
}

// A player on level 2 of a three-level list, with chosen combat draws and round choices.
class Fight : public ::testing::Test {
 protected:
  Enemy& place(Enemy enemy) { return level().enemies.emplace_back(std::move(enemy)); }
  Level& level() { return levels[2]; }
  Item& slot(ItemId id) { return player.slot(id); }
  void equip(ItemId id) { player.equipped = Item::createItem(id); }
  void own(ItemId id, int quantity) { addToSlot(slot(id), quantity); }

  // Runs one encounter; it must end by itself and use every scripted draw.
  void fight(const std::string& choices, std::vector<int> draws = {}) {
    start(choices, std::move(draws));
    doCombat(player, levels, 2, increasehprate);
    EXPECT_EQ(h.random.remaining(Routine::Combat), 0u) << "scripted draws left over";
  }

  // Runs one encounter that is still going when the choices run out.
  void fightUntilInputEnds(const std::string& choices, std::vector<int> draws = {}) {
    start(choices, std::move(draws));
    EXPECT_THROW(doCombat(player, levels, 2, increasehprate), InputClosed);
    EXPECT_EQ(h.random.remaining(Routine::Combat), 0u) << "scripted draws left over";
  }

  // Sets the choices and the draws for the next encounter.
  void start(const std::string& choices, std::vector<int> draws) {
    h.in.str(choices);
    h.in.clear();
    h.random.script(Routine::Combat, std::move(draws));
  }

  Harness h;
  Player player{"Tess", 100, 90, 90, 90, 100, 25, 15};
  std::vector<Level> levels = std::vector<Level>(3);
  int increasehprate = kStartingHpRate;  // the maxHp each kill adds
};

}  // namespace gloam::testing
