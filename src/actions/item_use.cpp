/*
 * Carries out command 2 for the equipped item. useItem opens one random stream per use, looks up
 * the item kind's use rule and dispatches on its kind: flavour text, a consumable's gauge changes,
 * or one special behaviour. The helpers share the player, the level list and the current level
 * index by reference, so a special item can move the player or clear enemies. Gauge changes go
 * through apply, which saturates the sum.
 */
#include "actions/item_use.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "records/arith.hpp"
#include "records/item_kinds.hpp"
#include "records/random.hpp"
#include "records/tuning.hpp"

namespace gloam {

namespace {

int lastIndex(const std::vector<Level>& levels) {
  return static_cast<int>(levels.size()) - 1;
}

// Moves forward by steps, never past the final level.
void advanceWithin(const std::vector<Level>& levels, int& level, int steps) {
  // With ten levels (last index 9), level 7 plus 3 steps lands on 9, and so does 7 plus 20.
  // saturatingAdd keeps a huge step count from overflowing.
  level = std::min(saturatingAdd(level, steps), lastIndex(levels));
}

void playIfAny(std::optional<Cue> cue) {
  if (cue) playCue(*cue);
}

void apply(Player& player, Change change) {
  // Reads the stat through its pointer to member and adds with saturation. A stat with a setter is
  // stored through that setter rather than by writing the field.
  const int value = saturatingAdd(player.*change.stat.field, change.amount);
  if (change.stat.set != nullptr) {
    (player.*change.stat.set)(value);
  } else {
    player.*change.stat.field = value;
  }
}

void consume(Player& player, ItemId id, const UseRule& use) {
  // An item that needs another (Nothing means none) prints its refusal and changes nothing, not
  // even its own count.
  if (use.needs != ItemId::Nothing && !player.slot(use.needs).owned) {
    out() << use.without;
    return;
  }
  playIfAny(use.cue);
  out() << use.message;
  Item& slot = player.slot(id);
  // UseUp places the drop in count before or after the changes. With any other UseUp value, the
  // slot is left as it is.
  if (use.useUp == UseUp::OneBefore) useUpOne(slot);
  for (Change change : use.changes) apply(player, change);
  if (use.useUp == UseUp::OneAfter) useUpOne(slot);
  if (use.useUp == UseUp::WholeStackAfter) emptySlot(slot);
}

void showFlavour(const UseRule& use) {
  // cueAfter decides whether the cue sounds before or after the message. A rule with no cue plays
  // none.
  if (!use.cueAfter) playIfAny(use.cue);
  out() << use.message;
  if (use.cueAfter) playIfAny(use.cue);
}

void playRoulette(Player& player, Rng& rng) {
  playCue(Cue::Loading);
  // A draw of 87 or below survives. Any higher draw sets hp to 0.
  if (rng.uniform(0, 100) <= 87) {
    out() << "\nYou draw the pistol, spin the chamber, lock it, point it at your temple and pull "
             "the trigger. Click. You made it... this time.\n";
    return;
  }
  out() << "\nYou lose a game of Russian Roulette. You are dead.\n";
  player.setHp(0);
}

void setPipeBomb(Player& player, Level& level, Rng& rng) {
  // A draw of 95 or below clears the current level's enemies. A higher draw costs 50 hp and 20 max
  // hp, both saturating.
  if (rng.uniform(0, 100) <= 95) {
    level.enemies.clear();
    out() << "\nYou successfully set the pipe bomb and blow up every enemy on this level. "
             "Congratulations!.\n";
    playCue(Cue::Explosion, CueMode::Sync);
    return;
  }
  out() << "\nYou mess up setting the pipe bomb and blow yourself up. Nice job, glowie.\n";
  apply(player, {kHp, -50});
  apply(player, {kMaxHp, -20});
  playCue(Cue::Death, CueMode::Sync);
  playCue(Cue::Explosion, CueMode::Sync);
}

// Every level after the current one with the names of one of its lists.
template <class Named>
void listAhead(const std::vector<Level>& levels, int level, std::vector<Named> Level::*list) {
  for (int i = level + 1; i <= lastIndex(levels); ++i) {
    out() << i << ": ";
    // The list parameter is a pointer to member, so one loop prints either the items or the
    // enemies of each later level.
    for (const Named& thing : levelAt(levels, i).*list) out() << thing.name << " ";
  }
}

void readMap(const std::vector<Level>& levels, int level) {
  playCue(Cue::Map);
  out() << "\nYou are on lvl " << level << ". drevane is on lvl " << lastIndex(levels) << ".\n";
  out() << "\nItems on levels: ";
  listAhead(levels, level, &Level::items);
  out() << "\n\nEnemies on levels: ";
  listAhead(levels, level, &Level::enemies);
  out() << "\n";
}

void playGloambot(Player& player, Rng& rng) {
  playCue(Cue::Lottery);
  Item& coins = player.slot(ItemId::Gloamcoin);
  // A draw of 70 or below loses the whole stack. Otherwise a second draw sets the win: a draw of
  // 80 adds (80 + 10) * 50000 = 4,500,000 coins.
  if (rng.uniform(0, 100) <= 70) {
    out() << "\nYou lose all your gloamcoin in one roll.\n";
    emptySlot(coins);
    return;
  }
  out() << "\nYou win the gloamcoin lottery! You're rich!\n";
  addToSlot(coins, (rng.uniform(0, 100) + 10) * 50000);
}

void flyPlane(Player& player, std::vector<Level>& levels, int& level, Rng& rng) {
  // The crash draw comes before the enemy check, so a refused takeoff can still kill.
  if (rng.uniform(0, 100) >= 99) {
    out() << "\nYour pitiful attempt at piloting fails to clear the runway. You are dead.\n";
    player.setHp(0);
    return;
  }
  if (!levelAt(levels, level).enemies.empty()) {
    out() << "\nCancel takeoff clearance. Enemies remain to be cleared.\n";
    return;
  }
  playCue(Cue::Plane);
  out() << "\nYou hijack qwz07's airplane and fly it forwards until you crash, killing all "
           "enemies in the area.\n";
  advanceWithin(levels, level, 20);
  Level& destination = levelAt(levels, level);
  if (destination.enemies.empty()) return;  // nothing to crash into: the plane survives
  destination.enemies.clear();
  emptySlot(player.slot(ItemId::Plane));
}

void driveKilldozer(Player& player, std::vector<Level>& levels, int& level, Rng& rng) {
  if (rng.uniform(0, 100) <= 93) {
    playCue(Cue::Killdozer);
    out() << "\nYou demolish everything in your path and move to the next level.\n";
    levelAt(levels, level).enemies.clear();
    // May pass the final level; the turn loop pulls it back.
    level = saturatingAdd(level, 1);
    return;
  }
  out() << "\nThe Killdozer malfunctions, causing you to commit suicide. You are dead.\n";
  playCue(Cue::Explosion, CueMode::Sync);
  player.setHp(0);
}

void flySandals(std::vector<Level>& levels, int& level) {
  playCue(Cue::Training);
  // The message shows only on a cleared level, but the three-level jump happens either way.
  if (levelAt(levels, level).enemies.empty()) {
    out() << "\nYou jump the chasm. Proceed several levels.\n";
  }
  advanceWithin(levels, level, 3);
}

void liftWeights(Player& player) {
  // Each gauge must be at least 30, so taking 20 from each leaves at least 10.
  if (player.hp < 30 || player.awake < 30 || player.stomach < 30) {
    out() << "\nYou are too tired, hungry, or weak to train at this time.\n";
    return;
  }
  for (Change change : {Change{kAttack, weightsattackrategain}, Change{kAwake, -20},
                        Change{kStomach, -20}, Change{kHp, -20}, Change{kMaxHp, 2}}) {
    apply(player, change);
  }
  playCue(Cue::Training);
  out() << "\nYou get swole and ripped.\n";
}

void shopAtCostco(Player& player) {
  Item& cash = player.slot(ItemId::Cash);
  if (!cash.owned) {
    out() << "\nFind some cash first.\n";
    return;
  }
  // Ten cash or less buys nothing and prints nothing. For example, 25 cash leaves 15 and gives one
  // pidzer.
  if (cash.quantity <= 10) return;
  addToSlot(cash, -10);
  addToSlot(player.slot(ItemId::BurntPidzer), 1);
  out() << "\nYou use the Costco membership card to exchange legal tender for one Costco "
           "pidzer.\n";
}

// An item with behaviour of its own: each case is what only that item does.
void useSpecial(ItemId id, Player& player, std::vector<Level>& levels, int& level, Rng& rng) {
  switch (id) {
    case ItemId::SnubNose:
      return playRoulette(player, rng);  // a round of roulette
    case ItemId::PipeBomb:
      return setPipeBomb(player, levelAt(levels, level), rng);  // clears the level, or not
    case ItemId::Map:
      return readMap(levels, level);  // tells what lies ahead
    case ItemId::Gloambot:
      return playGloambot(player, rng);  // stakes the gloamcoin
    case ItemId::Plane:
      return flyPlane(player, levels, level, rng);  // flies ahead, may crash
    case ItemId::Killdozer:
      return driveKilldozer(player, levels, level, rng);  // clears and moves on, or fails
    case ItemId::Sandals:
      return flySandals(levels, level);  // jumps three levels
    case ItemId::Weights:
      return liftWeights(player);  // trades gauges for attack
    case ItemId::CostcoCard:
      return shopAtCostco(player);  // cash for a pidzer
    default:
      return;
  }
}

}  // namespace

void useItem(Player& player, std::vector<Level>& levels, int& level) {
  // Opened for every use, whatever the item: seeded games count on each opening.
  std::unique_ptr<Rng> rng = openRng(Routine::ItemUse);
  // Only Special rules read the stream. The other kinds leave it unread.
  const ItemId id = itemIdOf(player.equipped.id);
  const UseRule& use = kindOf(id).use;
  switch (use.kind) {
    case UseKind::Flavour:
      return showFlavour(use);
    case UseKind::Consumable:
      return consume(player, id, use);
    case UseKind::Special:
      return useSpecial(id, player, levels, level, *rng);
    case UseKind::None:
      return;
  }
}

}  // namespace gloam
