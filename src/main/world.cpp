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
  constexpr std::array<int, 13> kKitIds{0, 2, 7, 8, 9, 29, 28, 22, 20, 17, 5, 3, 16};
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
    int id = kKitIds[static_cast<std::size_t>(picks[static_cast<std::size_t>(i)])];
    addToSlot(player.slot(id), 1);
  }
}

void placeFixedItems(std::vector<Level>& levels, int n, Rng& rng) {
  enum class Chance { Always, Below, Above, Never };
  struct Row {
    int id;
    Chance chance;
    int threshold;
    int base;
    int modulus;  // 0: the level is the base, with no position draw
  };
  const Row plane =
      n > 48 ? Row{19, Chance::Below, 200, n / 2 - 5, n / 2} : Row{19, Chance::Never, 0, 0, 0};
  const std::array<Row, 24> rows{{
      {14, Chance::Always, 0, 5, n / 2 - 4},           // Map
      {38, Chance::Always, 0, 2, n / 9},               // Torch
      {33, Chance::Always, 0, 2, 3},                   // PI's License
      {11, Chance::Below, 800, 5, n / 2 - 4},          // .357 Snub nose
      {24, Chance::Below, 750, n / 3, n - 2 - n / 3},  // M1903
      {7, Chance::Below, 850, 3, n / 8 - 2},           // Knife
      {2, Chance::Below, 900, 5, 0},                   // Brass Knuckles
      {20, Chance::Below, 750, 5, n - 9},              // Pillow
      {21, Chance::Above, 850, 5, n - 9},              // Grounding sheet
      plane,
      {8, Chance::Below, 900, n / 7 - 2, n - n / 7},   // Hat
      {9, Chance::Below, 900, n / 7 - 2, n - n / 7},   // Boots
      {10, Chance::Below, 700, n / 4 - 2, n / 2},      // Silencer
      {15, Chance::Below, 900, n / 7 - 2, n - n / 7},  // Computer
      {18, Chance::Below, 800, n / 7 - 2, n - n / 7},  // Gloambot
      {30, Chance::Always, 0, n / 8 - 2, n - n / 8},   // Weights
      {22, Chance::Always, 0, -2, n},                  // Sunglasses
      {27, Chance::Below, 500, n / 4 - 2, n / 2},      // Winged Sandals of Hermes
      {31, Chance::Always, 0, n / 5, n / 3},           // Costco Card
      {32, Chance::Below, 800, n / 3, 0},              // Jason's Machete
      {10, Chance::Below, 700, n / 4 - 2, n / 2},      // the second Silencer
      {35, Chance::Below, 800, n / 6 + 5, n / 2},      // Shield
      {36, Chance::Below, 900, n / 6 + 5, n / 2},      // Helmet
      {37, Chance::Below, 700, n / 6 + 5, n / 2},      // Vest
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
    if (row.id == 33 && level == 2) level = 3;
    // The Sunglasses' formula can fall below level 0; they then lie where play begins.
    if (level < 0) level = 2;
    levelAt(levels, level).items.push_back(Item::createItem(row.id));
  }
}

void placeItemsByShare(std::vector<Level>& levels, int n, int d, Rng& rng) {
  struct Row {
    int id;
    float share;
  };
  constexpr std::array<Row, 12> rows{{{3, 0.12f},
                                      {4, 0.1f},
                                      {5, 0.13f},
                                      {6, 0.08f},
                                      {12, 0.12f},
                                      {13, 0.11f},
                                      {16, 0.09f},
                                      {23, 0.08f},
                                      {25, 0.08f},
                                      {28, 0.14f},
                                      {29, 0.09f},
                                      {34, 0.08f}}};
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
