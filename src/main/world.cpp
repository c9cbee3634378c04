#include "main/world.hpp"

#include <array>

#include "platform/clock.hpp"

namespace gloam {

int enemyQuota(float share, int d, int n) {
  return static_cast<int>(((static_cast<float>(d) * share) / 3.0f + share) * static_cast<float>(n));
}

int itemCount(float share, int d, int n) {
  return static_cast<int>((share - (static_cast<float>(d) * share) / 5.0f) * static_cast<float>(n));
}

namespace {

int draw(Rng& rng) {
  return rng.uniform(0, 1000);
}

// Sweeps levels first..last, placing on each with chance t in 1001, until quota are placed.
// A sweep always runs to its end, so the total can pass the quota.
template <class Place>
void placementPass(Rng& rng, int quota, int first, int last, Place place) {
  const auto threshold = static_cast<int>(quota * 100.0 / 40.0);
  if (first > last) return;
  int remaining = quota;
  do {
    for (int level = first; level <= last; ++level) {
      if (draw(rng) < threshold) {
        place(level);
        --remaining;
      }
    }
  } while (remaining > 0);
}

}  // namespace

void placeBosses(std::vector<Level>& levels, int n, Rng& rng) {
  levelAt(levels, n).enemies.push_back({"drevane", 200, 50, 25});
  levelAt(levels, n / 3 + clockPick(n / 6)).enemies.push_back({"Freddy Kruger", 160, 40, 20});
  levelAt(levels, (2 * n) / 3 + clockPick(n / 6)).enemies.push_back({"Jason Vorhees", 100, 60, 15});
  if (n <= 45) return;
  levelAt(levels, n / 3 + draw(rng) % (n / 2)).enemies.push_back({"plimsy", 75, 25, 32});
  levelAt(levels, n / 2 + draw(rng) % (n / 2) - 5).enemies.push_back({"cult", 140, 6, 18});
  levelAt(levels, n / 3 + draw(rng) % ((2 * n) / 3) - 2).enemies.push_back({"Merchant", 50, 5, 15});
}

void placeOrdinaryEnemies(std::vector<Level>& levels, int n, int d, Rng& rng) {
  struct Row {
    Enemy enemy;
    float share;
    bool deep;  // first placed on level n/3 instead of 2
  };
  constexpr float A = 0.15f, B = 0.1f, C = 0.05f;
  const std::array<Row, 11> rows{{
      {{"Bat", 24, 15, 10}, A, false},
      {{"Cockroach", 12, 10, 12}, A, false},
      {{"Jogger", 60, 25, 12}, B, true},
      {{"Zombie", 40, 16, 10}, B, false},
      {{"Facehugger", 25, 90, 10}, C, false},
      {{"Alien", 60, 70, 18}, C, true},
      {{"ayylmao", 50, 30, 10}, C, false},
      {{"Dementor", 60, 40, 15}, C, true},
      {{"Ghost", 40, 30, 13}, B, false},
      {{"Spider", 10, 35, 8}, A, false},
      {{"Vampire", 40, 16, 20}, B, true},
  }};
  for (const Row& row : rows) {
    placementPass(rng, enemyQuota(row.share, d, n), row.deep ? n / 3 : 2, n - 1,
                  [&](int level) { levelAt(levels, level).enemies.push_back(row.enemy); });
  }
}

void giveStartingKit(Player& player, int d, Rng& rng) {
  constexpr std::array<ItemId, 13> kKitIds{
      ItemId::Nothing, ItemId::BrassKnuckles, ItemId::Knife,          ItemId::Hat,
      ItemId::Boots,   ItemId::Cash,          ItemId::Gloamcoin,      ItemId::Sunglasses,
      ItemId::Pillow,  ItemId::Marker,        ItemId::ChickenTenders, ItemId::RolledJoint,
      ItemId::Dvd};
  std::array<int, 4> picks{};
  for (std::size_t i = 0; i < picks.size(); ++i) {
    bool repeated = true;
    while (repeated) {
      picks[i] = draw(rng) % 12 + 1;
      repeated = false;
      for (std::size_t j = 0; j < i; ++j) repeated = repeated || picks[j] == picks[i];
    }
  }
  for (int i = 0; i < 4 - d; ++i) {
    ItemId id = kKitIds[static_cast<std::size_t>(picks[static_cast<std::size_t>(i)])];
    addToSlot(player.slot(id), 1);
  }
}

void placeFixedItems(std::vector<Level>& levels, int n, Rng& rng) {
  enum class Chance { Always, Below, Above, Never };
  struct Row {
    ItemId id;
    Chance chance;
    int threshold;
    int base;
    int modulus;  // 0: the level is the base, with no position draw
  };
  const Row plane = n > 48 ? Row{ItemId::Plane, Chance::Below, 200, n / 2 - 5, n / 2}
                           : Row{ItemId::Plane, Chance::Never, 0, 0, 0};
  const std::array<Row, 24> rows{{
      {ItemId::Map, Chance::Always, 0, 5, n / 2 - 4},
      {ItemId::Torch, Chance::Always, 0, 2, n / 9},
      {ItemId::License, Chance::Always, 0, 2, 3},
      {ItemId::SnubNose, Chance::Below, 800, 5, n / 2 - 4},
      {ItemId::M1903, Chance::Below, 750, n / 3, n - 2 - n / 3},
      {ItemId::Knife, Chance::Below, 850, 3, n / 8 - 2},
      {ItemId::BrassKnuckles, Chance::Below, 900, 5, 0},
      {ItemId::Pillow, Chance::Below, 750, 5, n - 9},
      {ItemId::GroundingSheet, Chance::Above, 850, 5, n - 9},
      plane,
      {ItemId::Hat, Chance::Below, 900, n / 7 - 2, n - n / 7},
      {ItemId::Boots, Chance::Below, 900, n / 7 - 2, n - n / 7},
      {ItemId::Silencer, Chance::Below, 700, n / 4 - 2, n / 2},
      {ItemId::Computer, Chance::Below, 900, n / 7 - 2, n - n / 7},
      {ItemId::Gloambot, Chance::Below, 800, n / 7 - 2, n - n / 7},
      {ItemId::Weights, Chance::Always, 0, n / 8 - 2, n - n / 8},
      {ItemId::Sunglasses, Chance::Always, 0, -2, n},
      {ItemId::Sandals, Chance::Below, 500, n / 4 - 2, n / 2},
      {ItemId::CostcoCard, Chance::Always, 0, n / 5, n / 3},
      {ItemId::Machete, Chance::Below, 800, n / 3, 0},
      {ItemId::Silencer, Chance::Below, 700, n / 4 - 2, n / 2},  // a second one
      {ItemId::Shield, Chance::Below, 800, n / 6 + 5, n / 2},
      {ItemId::Helmet, Chance::Below, 900, n / 6 + 5, n / 2},
      {ItemId::Vest, Chance::Below, 700, n / 6 + 5, n / 2},
  }};
  for (const Row& row : rows) {
    bool placed = true;
    switch (row.chance) {
      case Chance::Always:
        break;
      case Chance::Below:
        placed = draw(rng) < row.threshold;
        break;
      case Chance::Above:
        placed = draw(rng) > row.threshold;
        break;
      case Chance::Never:
        placed = false;
        break;
    }
    if (!placed) continue;
    int level = row.base + (row.modulus > 0 ? draw(rng) % row.modulus : 0);
    if (row.id == ItemId::License && level == 2) level = 3;
    // The Sunglasses' formula can fall below level 0; they then lie where play begins.
    if (level < 0) level = 2;
    levelAt(levels, level).items.push_back(Item::createItem(row.id));
  }
}

void placeItemsByShare(std::vector<Level>& levels, int n, int d, Rng& rng) {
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
    placementPass(rng, itemCount(row.share, d, n), 2, n - 1, [&](int level) {
      levelAt(levels, level).items.push_back(Item::createItem(row.id));
    });
  }
}

void generateWorld(std::vector<Level>& levels, Player& player, int n, int d, Rng& rng) {
  placeBosses(levels, n, rng);
  placeOrdinaryEnemies(levels, n, d, rng);
  giveStartingKit(player, d, rng);
  placeFixedItems(levels, n, rng);
  placeItemsByShare(levels, n, d, rng);
}

}  // namespace gloam
