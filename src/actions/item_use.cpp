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
#include "records/random.hpp"
#include "records/tuning.hpp"

namespace gloam {

namespace {

// Items whose use is a line of flavour and a cue; their real work happens elsewhere.
struct Flavour {
  ItemId id;
  std::optional<Cue> cue;
  bool cueAfter;  // most cues come before the line
  std::string_view message;
};

constexpr std::array<Flavour, 21> kFlavours{{
    {ItemId::Fists, Cue::Miss, true, "\nYou cock your fists like Dorian Valk in MI6. Chad.\n"},
    {ItemId::BrassKnuckles, Cue::Training, true, "\nYou kiss and polish your brass knuckles.\n"},
    {ItemId::Knife, Cue::Miss, false, "\nYou make diverse stabbing motions into the air.\n"},
    {ItemId::Hat, Cue::Training, false, "\nYou put on the hat.\n"},
    {ItemId::Boots, Cue::Footsteps, false, "\nYou put on the boots.\n"},
    {ItemId::SnubNoseBullets, Cue::Loading, false, "\nYou load the .357 rounds.\n"},
    {ItemId::Marker, Cue::Marker, false,
     "\nYou proudly uncap and wield Her Majesty's Dry Erase Marker of indefatigable courage.\n"},
    {ItemId::Pillow, std::nullopt, false,
     "\nYou put the pillow on your bed, preparing a comfy sleep."},
    {ItemId::GroundingSheet, std::nullopt, false,
     "\nYou put the static mat on your bed and plug it in, preparing an incredible sleep."},
    {ItemId::Sunglasses, std::nullopt, false,
     "\nWhere we're going, you don't need sunglasses to be cool.\n"},
    {ItemId::M1903, Cue::Loading, false, "\nYou extend the bipod and aim your shot.\n"},
    {ItemId::M1903Ammo, Cue::Loading, false, "\nYou load the rounds into your M1903.\n"},
    {ItemId::Gloamcoin, Cue::Coins, false, "\nYou count your gloamcoin.\n"},
    {ItemId::Cash, Cue::Cash, false,
     "\nDid I say wedding? I meant to say: Buy something, or get out!\n"},
    {ItemId::Machete, Cue::Miss, false, "\nYou swing the machete wildly into the air.\n"},
    {ItemId::License, std::nullopt, false,
     "\nYou can now detect enemies before encountering them.\n"},
    {ItemId::Condom, std::nullopt, false, "\nYou are immune to certain enemies.\n"},
    {ItemId::Shield, std::nullopt, false,
     "\nYou carry the shield and will violently bash your enemies with it.\n"},
    {ItemId::Helmet, std::nullopt, false,
     "\nNo shit? Wear a helmet? What else would you do with it.\n"},
    {ItemId::Vest, std::nullopt, false,
     "\nYou wear the vest. Stylish and functional. Muy facil.\n"},
    {ItemId::Torch, Cue::Torch, false, "\nYou light your way ahead.\n"},
}};

// A field of the player and the setter that keeps it in bounds (none for attack, which has none).
struct Stat {
  int Player::*field;
  void (Player::*set)(int);
};

constexpr Stat kHp{&Player::hp, &Player::setHp};
constexpr Stat kMaxHp{&Player::maxHp, &Player::setMaxHp};
constexpr Stat kStomach{&Player::stomach, &Player::setStomach};
constexpr Stat kAwake{&Player::awake, &Player::setAwake};
constexpr Stat kGloamy{&Player::gloamy, &Player::setGloamy};
constexpr Stat kAttack{&Player::attack, nullptr};

struct Change {
  Stat stat;
  int amount;
};

constexpr std::string_view kJointMessage =
    "\nYou smoke the joint, leaving you with a hungry pit in your stomach.\n";

constexpr std::array<Change, 4> kJointChanges{
    {{kStomach, -15}, {kGloamy, 30}, {kHp, 30}, {kAwake, -15}}};
constexpr std::array<Change, 2> kPidzerChanges{{{kStomach, 50}, {kAwake, -10}}};
constexpr std::array<Change, 2> kTendersChanges{{{kStomach, 30}, {kHp, 30}}};
constexpr std::array<Change, 4> kBowlChanges{
    {{kStomach, -10}, {kGloamy, 30}, {kHp, 30}, {kAwake, -10}}};
constexpr std::array<Change, 5> kCigaretteChanges{
    {{kStomach, 10}, {kGloamy, 30}, {kHp, 20}, {kAwake, 40}, {kAttack, 1}}};
constexpr std::array<Change, 2> kComputerChanges{{{kGloamy, 30}, {kAwake, -10}}};
constexpr std::array<Change, 1> kDvdChanges{{{kGloamy, 30}}};

// Food and smokes: cue, line, then their changes in order; one unit is used up.
struct Consumable {
  ItemId id;
  std::optional<Cue> cue;
  std::string_view message;
  std::span<const Change> changes;
  bool useUpAfterChanges;  // the screens are used up only once they have been enjoyed
};

constexpr std::array<Consumable, 7> kConsumables{{
    {ItemId::RolledJoint, Cue::Smoking, kJointMessage, kJointChanges, false},
    {ItemId::BurntPidzer, Cue::Eating,
     "\nYou eat the whole damn pizza, feeling full and a bit drowsy.\n", kPidzerChanges, false},
    {ItemId::ChickenTenders, Cue::Eating, "\nYou eat the tendies, feeling full and energetic.\n",
     kTendersChanges, false},
    {ItemId::Bowl, Cue::Smoking, kJointMessage, kBowlChanges, false},
    {ItemId::Cigarettes, Cue::Smoking, "\nYou smoke a wonderful non-illicit cigarette.\n",
     kCigaretteChanges, false},
    {ItemId::Computer, std::nullopt, "\nYou use the computer to access gloamyvision.\n",
     kComputerChanges, true},
    {ItemId::Dvd, std::nullopt, "\nYou use the DVD to watch a gloamy movie.\n", kDvdChanges, true},
}};

int lastIndex(const std::vector<Level>& levels) {
  return static_cast<int>(levels.size()) - 1;
}

// Moves forward by steps, never past the final level.
void advanceWithin(const std::vector<Level>& levels, int& currentLevel, int steps) {
  currentLevel = std::min(saturatingAdd(currentLevel, steps), lastIndex(levels));
}

void playIfAny(std::optional<Cue> cue) {
  if (cue) playCue(*cue);
}

void apply(Player& player, Change change) {
  const int value = saturatingAdd(player.*change.stat.field, change.amount);
  if (change.stat.set != nullptr) {
    (player.*change.stat.set)(value);
  } else {
    player.*change.stat.field = value;
  }
}

void consume(Player& player, const Consumable& item) {
  if (item.id == ItemId::Dvd && !player.slot(ItemId::Computer).owned) {
    out() << "\nYou don't have a computer to watch this DVD.\n";
    return;
  }
  playIfAny(item.cue);
  out() << item.message;
  Item& slot = player.slot(item.id);
  if (!item.useUpAfterChanges) useUpOne(slot);
  for (Change change : item.changes) apply(player, change);
  if (item.useUpAfterChanges) useUpOne(slot);
}

void showFlavour(const Flavour& item) {
  if (!item.cueAfter) playIfAny(item.cue);
  out() << item.message;
  if (item.cueAfter) playIfAny(item.cue);
}

void useSilencer(Player& player) {
  playCue(Cue::Silencer);
  out() << "\nYou attach the silencer.\n";
  apply(player, {kAttack, 2});
  emptySlot(player.slot(ItemId::Silencer));
}

void playRoulette(Player& player, Rng& rng) {
  playCue(Cue::Loading);
  if (rng.uniform(0, 100) <= 87) {
    out() << "\nYou draw the pistol, spin the chamber, lock it, point it at your temple and pull "
             "the trigger. Click. You made it... this time.\n";
    return;
  }
  out() << "\nYou lose a game of Russian Roulette. You are dead.\n";
  player.setHp(0);
}

void setPipeBomb(Player& player, Level& level, Rng& rng) {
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
void listAhead(const std::vector<Level>& levels, int currentLevel,
               std::vector<Named> Level::*list) {
  for (int i = currentLevel + 1; i <= lastIndex(levels); ++i) {
    out() << i << ": ";
    for (const Named& thing : levelAt(levels, i).*list) out() << thing.name << " ";
  }
}

void readMap(const std::vector<Level>& levels, int currentLevel) {
  playCue(Cue::Map);
  out() << "\nYou are on lvl " << currentLevel << ". drevane is on lvl " << lastIndex(levels)
        << ".\n";
  out() << "\nItems on levels: ";
  listAhead(levels, currentLevel, &Level::items);
  out() << "\n\nEnemies on levels: ";
  listAhead(levels, currentLevel, &Level::enemies);
  out() << "\n";
}

void playGloambot(Player& player, Rng& rng) {
  playCue(Cue::Lottery);
  Item& coins = player.slot(ItemId::Gloamcoin);
  if (rng.uniform(0, 100) <= 70) {
    out() << "\nYou lose all your gloamcoin in one roll.\n";
    emptySlot(coins);
    return;
  }
  out() << "\nYou win the gloamcoin lottery! You're rich!\n";
  addToSlot(coins, (rng.uniform(0, 100) + 10) * 50000);
}

void flyPlane(Player& player, std::vector<Level>& levels, int& currentLevel, Rng& rng) {
  if (rng.uniform(0, 100) >= 99) {
    out() << "\nYour pitiful attempt at piloting fails to clear the runway. You are dead.\n";
    player.setHp(0);
    return;
  }
  if (!levelAt(levels, currentLevel).enemies.empty()) {
    out() << "\nCancel takeoff clearance. Enemies remain to be cleared.\n";
    return;
  }
  playCue(Cue::Plane);
  out() << "\nYou hijack qwz07's airplane and fly it forwards until you crash, killing all "
           "enemies in the area.\n";
  advanceWithin(levels, currentLevel, 20);
  Level& destination = levelAt(levels, currentLevel);
  if (destination.enemies.empty()) return;  // nothing to crash into: the plane survives
  destination.enemies.clear();
  emptySlot(player.slot(ItemId::Plane));
}

void driveKilldozer(Player& player, std::vector<Level>& levels, int& currentLevel, Rng& rng) {
  if (rng.uniform(0, 100) <= 93) {
    playCue(Cue::Killdozer);
    out() << "\nYou demolish everything in your path and move to the next level.\n";
    levelAt(levels, currentLevel).enemies.clear();
    // May pass the final level; the turn loop pulls it back.
    currentLevel = saturatingAdd(currentLevel, 1);
    return;
  }
  out() << "\nThe Killdozer malfunctions, causing you to commit suicide. You are dead.\n";
  playCue(Cue::Explosion, CueMode::Sync);
  player.setHp(0);
}

void flySandals(std::vector<Level>& levels, int& currentLevel) {
  playCue(Cue::Training);
  if (levelAt(levels, currentLevel).enemies.empty()) {
    out() << "\nYou jump the chasm. Proceed several levels.\n";
  }
  advanceWithin(levels, currentLevel, 3);
}

void liftWeights(Player& player) {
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
  if (cash.quantity <= 10) return;
  addToSlot(cash, -10);
  addToSlot(player.slot(ItemId::BurntPidzer), 1);
  out() << "\nYou use the Costco membership card to exchange legal tender for one Costco "
           "pidzer.\n";
}

template <class Row, std::size_t N>
const Row* findRow(const std::array<Row, N>& table, ItemId id) {
  auto it = std::find_if(table.begin(), table.end(), [id](const Row& row) { return row.id == id; });
  return it == table.end() ? nullptr : &*it;
}

}  // namespace

void useItem(Player& player, std::vector<Level>& levels, int& currentLevel) {
  std::unique_ptr<Rng> rng = openRng(Routine::ItemUse);
  const ItemId id = itemIdOf(player.equipped.id);
  if (const Flavour* flavour = findRow(kFlavours, id)) {
    showFlavour(*flavour);
    return;
  }
  if (const Consumable* item = findRow(kConsumables, id)) {
    consume(player, *item);
    return;
  }
  switch (id) {
    case ItemId::Silencer:
      useSilencer(player);
      break;
    case ItemId::SnubNose:
      playRoulette(player, *rng);
      break;
    case ItemId::PipeBomb:
      setPipeBomb(player, levelAt(levels, currentLevel), *rng);
      break;
    case ItemId::Map:
      readMap(levels, currentLevel);
      break;
    case ItemId::Gloambot:
      playGloambot(player, *rng);
      break;
    case ItemId::Plane:
      flyPlane(player, levels, currentLevel, *rng);
      break;
    case ItemId::Killdozer:
      driveKilldozer(player, levels, currentLevel, *rng);
      break;
    case ItemId::Sandals:
      flySandals(levels, currentLevel);
      break;
    case ItemId::Weights:
      liftWeights(player);
      break;
    case ItemId::CostcoCard:
      shopAtCostco(player);
      break;
    default:
      break;  // nothing equipped, or an item that does nothing when used
  }
}

}  // namespace gloam
