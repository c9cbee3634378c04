/*
 * Tests world generation. It checks the single-precision quota and item-count formulas, then boss,
 * ordinary-enemy, starting-kit and fixed-item placement with scripted draws, and finally whole
 * generated worlds over many seeds. Each placement test scripts the Main routine's draws and clock
 * readings through the Harness, opens the Main stream with openRng and runs one placement step on
 * levels 0 to n. Checking that every scripted draw was consumed pins down how many draws each step
 * takes and in what order. The small helpers report where a named enemy or an item id ended up.
 */
#include "main/world.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::Harness;

// For each labyrinth length n and difficulty 0 to 3, the table gives the three quotas expected
// from shares 0.15, 0.1 and 0.05; the 150-level row is where float and double results part.
TEST(Quotas, SinglePrecisionAtEveryDifficulty) {
  struct Case {
    int n;
    std::array<std::array<int, 3>, 4> byDifficulty;  // quotas A, B, C
  };
  const Case cases[] = {
      {25, {{{3, 2, 1}, {5, 3, 1}, {6, 4, 2}, {7, 5, 2}}}},
      {100, {{{15, 10, 5}, {20, 13, 6}, {25, 16, 8}, {30, 20, 10}}}},
      // Double precision would give 29 for quota A at difficulty 1.
      {150, {{{22, 15, 7}, {30, 20, 10}, {37, 25, 12}, {45, 30, 15}}}},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 4; ++d) {
      const auto& q = c.byDifficulty[static_cast<std::size_t>(d)];
      // The streamed n and d name the failing case, since one loop checks every combination.
      EXPECT_EQ(enemyQuota(0.15f, d, c.n), q[0]) << c.n << " " << d;
      EXPECT_EQ(enemyQuota(0.1f, d, c.n), q[1]) << c.n << " " << d;
      EXPECT_EQ(enemyQuota(0.05f, d, c.n), q[2]) << c.n << " " << d;
    }
  }
}

// Twelve item shares are checked at three lengths and four difficulties. The difficulty-0 rows
// equal the share times n rounded down: 0.13 × 25 = 3.25 gives 3, and 0.11 × 150 = 16.5 gives 16.
// Higher difficulties shrink the counts, down to zero for half the items at 25 levels and
// difficulty 3.
TEST(ItemCounts, SinglePrecisionAtEveryDifficulty) {
  const std::array<float, 12> shares{0.12f, 0.1f,  0.13f, 0.08f, 0.12f, 0.11f,
                                     0.09f, 0.08f, 0.08f, 0.14f, 0.09f, 0.08f};
  using Counts = std::array<int, 12>;
  struct Case {
    int n;
    int d;
    Counts counts;
  };
  const Case cases[] = {
      {25, 0, {3, 2, 3, 2, 3, 2, 2, 2, 2, 3, 2, 2}},
      {25, 1, {2, 2, 2, 1, 2, 2, 1, 1, 1, 2, 1, 1}},
      {25, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1}},
      // No Bowl, DVD, Cigarettes, M1903 ammo, Cash or Condom at all.
      {25, 3, {1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0}},
      {100, 0, {12, 10, 13, 8, 12, 11, 9, 8, 8, 14, 9, 8}},
      {100, 1, {9, 8, 10, 6, 9, 8, 7, 6, 6, 11, 7, 6}},
      {100, 2, {7, 6, 7, 4, 7, 6, 5, 4, 4, 8, 5, 4}},
      // The Burnt Pidzer's 4 would be 3 in double precision.
      {100, 3, {4, 4, 5, 3, 4, 4, 3, 3, 3, 5, 3, 3}},
      {150, 0, {18, 15, 19, 12, 18, 16, 13, 12, 12, 21, 13, 12}},
      {150, 1, {14, 12, 15, 9, 14, 13, 10, 9, 9, 16, 10, 9}},
      {150, 2, {10, 9, 11, 7, 10, 9, 8, 7, 7, 12, 8, 7}},
      {150, 3, {7, 6, 7, 4, 7, 6, 5, 4, 4, 8, 5, 4}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < shares.size(); ++i) {
      EXPECT_EQ(itemCount(shares[i], c.d, c.n), c.counts[i]) << c.n << " " << c.d << " " << i;
    }
  }
}

// Levels run from 0 to n inclusive, so there are n + 1 entries; the tests expect the boss on the
// last one, index n.
std::vector<Level> emptyLevels(int n) {
  return std::vector<Level>(static_cast<std::size_t>(n) + 1);
}

// Scans levels in ascending order and returns the lowest level holding an enemy with exactly that
// name, or -1 if none does; a later duplicate is never reported.
int levelOfEnemy(const std::vector<Level>& levels, const std::string& name) {
  for (std::size_t l = 0; l < levels.size(); ++l) {
    for (const Enemy& e : levels[l].enemies) {
      if (e.name == name) return static_cast<int>(l);
    }
  }
  return -1;
}

// Records one entry per matching item rather than per level, so an item placed twice on one level,
// like the two Silencers below, yields that level twice; entries come out in ascending level
// order.
std::vector<int> levelsOfItem(const std::vector<Level>& levels, ItemId id) {
  std::vector<int> found;
  for (std::size_t l = 0; l < levels.size(); ++l) {
    for (const Item& item : levels[l].items) {
      if (item.is(id)) found.push_back(static_cast<int>(l));
    }
  }
  return found;
}

// With n = 100, n/3 = 33, n/6 = 16 and 2n/3 = 66. The two clock readings leave 15 and 0 over
// multiples of 16, and the expected Freddy and Jason levels add exactly those remainders to 33 and
// 66. The three Main draws put plimsy at 33 + 23 = 56, cult at 50 + 49 - 5 = 94 and the Merchant
// at 31.
TEST(Bosses, ClockPlacesFreddyAndJasonAndDrawsPlaceTheSpecials) {
  Harness h;
  const int n = 100;
  h.clock = testing::ScriptedClock({16 * 7 + 15, 16 * 1000000000003LL});
  h.random.script(Routine::Main, {73, 999, 0});
  auto levels = emptyLevels(n);
  auto rng = openRng(Routine::Main);
  placeBosses(levels, n, *rng);
  // The final level holds the boss alone, drevane, with 200 hit points.
  EXPECT_EQ(levels[100].enemies.size(), 1u);
  EXPECT_EQ(levels[100].enemies[0].name, "drevane");
  EXPECT_EQ(levels[100].enemies[0].hp, 200);
  EXPECT_EQ(levelOfEnemy(levels, "Freddy Kruger"), 33 + 15);
  EXPECT_EQ(levelOfEnemy(levels, "Jason Vorhees"), 66 + 0);
  EXPECT_EQ(levelOfEnemy(levels, "plimsy"), 33 + 73 % 50);
  EXPECT_EQ(levelOfEnemy(levels, "cult"), 50 + 999 % 50 - 5);
  EXPECT_EQ(levelOfEnemy(levels, "Merchant"), 33 + 0 - 2);
  // No draws left over shows placeBosses takes exactly three Main draws, matching the three
  // specials, while Freddy and Jason go by the clock.
  EXPECT_EQ(h.random.remaining(Routine::Main), 0u);
}

// 45 and 46 straddle the threshold: all three specials appear at 46 levels and none at 45.
TEST(Bosses, SpecialsOnlyInLabyrinthsLongerThan45) {
  for (int n : {45, 46}) {
    Harness h;
    auto levels = emptyLevels(n);
    auto rng = openRng(Routine::Main);
    placeBosses(levels, n, *rng);
    for (const char* name : {"plimsy", "cult", "Merchant"}) {
      EXPECT_EQ(levelOfEnemy(levels, name) >= 0, n == 46) << name << " " << n;
    }
  }
}

// With n = 25 the Bat quota is 3. Yet 23 passing draws, one per level from 2 to 24, each place a
// Bat, so the sweep does not stop once the quota is reached. Levels 0, 1 and n get none.
TEST(OrdinaryEnemies, ASweepRunsToItsEndEvenPastTheQuota) {
  Harness h;
  const int n = 25;
  // Every level of the first sweep passes: 23 Bats although the quota is 3.
  h.random.script(Routine::Main, std::vector<int>(23, 0));
  auto levels = emptyLevels(n);
  auto rng = openRng(Routine::Main);
  placeOrdinaryEnemies(levels, n, 0, *rng);
  for (int l = 0; l <= n; ++l) {
    auto& enemies = levels[static_cast<std::size_t>(l)].enemies;
    long bats = std::count_if(enemies.begin(), enemies.end(),
                              [](const Enemy& e) { return e.name == "Bat"; });
    EXPECT_EQ(bats, l >= 2 && l <= n - 1 ? 1 : 0) << l;
  }
}

// All seven scripted draws are consumed at every difficulty, repeats being drawn again. Only the
// first 4 - d of the four distinct picks end up owned; at difficulty 3 only the Brass Knuckles
// remain.
TEST(StartingKit, FourDifferentPicksAreDrawnAtEveryDifficulty) {
  for (int d = 0; d <= 3; ++d) {
    Harness h;
    // Picks 1, (1 again), 2, (2 again), 3, (1 again), 4: Brass Knuckles, Knife, Hat, Boots.
    h.random.script(Routine::Main, {0, 12, 1, 13, 2, 24, 3});
    Player p("x", 100, 90, 90, 90, 100, 25, 15);
    auto rng = openRng(Routine::Main);
    giveStartingKit(p, d, *rng);
    EXPECT_EQ(h.random.remaining(Routine::Main), 0u);
    const ItemId kit[] = {ItemId::BrassKnuckles, ItemId::Knife, ItemId::Hat, ItemId::Boots};
    for (int i = 0; i < 4; ++i) {
      const Item& slot = p.slot(kit[i]);
      EXPECT_EQ(slot.owned, i < 4 - d) << d << " " << i;
      EXPECT_EQ(slot.quantity, i < 4 - d ? 1 : 0) << d << " " << i;
    }
    // One slot is owned apart from the kit, hence 1 + 4 - d; the World test below counts the kit
    // as every owned slot but the Fists.
    int owned = 0;
    for (const Item& slot : p.inventory) owned += slot.owned ? 1 : 0;
    EXPECT_EQ(owned, 1 + 4 - d);
    EXPECT_EQ(p.defense, 15);  // the kit grants no defence
  }
}

// For n = 25 there is no plane draw, so the 23 draws run in this order: Map, Torch and License;
// five chances; the Grounding sheet; five more chances; then Weights, Sunglasses, Sandals, Costco
// Card, Machete and four closing chances. Chances pass at 0 and fail at 1000, except the Grounding
// sheet, which fails at 0.
TEST(FixedItems, EveryChanceFailingLeavesTheSixSureItems) {
  Harness h;
  const int n = 25;
  // Map, Torch, License positions; then chances that fail (Grounding sheet fails low);
  // Weights, Sunglasses and Costco Card positions all 0.
  h.random.script(Routine::Main,
                  {0,    0,    0, 1000, 1000, 1000, 1000, 1000, 0,    1000, 1000, 1000,
                   1000, 1000, 0, 0,    1000, 0,    1000, 1000, 1000, 1000, 1000});
  auto levels = emptyLevels(n);
  auto rng = openRng(Routine::Main);
  placeFixedItems(levels, n, *rng);
  EXPECT_EQ(h.random.remaining(Routine::Main), 0u);
  // With every position draw at 0, each item sits at the bottom of its range, for example Map on
  // 5, Torch on 2 and the Costco Card on n/5 = 5.
  EXPECT_EQ(levelsOfItem(levels, ItemId::Map), std::vector<int>{5});
  EXPECT_EQ(levelsOfItem(levels, ItemId::Torch), std::vector<int>{2});
  EXPECT_EQ(levelsOfItem(levels, ItemId::License), std::vector<int>{3});     // raised from 2
  EXPECT_EQ(levelsOfItem(levels, ItemId::Weights), std::vector<int>{1});     // n/8 - 2
  EXPECT_EQ(levelsOfItem(levels, ItemId::Sunglasses), std::vector<int>{2});  // from level -2
  EXPECT_EQ(levelsOfItem(levels, ItemId::CostcoCard), std::vector<int>{5});
  std::size_t total = 0;
  for (const Level& l : levels) total += l.items.size();
  // Exactly six items means every failed chance placed nothing.
  EXPECT_EQ(total, 6u);
}

// For n = 30 the Sunglasses land on draw mod 30 minus 2, and any result below zero becomes level
// 2. Draw 0 gives -2 and so 2, 31 gives -1 and so 2, 32 gives 0, 33 gives 1, 60 gives -2 and so 2,
// and 29 gives 27.
TEST(FixedItems, SunglassesBelowLevelZeroLieOnLevelTwo) {
  struct Case {
    int draw;
    int level;
  };
  const int n = 30;
  const Case cases[] = {{0, 2}, {31, 2}, {32, 0}, {33, 1}, {60, 2}, {29, 27}};
  for (const Case& c : cases) {
    Harness h;
    // The same failing prefix as the test above, ending with the Sunglasses position draw.
    h.random.script(Routine::Main, {0, 0, 0, 1000, 1000, 1000, 1000, 1000, 0, 1000, 1000, 1000,
                                    1000, 1000, 0, c.draw});
    auto levels = emptyLevels(n);
    auto rng = openRng(Routine::Main);
    placeFixedItems(levels, n, *rng);
    EXPECT_EQ(levelsOfItem(levels, ItemId::Sunglasses), std::vector<int>{c.level}) << c.draw;
  }
}

// Every chance passes and every position draw is 999, so each item lands at 999 mod its range
// width above its range's start, as the expected list spells out. The Grounding sheet needs 851
// where the other chances need 0. Brass Knuckles and Machete take a chance draw but no position,
// landing on the fixed levels 5 and n/3 = 33.
TEST(FixedItems, EveryChancePassingAtTheFarEndOfEachRange) {
  Harness h;
  const int n = 100;
  const int far = 999;  // 999 mod m is m - 1 for every modulus below
  // For each row: chance (if any), then position (if drawn).
  h.random.script(Routine::Main, {
                                     far,       // Map
                                     far,       // Torch
                                     1,         // License: 2 + 1 = 3
                                     0,   far,  // Snub nose
                                     0,   far,  // M1903
                                     0,   far,  // Knife
                                     0,         // Brass Knuckles
                                     0,   far,  // Pillow
                                     851, far,  // Grounding sheet
                                     0,   far,  // plane
                                     0,   far,  // Hat
                                     0,   far,  // Boots
                                     0,   far,  // Silencer
                                     0,   far,  // Computer
                                     0,   far,  // Gloambot
                                     far,       // Weights
                                     far,       // Sunglasses
                                     0,   far,  // Sandals
                                     far,       // Costco Card
                                     0,         // Machete
                                     0,   far,  // second Silencer
                                     0,   far,  // Shield
                                     0,   far,  // Helmet
                                     0,   far,  // Vest
                                 });
  auto levels = emptyLevels(n);
  auto rng = openRng(Routine::Main);
  placeFixedItems(levels, n, *rng);
  EXPECT_EQ(h.random.remaining(Routine::Main), 0u);
  struct Expect {
    ItemId id;
    std::vector<int> levels;
  };
  // The Silencer appears twice on one level because both Silencer rows drew 999 over the same
  // range.
  const Expect expected[] = {
      {ItemId::Map, {5 + 999 % 46}},
      {ItemId::Torch, {2 + 999 % 11}},
      {ItemId::License, {3}},
      {ItemId::SnubNose, {5 + 999 % 46}},
      {ItemId::M1903, {33 + 999 % 65}},
      {ItemId::Knife, {3 + 999 % 10}},
      {ItemId::BrassKnuckles, {5}},
      {ItemId::Pillow, {5 + 999 % 91}},
      {ItemId::GroundingSheet, {5 + 999 % 91}},
      {ItemId::Plane, {45 + 999 % 50}},
      {ItemId::Hat, {12 + 999 % 86}},
      {ItemId::Boots, {12 + 999 % 86}},
      {ItemId::Silencer, {23 + 999 % 50, 23 + 999 % 50}},
      {ItemId::Computer, {12 + 999 % 86}},
      {ItemId::Gloambot, {12 + 999 % 86}},
      {ItemId::Weights, {10 + 999 % 88}},
      {ItemId::Sunglasses, {999 % 100 - 2}},
      {ItemId::Sandals, {23 + 999 % 50}},
      {ItemId::CostcoCard, {20 + 999 % 33}},
      {ItemId::Machete, {33}},
      {ItemId::Shield, {21 + 999 % 50}},
      {ItemId::Helmet, {21 + 999 % 50}},
      {ItemId::Vest, {21 + 999 % 50}},
  };
  // idOf names the item in a failure message.
  for (const Expect& e : expected) EXPECT_EQ(levelsOfItem(levels, e.id), e.levels) << idOf(e.id);
}

// Only n = 49 gets a plane: the 0 after the Grounding sheet's failing 0 passes the plane's chance,
// and the final 0 places it. At 48 those same draws go to the rows that follow instead.
TEST(FixedItems, NoPlaneDrawUpTo48Levels) {
  for (int n : {48, 49}) {
    Harness h;
    // The plane's chance draw comes right after the Grounding sheet's; 0 passes it.
    h.random.script(Routine::Main, {0, 0, 0, 1000, 1000, 1000, 1000, 1000, 0, 0, 0});
    auto levels = emptyLevels(n);
    auto rng = openRng(Routine::Main);
    placeFixedItems(levels, n, *rng);
    EXPECT_EQ(levelsOfItem(levels, ItemId::Plane).size(), n == 49 ? 1u : 0u) << n;
  }
}

// Combat goes by a foe's kind, which world generation sets beside the name.
FoeKind kindFor(const std::string& name) {
  if (name == "plimsy") return FoeKind::Plimsy;
  if (name == "Merchant") return FoeKind::Merchant;
  if (name == "Alien" || name == "Dementor") return FoeKind::Strengthening;
  return FoeKind::Ordinary;
}

// Properties of whole worlds over many games.
TEST(World, EverythingLiesWithinItsRange) {
  // The sizes sit on each side of the 45/46 specials threshold and the 48/49 plane threshold, plus
  // short and long extremes. Each size runs at four difficulties and twelve seeds.
  const int sizes[] = {25, 45, 46, 48, 49, 77, 100, 150};
  for (int n : sizes) {
    for (int d = 0; d <= 3; ++d) {
      for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "n=" << n << " d=" << d << " seed=" << seed);
        Harness h;
        // Derives the random double's seed from seed and n, and its two clock readings from the
        // seed, so the cases differ from one another.
        h.random = testing::ScriptedRandom(seed * 7919u + static_cast<std::uint32_t>(n));
        h.clock = testing::ScriptedClock({seed * 1000003LL, seed * 99991LL});
        auto levels = emptyLevels(n);
        Player p("x", 100, 90, 90, 90, 100, 25 - d, 15 - d);
        auto rng = openRng(Routine::Main);
        // generateWorld runs the whole pipeline, including the starting kit for p, which the last
        // check relies on.
        generateWorld(levels, p, n, d, *rng);

        ASSERT_EQ(levels[static_cast<std::size_t>(n)].enemies.size(), 1u);
        EXPECT_EQ(levels[static_cast<std::size_t>(n)].enemies[0].name, "drevane");
        EXPECT_TRUE(levels[static_cast<std::size_t>(n)].items.empty());
        // Levels 0 and 1 never hold an enemy.
        for (int l : {0, 1}) EXPECT_TRUE(levels[static_cast<std::size_t>(l)].enemies.empty());

        int freddy = levelOfEnemy(levels, "Freddy Kruger");
        // Freddy lies in [n/3, n/3 + n/6 - 1] and Jason in a span of the same width from 2n/3; for
        // n = 25 that is 8 to 11 and 16 to 19.
        EXPECT_GE(freddy, n / 3);
        EXPECT_LE(freddy, n / 3 + n / 6 - 1);
        int jason = levelOfEnemy(levels, "Jason Vorhees");
        EXPECT_GE(jason, 2 * n / 3);
        EXPECT_LE(jason, 2 * n / 3 + n / 6 - 1);
        // None of Jogger, Alien, Dementor or Vampire may appear in the first n/3 levels.
        for (std::size_t l = 0; l < static_cast<std::size_t>(n / 3); ++l) {
          for (const Enemy& e : levels[l].enemies) {
            EXPECT_TRUE(e.name != "Jogger" && e.name != "Alien" && e.name != "Dementor" &&
                        e.name != "Vampire")
                << e.name << " on " << l;
          }
        }
        for (const char* special : {"plimsy", "cult", "Merchant"}) {
          EXPECT_EQ(levelOfEnemy(levels, special) >= 0, n > 45) << special;
        }
        for (const Level& level : levels) {
          // Each placed enemy's kind must agree with kindFor's mapping of its name.
          for (const Enemy& e : level.enemies) EXPECT_EQ(e.kind, kindFor(e.name)) << e.name;
        }

        struct Range {
          ItemId id;
          int low;
          int high;
          bool always;
        };
        // Bounds are inclusive. An item marked always must be present in every world; the others
        // may be missing when their chance fails, but wherever they appear they must lie within
        // their bounds.
        const Range ranges[] = {
            {ItemId::Map, 5, n / 2, true},
            {ItemId::Torch, 2, n / 9 + 1, true},
            {ItemId::License, 3, 4, true},
            {ItemId::SnubNose, 5, n / 2, false},
            {ItemId::M1903, n / 3, n - 3, false},
            {ItemId::Knife, 3, n / 8, false},
            {ItemId::BrassKnuckles, 5, 5, false},
            {ItemId::Pillow, 5, n - 5, false},
            {ItemId::GroundingSheet, 5, n - 5, false},
            {ItemId::Plane, n / 2 - 5, n - 6, false},
            {ItemId::Hat, n / 7 - 2, n - 3, false},
            {ItemId::Weights, n / 8 - 2, n - 3, true},
            {ItemId::Sunglasses, 0, n - 3, true},
            {ItemId::CostcoCard, n / 5, n / 5 + n / 3 - 1, true},
            {ItemId::Machete, n / 3, n / 3, false},
            {ItemId::Vest, n / 6 + 5, n / 6 + 4 + n / 2, false},
        };
        for (const Range& r : ranges) {
          auto found = levelsOfItem(levels, r.id);
          if (r.always) {
            EXPECT_FALSE(found.empty()) << idOf(r.id);
          }
          for (int l : found) {
            EXPECT_GE(l, r.low) << idOf(r.id);
            EXPECT_LE(l, r.high) << idOf(r.id);
          }
        }
        // Only worlds of more than 48 levels can hold a plane.
        if (n <= 48) {
          EXPECT_TRUE(levelsOfItem(levels, ItemId::Plane).empty());
        }
        EXPECT_TRUE(
            levelsOfItem(levels, ItemId::Marker).empty());  // the marker comes only in the kit
        EXPECT_TRUE(
            levelsOfItem(levels, ItemId::Killdozer).empty());  // nothing places the Killdozer

        int kit = 0;
        for (const Item& slot : p.inventory) kit += slot.owned && !slot.is(ItemId::Fists) ? 1 : 0;
        // The kit holds 4 - d owned slots besides the Fists, as in the StartingKit test.
        EXPECT_EQ(kit, 4 - d);
      }
    }
  }
}

}  // namespace
}  // namespace gloam
