/*
 * Fills a new game's levels with bosses, ordinary enemies, fixed items and items placed by share,
 * and hands the player a starting kit, with every random choice but two boss offsets drawn from
 * one Rng. generateWorld runs the five steps in a fixed order, and each step takes its values from
 * the same generator in sequence. Reordering the steps or adding a draw anywhere therefore shifts
 * every later result for the same seed. Counts for ordinary enemies and share-based items come
 * from enemyQuota and itemCount and are spread by placementPass. Fixed items come from a table of
 * rows, each with a chance of coming at all and a range of levels.
 */
#include "main/world.hpp"

#include <array>
#include <utility>

#include "platform/clock.hpp"

namespace gloam {

// Works out share × (1 + difficulty / 3) × lastLevel, truncated toward zero, so a higher
// difficulty brings more enemies; share 0.15, difficulty 0 and lastLevel 60 give a quota of 9.
int enemyQuota(float share, int difficulty, int lastLevel) {
  return static_cast<int>(((static_cast<float>(difficulty) * share) / 3.0f + share) *
                          static_cast<float>(lastLevel));
}

// Works out share × (1 − difficulty / 5) × lastLevel, truncated, so a higher difficulty brings
// fewer items and difficulty 5 or more gives none; share 0.12, difficulty 0 and lastLevel 60 give
// 7.2, so 7.
int itemCount(float share, int difficulty, int lastLevel) {
  return static_cast<int>((share - (static_cast<float>(difficulty) * share) / 5.0f) *
                          static_cast<float>(lastLevel));
}

namespace {

// Every chance and offset from the generator in this file goes through this one call, so each call
// is one step of the seeded sequence.
int draw(Rng& rng) {
  return rng.uniform(0, 1000);
}

// Sweeps levels first..last, placing on each with chance t in 1001, until quota are placed.
// A sweep always runs to its end, so the total can pass the quota.
template <class Place>
void placementPass(Rng& rng, int quota, int first, int last, Place place) {
  // The chance on each level grows with the quota: quota 9 gives 9 × 2.5 = 22.5, truncated to 22.
  // Quota 0 gives threshold 0, so the one sweep the do-while still runs places nothing but still
  // spends a draw per level.
  const auto threshold = static_cast<int>(quota * 100.0 / 40.0);
  // An empty range returns before any draw, so no generator steps are spent.
  if (first > last) return;
  int remaining = quota;
  do {
    for (int level = first; level <= last; ++level) {
      // Each level takes one draw whether or not it is placed on, so a sweep always spends last −
      // first + 1 draws.
      if (draw(rng) < threshold) {
        place(level);
        // remaining can go below zero when the last sweep overshoots; the loop checks it only
        // after a whole sweep.
        --remaining;
      }
    }
  } while (remaining > 0);
}

}  // namespace

void placeBosses(std::vector<Level>& levels, int lastLevel, Rng& rng) {
  // Bosses go straight onto their levels, with no draw deciding whether they come at all.
  auto place = [&levels](int level, Enemy foe) {
    levelAt(levels, level).enemies.push_back(std::move(foe));
  };
  place(lastLevel, {"drevane", 200, 50, 25});
  // These two offsets come from clockPick rather than from rng.
  place(lastLevel / 3 + clockPick(lastLevel / 6), {"Freddy Kruger", 160, 40, 20});
  place((2 * lastLevel) / 3 + clockPick(lastLevel / 6), {"Jason Vorhees", 100, 60, 15});
  // Games of 45 levels or fewer stop after three bosses; past that, lastLevel / 2 is at least 23,
  // so the modulo below never divides by zero.
  if (lastLevel <= 45) return;
  place(lastLevel / 3 + draw(rng) % (lastLevel / 2), {"plimsy", 75, 25, 32, FoeKind::Plimsy});
  // With lastLevel 60 this is 30 + (0..29) − 5, levels 25 to 54; the plimsy above lands on 20 to
  // 49, and the Merchant below on 20 + (0..39) − 2, levels 18 to 57.
  place(lastLevel / 2 + draw(rng) % (lastLevel / 2) - 5, {"cult", 140, 6, 18});
  place(lastLevel / 3 + draw(rng) % ((2 * lastLevel) / 3) - 2,
        {"Merchant", 50, 5, 15, FoeKind::Merchant});
}

void placeOrdinaryEnemies(std::vector<Level>& levels, int lastLevel, int difficulty, Rng& rng) {
  struct Row {
    Enemy enemy;
    float share;
    bool deep;  // first placed on level lastLevel/3 instead of 2
  };
  // Shares of the level count passed to enemyQuota; a larger share makes that enemy more common.
  constexpr float A = 0.15f, B = 0.1f, C = 0.05f;
  const std::array<Row, 11> rows{{
      {{"Bat", 24, 15, 10}, A, false},
      {{"Cockroach", 12, 10, 12}, A, false},
      {{"Jogger", 60, 25, 12}, B, true},
      {{"Zombie", 40, 16, 10}, B, false},
      {{"Facehugger", 25, 90, 10}, C, false},
      {{"Alien", 60, 70, 18, FoeKind::Strengthening}, C, true},
      {{"ayylmao", 50, 30, 10}, C, false},
      {{"Dementor", 60, 40, 15, FoeKind::Strengthening}, C, true},
      {{"Ghost", 40, 30, 13}, B, false},
      {{"Spider", 10, 35, 8}, A, false},
      {{"Vampire", 40, 16, 20}, B, true},
  }};
  for (const Row& row : rows) {
    // Deep rows start a third of the way down and the rest at level 2; each row stops before the
    // last level, which holds the final boss. Every placement pushes a copy of the row's enemy.
    // With lastLevel 60 and difficulty 0 a Bat row places at least 9, each of levels 2 to 59
    // taking one with chance 22 in 1001 per sweep.
    placementPass(rng, enemyQuota(row.share, difficulty, lastLevel), row.deep ? lastLevel / 3 : 2,
                  lastLevel - 1,
                  [&](int level) { levelAt(levels, level).enemies.push_back(row.enemy); });
  }
}

void giveStartingKit(Player& player, int difficulty, Rng& rng) {
  // Picks run 1 to 12, so index 0 is never chosen and Nothing only keeps the other indices in
  // place.
  constexpr std::array<ItemId, 13> kKitIds{
      ItemId::Nothing, ItemId::BrassKnuckles, ItemId::Knife,          ItemId::Hat,
      ItemId::Boots,   ItemId::Cash,          ItemId::Gloamcoin,      ItemId::Sunglasses,
      ItemId::Pillow,  ItemId::Marker,        ItemId::ChickenTenders, ItemId::RolledJoint,
      ItemId::Dvd};
  std::array<int, 4> picks{};
  // All four distinct picks are drawn whatever the difficulty, so the draws spent here depend on
  // repeats and not on difficulty.
  for (std::size_t i = 0; i < picks.size(); ++i) {
    bool repeated = true;
    while (repeated) {
      // A pick equal to an earlier one is drawn again, each retry spending one more draw.
      picks[i] = draw(rng) % 12 + 1;
      repeated = false;
      for (std::size_t j = 0; j < i; ++j) repeated = repeated || picks[j] == picks[i];
    }
  }
  // Difficulty 0 gives all four picks, 3 gives one, and 4 or more gives none.
  for (int i = 0; i < 4 - difficulty; ++i) {
    ItemId id = kKitIds[static_cast<std::size_t>(picks[static_cast<std::size_t>(i)])];
    addToSlot(player.slot(id), 1);
  }
}

namespace {

// Below and Above draw once against a row's threshold; Always and Never decide without drawing.
enum class Chance { Always, Below, Above, Never };

struct FixedItemRow {
  ItemId id;
  Chance chance;
  int threshold;  // of the chance draw
  int base;       // the first level it may lie on
  int modulus;    // how many levels from the base it may lie on; 0: the base, with no draw
};

// The fixed items in the order they are placed; the plane comes only to games of 49 levels or
// more, and the Silencer comes twice.
std::array<FixedItemRow, 24> fixedItemRows(int lastLevel) {
  // In shorter games the plane keeps its place in the table as a Never row, which spends no draws.
  const FixedItemRow plane = lastLevel > 48 ? FixedItemRow{ItemId::Plane, Chance::Below, 200,
                                                           lastLevel / 2 - 5, lastLevel / 2}
                                            : FixedItemRow{ItemId::Plane, Chance::Never, 0, 0, 0};
  return {{
      {ItemId::Map, Chance::Always, 0, 5, lastLevel / 2 - 4},
      {ItemId::Torch, Chance::Always, 0, 2, lastLevel / 9},
      {ItemId::License, Chance::Always, 0, 2, 3},
      {ItemId::SnubNose, Chance::Below, 800, 5, lastLevel / 2 - 4},
      {ItemId::M1903, Chance::Below, 750, lastLevel / 3, lastLevel - 2 - lastLevel / 3},
      {ItemId::Knife, Chance::Below, 850, 3, lastLevel / 8 - 2},
      {ItemId::BrassKnuckles, Chance::Below, 900, 5, 0},
      {ItemId::Pillow, Chance::Below, 750, 5, lastLevel - 9},
      {ItemId::GroundingSheet, Chance::Above, 850, 5, lastLevel - 9},
      plane,
      {ItemId::Hat, Chance::Below, 900, lastLevel / 7 - 2, lastLevel - lastLevel / 7},
      {ItemId::Boots, Chance::Below, 900, lastLevel / 7 - 2, lastLevel - lastLevel / 7},
      {ItemId::Silencer, Chance::Below, 700, lastLevel / 4 - 2, lastLevel / 2},
      {ItemId::Computer, Chance::Below, 900, lastLevel / 7 - 2, lastLevel - lastLevel / 7},
      {ItemId::Gloambot, Chance::Below, 800, lastLevel / 7 - 2, lastLevel - lastLevel / 7},
      {ItemId::Weights, Chance::Always, 0, lastLevel / 8 - 2, lastLevel - lastLevel / 8},
      {ItemId::Sunglasses, Chance::Always, 0, -2, lastLevel},
      {ItemId::Sandals, Chance::Below, 500, lastLevel / 4 - 2, lastLevel / 2},
      {ItemId::CostcoCard, Chance::Always, 0, lastLevel / 5, lastLevel / 3},
      {ItemId::Machete, Chance::Below, 800, lastLevel / 3, 0},
      {ItemId::Silencer, Chance::Below, 700, lastLevel / 4 - 2, lastLevel / 2},
      {ItemId::Shield, Chance::Below, 800, lastLevel / 6 + 5, lastLevel / 2},
      {ItemId::Helmet, Chance::Below, 900, lastLevel / 6 + 5, lastLevel / 2},
      {ItemId::Vest, Chance::Below, 700, lastLevel / 6 + 5, lastLevel / 2},
  }};
}

// Whether this game has the item at all; all but the sure ones draw for it.
bool comesThisGame(const FixedItemRow& row, Rng& rng) {
  // GroundingSheet is the only Above row: it comes when the draw exceeds 850, so 150 of the 1001
  // values.
  switch (row.chance) {
    case Chance::Always:
      return true;
    case Chance::Below:
      return draw(rng) < row.threshold;
    case Chance::Above:
      return draw(rng) > row.threshold;
    case Chance::Never:
      return false;
  }
  // Reached only for a value outside the four enumerators.
  return false;
}

int fixedItemLevel(const FixedItemRow& row, Rng& rng) {
  // The level draw follows the chance draw and happens only when the modulus is positive; a zero
  // or negative modulus leaves the item on its base. With lastLevel 20 the Knife's modulus is 20 /
  // 8 − 2 = 0, so it lies on level 3.
  int level = row.base + (row.modulus > 0 ? draw(rng) % row.modulus : 0);
  // The License never lies where play begins.
  if (row.id == ItemId::License && level == 2) level = 3;
  // The Sunglasses' formula can fall below level 0; they then lie where play begins.
  if (level < 0) level = 2;
  // The License draws 2 to 4 and ends on 3 or 4, with 3 twice as likely. With lastLevel 60 the
  // Sunglasses draw −2 + (0..59), and −2 and −1 move to level 2, so they end on 0 to 57.
  return level;
}

}  // namespace

void placeFixedItems(std::vector<Level>& levels, int lastLevel, Rng& rng) {
  // Rows are taken in table order, each spending zero, one or two draws; the two Silencer rows
  // draw independently, so a game can hold zero, one or two.
  for (const FixedItemRow& row : fixedItemRows(lastLevel)) {
    if (!comesThisGame(row, rng)) continue;
    levelAt(levels, fixedItemLevel(row, rng)).items.push_back(Item::createItem(row.id));
  }
}

void placeItemsByShare(std::vector<Level>& levels, int lastLevel, int difficulty, Rng& rng) {
  struct Row {
    ItemId id;
    float share;
  };
  constexpr std::array<Row, 12> rows{{{ItemId::RolledJoint, 0.12f},
                                      {ItemId::BurntPidzer, 0.1f},
                                      {ItemId::ChickenTenders, 0.13f},
                                      {ItemId::Bowl, 0.08f},
                                      {ItemId::SnubNoseBullets, 0.12f},
                                      {ItemId::PipeBomb, 0.11f},
                                      {ItemId::Dvd, 0.09f},
                                      {ItemId::Cigarettes, 0.08f},
                                      {ItemId::M1903Ammo, 0.08f},
                                      {ItemId::Gloamcoin, 0.14f},
                                      {ItemId::Cash, 0.09f},
                                      {ItemId::Condom, 0.08f}}};
  for (const Row& row : rows) {
    // The same sweep as for ordinary enemies, over levels 2 to lastLevel − 1; RolledJoint with
    // lastLevel 60 and difficulty 0 has count 7 and threshold 17.
    placementPass(
        rng, itemCount(row.share, difficulty, lastLevel), 2, lastLevel - 1,
        [&](int level) { levelAt(levels, level).items.push_back(Item::createItem(row.id)); });
  }
}

void generateWorld(std::vector<Level>& levels, Player& player, int lastLevel, int difficulty,
                   Rng& rng) {
  // Bosses are pushed first, so on a level they share with ordinary enemies they come ahead of
  // them in the enemies list.
  placeBosses(levels, lastLevel, rng);
  placeOrdinaryEnemies(levels, lastLevel, difficulty, rng);
  giveStartingKit(player, difficulty, rng);
  placeFixedItems(levels, lastLevel, rng);
  placeItemsByShare(levels, lastLevel, difficulty, rng);
}

}  // namespace gloam
