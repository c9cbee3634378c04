/*
 * Drives useItem through a fixture holding a player, a 31-level list and a current-level index.
 * For each kind of item effect it checks the printed text, the cues with their text offsets, the
 * gauges, the slot counts and the level index afterwards. Random outcomes are fixed by scripting
 * Routine::ItemUse draws on the harness before a use, and the harness also records text and cue
 * events. Table-driven suites feed parameter rows through the same fixture. A few tests build
 * their own player and levels so they can vary the size of the labyrinth.
 */
#include "actions/item_use.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "records/item_kinds.hpp"
#include "support/doubles.hpp"

namespace gloam {
namespace {

using testing::CueEvent;
using testing::pathOf;

// A player on level 5 of a labyrinth whose last index is 30.
class ItemUse : public ::testing::Test {
 protected:
  // Adds quantity units to the item's slot only when quantity is positive, then equips a fresh
  // Item rather than the slot itself. The equipped copy therefore keeps working after the slot is
  // used up, and quantity 0 equips the item without owning it.
  void equip(ItemId id, int quantity = 1) {
    if (quantity > 0) addToSlot(slotOf(id), quantity);
    player.equipped = Item::createItem(id);
  }
  // Returns a reference into the player's inventory, so changes useItem makes to a slot are
  // visible through it.
  Item& slotOf(ItemId id) { return player.slot(id); }
  // Appends count identical Bats to the given level; the cast relies on level lying within 0 to
  // 30.
  void addEnemies(int level, int count) {
    for (int i = 0; i < count; ++i) {
      levels[static_cast<std::size_t>(level)].enemies.push_back({"Bat", 24, 15, 10});
    }
  }
  std::size_t enemiesOn(int level) const {
    return levels[static_cast<std::size_t>(level)].enemies.size();
  }
  // Passes the fixture's own current by reference, so any level move made by useItem shows up in
  // current.
  void use() { useItem(player, levels, current); }
  // Builds an expected cue event; at is the printed-text length when the cue fired, so 0 means
  // before any text and message.size() means after the line.
  CueEvent async(Cue cue, std::size_t at) { return {pathOf(cue), CueMode::Async, at}; }
  CueEvent sync(Cue cue, std::size_t at) { return {pathOf(cue), CueMode::Sync, at}; }

  testing::Harness h;
  // As the tests below read it: hp 50, the three other gauges 50, maxHp 100, attack 25 and defense
  // 15.
  Player player{"Tester", 50, 50, 50, 50, 100, 25, 15};
  // Indexes 0 to 30, so 30 is the last level and the Killdozer test can reach 31, one past it.
  std::vector<Level> levels = std::vector<Level>(31);
  int current = 5;
};

// One fixture serves every pass, so each pass compares against a copy taken just before it;
// kItemCount and -1 lie just outside the valid ids.
TEST_F(ItemUse, NothingEquippedOrAnUnknownIdDoesNothing) {
  for (int id : {idOf(ItemId::Nothing), kItemCount, -1}) {
    Player before = player;
    player.equipped.id = id;
    use();
    EXPECT_EQ(player.hp, before.hp);
    EXPECT_EQ(player.attack, before.attack);
    EXPECT_EQ(current, 5);
  }
  EXPECT_EQ(h.text(), "");
  EXPECT_TRUE(h.cues.events.empty());
  EXPECT_EQ(h.random.opened(Routine::ItemUse), 3);  // a generator per use all the same
}

// Every item whose row makes its use a flavour: its line and its cue, and nothing changes.
TEST_F(ItemUse, AFlavourPrintsItsLineWithItsCueAndChangesNothing) {
  // Counts flavour rows so the final check fails if the table has none and the loop tested
  // nothing.
  int flavours = 0;
  for (int k = 0; k < kItemCount; ++k) {
    const ItemId id = itemIdOf(k);
    // The rule is read from the item table, so adding a flavour row to the table adds a case here
    // without editing the test.
    const UseRule& row = kindOf(id).use;
    if (row.kind != UseKind::Flavour) continue;
    SCOPED_TRACE(k);
    ++flavours;
    // Text and cues are cleared on each pass because one harness serves every item.
    h.clearText();
    h.cues.events.clear();
    equip(id);
    Player before = player;
    use();
    EXPECT_EQ(h.text(), row.message);
    std::vector<CueEvent> expected;
    // A flavour's cue fires after its line when cueAfter is set (offset message.size()) and before
    // it otherwise (offset 0); with no cue, no event is expected.
    if (row.cue) expected.push_back(async(*row.cue, row.cueAfter ? row.message.size() : 0));
    EXPECT_EQ(h.cues.events, expected);
    EXPECT_EQ(player.hp, before.hp);
    EXPECT_EQ(player.stomach, before.stomach);
    EXPECT_EQ(player.awake, before.awake);
    EXPECT_EQ(player.gloamy, before.gloamy);
    EXPECT_EQ(player.attack, before.attack);
    EXPECT_EQ(player.defense, before.defense);
    EXPECT_EQ(slotOf(id).quantity, before.slot(id).quantity);
    EXPECT_EQ(current, 5);
  }
  EXPECT_GT(flavours, 0);
}

// The five gauges a consumable can change, gathered so that one comparison checks all of them and
// a failure prints every value.
struct Gauges {
  int hp, stomach, awake, gloamy, attack;
  bool operator==(const Gauges&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Gauges& g) {
  return os << "{hp " << g.hp << ", stomach " << g.stomach << ", awake " << g.awake << ", gloamy "
            << g.gloamy << ", attack " << g.attack << "}";
}

// One consumable row. held is passed to equip, so 0 leaves the slot unowned while the item is
// still equipped.
struct ConsumableCase {
  const char* name;
  ItemId id;
  int held;  // units in the slot before use
  Gauges before;
  Gauges after;
  bool dead;
  std::optional<Cue> cue;
  std::string message;
};

// Lets gtest print the row name instead of the raw bytes of the struct.
void PrintTo(const ConsumableCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr const char* kJoint =
    "\nYou smoke the joint, leaving you with a hungry pit in your stomach.\n";

class ItemUseConsumable : public ItemUse, public ::testing::WithParamInterface<ConsumableCase> {};

TEST_P(ItemUseConsumable, AppliesItsChangesThroughTheSettersAndUsesUpOneUnit) {
  const ConsumableCase& c = GetParam();
  player.hp = c.before.hp;
  player.stomach = c.before.stomach;
  player.awake = c.before.awake;
  player.gloamy = c.before.gloamy;
  player.attack = c.before.attack;
  // Equips after the gauges are set; with held 0, equip adds nothing to the slot.
  equip(c.id, c.held);
  use();
  // Joint: {50,50,50,50,25} becomes {80,35,35,80,25}, so hp and gloamy rise by 30 and stomach and
  // awake fall by 15. From stomach 10 the fall stops at 0 and the player dies. Tenders at hp 90
  // stop at maxHp 100. Cigarettes add 1 attack from 25, but at INT_MAX the attack is left there
  // instead of overflowing.
  EXPECT_EQ((Gauges{player.hp, player.stomach, player.awake, player.gloamy, player.attack}),
            c.after);
  EXPECT_EQ(player.dead, c.dead);
  // Exactly one unit is taken: held 3 leaves 2, held 1 leaves 0 and clears owned, and held 0 stays
  // at 0.
  EXPECT_EQ(slotOf(c.id).quantity, c.held > 1 ? c.held - 1 : 0);
  EXPECT_EQ(slotOf(c.id).owned, c.held > 1);
  EXPECT_EQ(h.text(), c.message);
  std::vector<CueEvent> expected;
  // Every consumable cue is expected at offset 0, before its line is printed.
  if (c.cue) expected.push_back(async(*c.cue, 0));
  EXPECT_EQ(h.cues.events, expected);
}

constexpr const char* kPizza = "\nYou eat the whole damn pizza, feeling full and a bit drowsy.\n";
constexpr const char* kTendies = "\nYou eat the tendies, feeling full and energetic.\n";
constexpr const char* kCigarette = "\nYou smoke a wonderful non-illicit cigarette.\n";
constexpr const char* kGloamyvision = "\nYou use the computer to access gloamyvision.\n";

using C = ConsumableCase;

// Gauges are {hp, stomach, awake, gloamy, attack}; maxHp is 100.
INSTANTIATE_TEST_SUITE_P(Items, ItemUseConsumable,
                         ::testing::Values(
                             // clang-format off
        C{"Joint", ItemId::RolledJoint, 2, {50, 50, 50, 50, 25}, {80, 35, 35, 80, 25}, false, Cue::Smoking, kJoint},
        // The equipped copy keeps working after its slot is empty.
        C{"JointOfEmptySlot", ItemId::RolledJoint, 0, {50, 50, 50, 50, 25}, {80, 35, 35, 80, 25}, false, Cue::Smoking,
          kJoint},
        C{"JointAtStomach10", ItemId::RolledJoint, 1, {50, 10, 50, 50, 25}, {80, 0, 35, 80, 25}, true, Cue::Smoking,
          kJoint},
        C{"Pidzer", ItemId::BurntPidzer, 1, {50, 60, 50, 50, 25}, {50, 100, 40, 50, 25}, false, Cue::Eating,
          kPizza},
        C{"TendersAt90", ItemId::ChickenTenders, 3, {90, 50, 50, 50, 25}, {100, 80, 50, 50, 25}, false, Cue::Eating,
          kTendies},
        C{"Bowl", ItemId::Bowl, 1, {50, 50, 50, 80, 25}, {80, 40, 40, 100, 25}, false, Cue::Smoking, kJoint},
        C{"Cigarettes", ItemId::Cigarettes, 1, {50, 50, 50, 50, 25}, {70, 60, 90, 80, 26}, false, Cue::Smoking,
          kCigarette},
        C{"CigarettesAtMostAttack", ItemId::Cigarettes, 1, {50, 50, 50, 50, INT_MAX}, {70, 60, 90, 80, INT_MAX},
          false, Cue::Smoking, kCigarette},
        C{"ComputerAtAwake10", ItemId::Computer, 1, {50, 50, 10, 50, 25}, {50, 50, 0, 80, 25}, true, std::nullopt,
          kGloamyvision}),
                         // clang-format on
                         [](const auto& info) { return std::string(info.param.name); });

// The DVD looks for a computer in the inventory slot, not in the equipped item.
TEST_F(ItemUse, TheDvdNeedsTheComputer) {
  equip(ItemId::Dvd);
  use();
  EXPECT_EQ(h.text(), "\nYou don't have a computer to watch this DVD.\n");
  EXPECT_EQ(player.gloamy, 50);
  EXPECT_TRUE(slotOf(ItemId::Dvd).owned);

  h.clearText();
  // Owning one computer is enough; the second use of the same equipped DVD then adds 30 gloamy,
  // from 50 to 80.
  addToSlot(slotOf(ItemId::Computer), 1);
  use();
  EXPECT_EQ(h.text(), "\nYou use the DVD to watch a gloamy movie.\n");
  EXPECT_EQ(player.gloamy, 80);
  EXPECT_FALSE(slotOf(ItemId::Dvd).owned);
  EXPECT_TRUE(slotOf(ItemId::Computer).owned);  // watching uses up the DVD, not the computer
  EXPECT_TRUE(h.cues.events.empty());
}

TEST_F(ItemUse, TheSilencerRaisesAttackEveryTimeWhileEquipped) {
  equip(ItemId::Silencer);
  // The first use empties the only unit, yet the still-equipped copy works again below.
  use();
  EXPECT_FALSE(slotOf(ItemId::Silencer).owned);
  EXPECT_EQ(slotOf(ItemId::Silencer).quantity, 0);
  use();
  // Two uses from attack 25 give 29, so each attachment adds 2.
  EXPECT_EQ(player.attack, 29);
  const std::string message = "\nYou attach the silencer.\n";
  EXPECT_EQ(h.text(), message + message);
  // The second cue's offset equals the first line's length because it fires after that line is
  // printed.
  EXPECT_EQ(h.cues.events,
            (std::vector<CueEvent>{async(Cue::Silencer, 0), async(Cue::Silencer, message.size())}));
}

TEST_F(ItemUse, RussianRouletteIsSurvivedUpTo87) {
  equip(ItemId::SnubNose);
  // The survival bound is inclusive: draws 0 and 87 both survive, and hp stays 50 after either.
  for (int draw : {0, 87}) {
    h.random.script(Routine::ItemUse, {draw});
    h.clearText();
    use();
    EXPECT_EQ(h.text(),
              "\nYou draw the pistol, spin the chamber, lock it, point it at your temple and pull "
              "the trigger. Click. You made it... this time.\n");
    EXPECT_FALSE(player.dead);
  }
  EXPECT_EQ(player.hp, 50);
}

TEST_F(ItemUse, RussianRouletteKillsFrom88) {
  equip(ItemId::SnubNose);
  // Draw 88 is the first losing draw: hp drops to 0, a Loading cue plays before the line and a
  // Death cue after it.
  h.random.script(Routine::ItemUse, {88});
  use();
  const std::string message = "\nYou lose a game of Russian Roulette. You are dead.\n";
  EXPECT_EQ(h.text(), message);
  EXPECT_TRUE(player.dead);
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(h.cues.events,
            (std::vector<CueEvent>{async(Cue::Loading, 0), async(Cue::Death, message.size())}));
}

TEST_F(ItemUse, APipeBombUpTo95ClearsTheLevelAndIsKept) {
  equip(ItemId::PipeBomb);
  addEnemies(5, 3);
  addEnemies(6, 1);
  // Draw 95 is the highest success. Only the current level 5 is cleared, level 6 keeps its Bat,
  // and the bomb's single unit is not used up.
  h.random.script(Routine::ItemUse, {95});
  use();
  const std::string message =
      "\nYou successfully set the pipe bomb and blow up every enemy on this level. "
      "Congratulations!.\n";
  EXPECT_EQ(h.text(), message);
  EXPECT_EQ(enemiesOn(5), 0u);
  EXPECT_EQ(enemiesOn(6), 1u);
  EXPECT_EQ(slotOf(ItemId::PipeBomb).quantity, 1);
  EXPECT_TRUE(slotOf(ItemId::PipeBomb).owned);
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{sync(Cue::Explosion, message.size())}));
}

// One failed-bomb row: the starting hp and maxHp, the values expected after, and whether the
// player dies.
struct BombFailure {
  int hp, maxHp;
  int hpAfter, maxHpAfter;
  bool dead;
};

void PrintTo(const BombFailure& c, std::ostream* os) {
  *os << "hp " << c.hp << " of " << c.maxHp;
}

class ItemUsePipeBombFailure : public ItemUse, public ::testing::WithParamInterface<BombFailure> {};

TEST_P(ItemUsePipeBombFailure, HurtsAndShrinksMaxHpButNeverToZero) {
  const BombFailure& c = GetParam();
  player.maxHp = c.maxHp;
  player.hp = c.hp;
  equip(ItemId::PipeBomb);
  addEnemies(5, 2);
  // Draw 96 is the lowest failing draw; the level's two enemies survive the blast.
  h.random.script(Routine::ItemUse, {96});
  use();
  const std::string message =
      "\nYou mess up setting the pipe bomb and blow yourself up. Nice job, glowie.\n";
  EXPECT_EQ(h.text(), message);
  // From hp 60 of 100, the blast leaves hp 10 and maxHp 80, a loss of 50 and 20. From 40, hp falls
  // to 0 and the player dies. At maxHp 20 the maximum is left at 20 rather than cut to 0.
  EXPECT_EQ(player.hp, c.hpAfter);
  EXPECT_EQ(player.maxHp, c.maxHpAfter);
  EXPECT_EQ(player.dead, c.dead);
  EXPECT_EQ(enemiesOn(5), 2u);
  EXPECT_EQ(slotOf(ItemId::PipeBomb).quantity, 1);
  std::vector<CueEvent> expected;
  if (c.dead) expected.push_back(async(Cue::Death, message.size()));  // the death itself
  // Death and Explosion both play synchronously after the line, in that order, whether or not the
  // player died.
  expected.push_back(sync(Cue::Death, message.size()));
  expected.push_back(sync(Cue::Explosion, message.size()));
  EXPECT_EQ(h.cues.events, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemUsePipeBombFailure,
                         ::testing::Values(BombFailure{60, 100, 10, 80, false},
                                           BombFailure{40, 100, 0, 80, true},
                                           BombFailure{20, 20, 0, 20, true}));

// Builds its own five-level list, so level 4 is the last, and places the player on level 2.
TEST(ItemUseMap, ListsTheItemsAndEnemiesOfEveryLevelAhead) {
  testing::Harness h;
  Player player("Tester", 50, 50, 50, 50, 100, 25, 15);
  player.equipped = Item::createItem(ItemId::Map);
  std::vector<Level> levels(5);
  levels[1].items.push_back(Item::createItem(ItemId::ChickenTenders));  // behind: not listed
  levels[2].items.push_back(Item::createItem(ItemId::Torch));
  levels[2].enemies.push_back({"Cockroach", 12, 10, 12});
  levels[3].items.push_back(Item::createItem(ItemId::Knife));
  levels[3].items.push_back(Item::createItem(ItemId::Map));
  levels[3].enemies.push_back({"Bat", 24, 15, 10});
  levels[3].enemies.push_back({"Cockroach", 12, 10, 12});
  levels[4].enemies.push_back({"drevane", 200, 50, 25});
  int current = 2;
  useItem(player, levels, current);
  // Only levels after the current one are listed, each by its number even when it holds nothing,
  // as level 4 does for items. Level 2's Torch and Cockroach are left out, and the opening
  // sentence names lvl 4, where drevane stands.
  EXPECT_EQ(h.text(),
            "\nYou are on lvl 2. drevane is on lvl 4.\n"
            "\nItems on levels: 3: Knife Map 4: "
            "\n\nEnemies on levels: 3: Bat Cockroach 4: drevane "
            "\n");
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{{pathOf(Cue::Map), CueMode::Async, 0}}));

  h.clearText();
  current = 4;
  // From the last level no level lies ahead, so both lists stay empty and current is not changed.
  useItem(player, levels, current);
  EXPECT_EQ(h.text(),
            "\nYou are on lvl 4. drevane is on lvl 4.\n\nItems on levels: \n\nEnemies on levels: "
            "\n");
  EXPECT_EQ(current, 4);
}

// One lottery row: the scripted draws, the gloamcoin units before (0 means the slot is never
// filled), the units expected after, and the line printed.
struct LotteryCase {
  const char* name;
  std::vector<int> draws;
  int coinsBefore;  // 0: slot not owned
  int coinsAfter;
  std::string message;
};

void PrintTo(const LotteryCase& c, std::ostream* os) {
  *os << c.name;
}

class ItemUseGloambot : public ItemUse, public ::testing::WithParamInterface<LotteryCase> {};

TEST_P(ItemUseGloambot, StakesTheGloamcoinSlot) {
  const LotteryCase& c = GetParam();
  equip(ItemId::Gloambot);
  if (c.coinsBefore > 0) addToSlot(slotOf(ItemId::Gloamcoin), c.coinsBefore);
  h.random.script(Routine::ItemUse, c.draws);
  use();
  EXPECT_EQ(slotOf(ItemId::Gloamcoin).quantity, c.coinsAfter);
  EXPECT_EQ(slotOf(ItemId::Gloamcoin).owned, c.coinsAfter > 0);
  EXPECT_EQ(h.text(), c.message);
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{async(Cue::Lottery, 0)}));
  // Every scripted draw must be used: a loss takes one draw and a win takes two.
  EXPECT_EQ(h.random.remaining(Routine::ItemUse), 0u);
}

const std::string kWin = "\nYou win the gloamcoin lottery! You're rich!\n";
const std::string kLoss = "\nYou lose all your gloamcoin in one roll.\n";

// Draws up to 70 lose the whole stake, even an empty one. From 71, a second draw sets the prize:
// draw 0 turns 80000 into 580000, and draw 100 turns 0 into 5500000. A stake of INT_MAX - 10 ends
// at INT_MAX instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemUseGloambot,
    ::testing::Values(LotteryCase{"LossAt70", {70}, 80000, 0, kLoss},
                      LotteryCase{"LossWithNoCoin", {0}, 0, 0, kLoss},
                      LotteryCase{"WinAt71WithDrawZero", {71, 0}, 80000, 580000, kWin},
                      LotteryCase{"BiggestWinWithNoStake", {100, 100}, 0, 5500000, kWin},
                      LotteryCase{"WinsSaturate", {100, 100}, INT_MAX - 10, INT_MAX, kWin}),
    [](const auto& info) { return std::string(info.param.name); });

// One flight row. last is the last level index, from is the starting level and draw is the
// scripted draw. The two flags place enemies on the start and target levels, and the remaining
// fields are the expected level, plane ownership and death.
struct PlaneCase {
  const char* name;
  int last;
  int from;
  int draw;
  bool enemiesHere;
  bool enemiesThere;
  int to;
  bool planeKept;
  bool dead;
};

void PrintTo(const PlaneCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kFlight =
    "\nYou hijack qwz07's airplane and fly it forwards until you crash, killing all enemies in "
    "the area.\n";

class ItemUsePlane : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(ItemUsePlane, FliesTwentyLevelsAheadWithinTheLabyrinth) {
  const PlaneCase& c = GetParam();
  testing::Harness h;
  Player player("Tester", 50, 50, 50, 50, 100, 25, 15);
  // Unlike the ItemUse fixture, this equips a copy of a filled slot, so planeKept reads whether
  // the flight used up that slot.
  addToSlot(player.slot(ItemId::Plane), 1);
  player.equipped = player.slot(ItemId::Plane);
  std::vector<Level> levels(static_cast<std::size_t>(c.last) + 1);
  const Enemy bat{"Bat", 24, 15, 10};
  if (c.enemiesHere) levels[static_cast<std::size_t>(c.from)].enemies = {bat};
  // The target is twenty levels on, cut to the last index: from 95 of 100 it is 100.
  const int target = std::min(c.from + 20, c.last);
  if (c.enemiesThere) levels[static_cast<std::size_t>(target)].enemies = {bat, bat};
  h.random.script(Routine::ItemUse, {c.draw});
  int current = c.from;
  useItem(player, levels, current);
  EXPECT_EQ(current, c.to);
  EXPECT_EQ(player.slot(ItemId::Plane).owned, c.planeKept);
  EXPECT_EQ(player.dead, c.dead);
  if (c.dead) {
    const std::string message =
        "\nYour pitiful attempt at piloting fails to clear the runway. You are dead.\n";
    EXPECT_EQ(h.text(), message);
    EXPECT_EQ(h.cues.events,
              (std::vector<CueEvent>{{pathOf(Cue::Death), CueMode::Async, message.size()}}));
  } else if (c.enemiesHere) {
    EXPECT_EQ(h.text(), "\nCancel takeoff clearance. Enemies remain to be cleared.\n");
    EXPECT_EQ(levels[static_cast<std::size_t>(c.from)].enemies.size(), 1u);
    EXPECT_TRUE(h.cues.events.empty());
  } else {
    EXPECT_EQ(h.text(), kFlight);
    EXPECT_TRUE(levels[static_cast<std::size_t>(c.to)].enemies.empty());
    EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{{pathOf(Cue::Plane), CueMode::Async, 0}}));
  }
}

// Draws 0, 50 and 98 fly, while 99 and 100 crash and leave current unchanged. A flight to a level
// with enemies uses up the plane, but an empty destination keeps it. Enemies on the start level
// refuse takeoff, yet draw 100 still crashes there, since the crash is decided first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemUsePlane,
    ::testing::Values(
        PlaneCase{"From10", 100, 10, 0, false, true, 30, false, false},
        PlaneCase{"From95StopsAtTheLast", 100, 95, 98, false, true, 100, false, false},
        PlaneCase{"EmptyDestinationKeepsThePlane", 100, 10, 50, false, false, 30, true, false},
        PlaneCase{"RefusedWhileEnemiesRemain", 100, 10, 0, true, true, 10, true, false},
        PlaneCase{"CrashAt99", 100, 10, 99, false, true, 10, true, true},
        PlaneCase{"CrashBeforeTheEnemyCheck", 100, 10, 100, true, false, 10, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemUse, TheKilldozerClearsTheLevelAndMovesOnUpTo93) {
  equip(ItemId::Killdozer);
  addEnemies(5, 2);
  // Draw 93 is the highest success: the current level is cleared and current moves from 5 to 6.
  h.random.script(Routine::ItemUse, {93});
  use();
  EXPECT_EQ(h.text(), "\nYou demolish everything in your path and move to the next level.\n");
  EXPECT_EQ(enemiesOn(5), 0u);
  EXPECT_EQ(current, 6);
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{async(Cue::Killdozer, 0)}));
}

TEST_F(ItemUse, TheKilldozerGoesOnePastTheLastLevel) {
  equip(ItemId::Killdozer);
  addEnemies(30, 1);
  current = 30;
  h.random.script(Routine::ItemUse, {0});
  use();
  // With levels 0 to 30, moving on from 30 gives 31, an index past the end of the list, as
  // expected here.
  EXPECT_EQ(current, 31);
  EXPECT_EQ(enemiesOn(30), 0u);
}

TEST_F(ItemUse, TheKilldozerKillsFrom94) {
  equip(ItemId::Killdozer);
  addEnemies(5, 2);
  // Draw 94 is the first failure: the player dies, and the level and its enemies stay. The
  // Explosion plays synchronously before an async Death.
  h.random.script(Routine::ItemUse, {94});
  use();
  const std::string message =
      "\nThe Killdozer malfunctions, causing you to commit suicide. You are dead.\n";
  EXPECT_EQ(h.text(), message);
  EXPECT_TRUE(player.dead);
  EXPECT_EQ(current, 5);
  EXPECT_EQ(enemiesOn(5), 2u);
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{sync(Cue::Explosion, message.size()),
                                                  async(Cue::Death, message.size())}));
}

TEST_F(ItemUse, TheSandalsJumpThreeLevelsWithinTheLabyrinth) {
  equip(ItemId::Sandals);
  current = 28;
  use();
  // From 28 a three-level jump would reach 31, so it stops at the last index, 30.
  EXPECT_EQ(current, 30);
  EXPECT_EQ(h.text(), "\nYou jump the chasm. Proceed several levels.\n");
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{async(Cue::Training, 0)}));
  EXPECT_TRUE(slotOf(ItemId::Sandals).owned);
}

TEST_F(ItemUse, TheSandalsJumpSilentlyPastEnemies) {
  equip(ItemId::Sandals);
  addEnemies(5, 1);
  use();
  // With a Bat on level 5 the jump still goes from 5 to 8 and leaves the Bat behind. No line is
  // printed and only the Training cue plays.
  EXPECT_EQ(current, 8);
  EXPECT_EQ(enemiesOn(5), 1u);
  EXPECT_EQ(h.text(), "");
  EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{async(Cue::Training, 0)}));
}

// The hp, awake and stomach to start with, and whether training happens.
struct WeightsCase {
  int hp, awake, stomach;
  bool trains;
};

void PrintTo(const WeightsCase& c, std::ostream* os) {
  *os << "hp " << c.hp << ", awake " << c.awake << ", stomach " << c.stomach;
}

class ItemUseWeights : public ItemUse, public ::testing::WithParamInterface<WeightsCase> {};

TEST_P(ItemUseWeights, TrainOnlyWithEveryGaugeAtLeast30) {
  const WeightsCase& c = GetParam();
  player.hp = c.hp;
  player.awake = c.awake;
  player.stomach = c.stomach;
  equip(ItemId::Weights);
  use();
  if (c.trains) {
    EXPECT_EQ(h.text(), "\nYou get swole and ripped.\n");
    EXPECT_EQ(h.cues.events, (std::vector<CueEvent>{async(Cue::Training, 0)}));
    // Training costs 20 each of hp, awake and stomach, and adds 1 attack and 2 maxHp (100 to 102).
    EXPECT_EQ(player.attack, 26);
    EXPECT_EQ(player.hp, c.hp - 20);
    EXPECT_EQ(player.awake, c.awake - 20);
    EXPECT_EQ(player.stomach, c.stomach - 20);
    EXPECT_EQ(player.maxHp, 102);
  } else {
    EXPECT_EQ(h.text(), "\nYou are too tired, hungry, or weak to train at this time.\n");
    EXPECT_TRUE(h.cues.events.empty());
    EXPECT_EQ(player.attack, 25);
    EXPECT_EQ(player.hp, c.hp);
    EXPECT_EQ(player.awake, c.awake);
    EXPECT_EQ(player.stomach, c.stomach);
    EXPECT_EQ(player.maxHp, 100);
  }
  EXPECT_FALSE(player.dead);
}

// Every gauge at 30 trains, and lowering any single one to 29 refuses, so the bound of 30 is
// inclusive for all three.
INSTANTIATE_TEST_SUITE_P(Gauges, ItemUseWeights,
                         ::testing::Values(WeightsCase{30, 30, 30, true},
                                           WeightsCase{29, 30, 30, false},
                                           WeightsCase{30, 29, 30, false},
                                           WeightsCase{30, 30, 29, false}));

// The cash to start with (0 never fills the slot), the cash and pizzas expected after, and the
// line printed.
struct CostcoCase {
  int cash;  // 0: slot not owned
  int cashAfter;
  int pizzasAfter;
  std::string message;
};

void PrintTo(const CostcoCase& c, std::ostream* os) {
  *os << "cash " << c.cash;
}

class ItemUseCostco : public ItemUse, public ::testing::WithParamInterface<CostcoCase> {};

TEST_P(ItemUseCostco, TurnsTenCashIntoAPizza) {
  const CostcoCase& c = GetParam();
  equip(ItemId::CostcoCard);
  if (c.cash > 0) addToSlot(slotOf(ItemId::Cash), c.cash);
  use();
  EXPECT_EQ(slotOf(ItemId::Cash).quantity, c.cashAfter);
  EXPECT_EQ(slotOf(ItemId::Cash).owned, c.cashAfter > 0);
  EXPECT_EQ(slotOf(ItemId::BurntPidzer).quantity, c.pizzasAfter);
  EXPECT_EQ(slotOf(ItemId::BurntPidzer).owned, c.pizzasAfter > 0);
  EXPECT_EQ(h.text(), c.message);
  EXPECT_TRUE(h.cues.events.empty());
}

// 11 cash buys one pizza and leaves 1. Exactly 10 is not enough and prints nothing, while no cash
// at all prints a prompt; neither case creates a pizza.
INSTANTIATE_TEST_SUITE_P(
    Cash, ItemUseCostco,
    ::testing::Values(CostcoCase{11, 1, 1,
                                 "\nYou use the Costco membership card to exchange legal tender "
                                 "for one Costco pidzer.\n"},
                      CostcoCase{10, 10, 0, ""}, CostcoCase{0, 0, 0, "\nFind some cash first.\n"}));

}  // namespace
}  // namespace gloam
