/*
 * Runs one encounter against the last enemy of a level. doCombat opens the combat stream, takes
 * the foe from the back of the list, and hands an Encounter to the rounds that the foe's kind
 * selects. Helpers here print a round, deal a blow and remove a slain foe. A closing line is drawn
 * only when the level ends empty.
 */
#include "combat/combat.hpp"

#include <array>
#include <limits>
#include <memory>
#include <ostream>
#include <string_view>

#include "combat/encounter.hpp"
#include "platform/console.hpp"
#include "records/arith.hpp"
#include "records/item_kinds.hpp"

namespace gloam {

namespace {

constexpr std::array<std::string_view, 9> kClosingLines{
    "All enemies cleared.",          "No enemies on this level.",    "You can hear a pin drop.",
    "There's no one left to fight.", "All your enemies lay slain.",  "The evil has been defeated.",
    "The evil has been vanquished.", "Victory is yours... for now.", "They're dead, Jim.",
};

bool owns(const Player& player, ItemId id) {
  return player.slot(id).owned;
}

}  // namespace

int truncated(double v) {
  // Clamps first, because converting an out-of-range double to int is undefined. For example, 3e9
  // gives the int maximum and 7.9 gives 7.
  constexpr double kAbove = 2147483648.0;  // 2^31
  if (v >= kAbove) return std::numeric_limits<int>::max();
  if (v <= -kAbove) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

void showRound(const Encounter& e, bool blankBeforeMenu) {
  e.player.displayStatus();
  out() << "\n"
        << "Enemy: " << e.foe.name << " | HP: " << e.foe.hp << " | Damage: " << e.foe.damage
        << " | Enemy Rating: " << e.foe.rating << "\n"
        << (blankBeforeMenu ? "\n" : "")
        << "1 = Attack | 2 = Block | 3 = Retreat | Current Target = " << e.foe.name << "\n";
}

FightChoice readFightChoice() {
  return static_cast<FightChoice>(
      readChoice(static_cast<int>(FightChoice::Attack), static_cast<int>(FightChoice::Retreat)));
}

void strike(Encounter& e) {
  // The blow is attack * weapon damage / rating, with the rating passed through atLeastOne. Attack
  // 100, damage 12 and rating 100 give 12.
  const float damage = static_cast<float>(e.player.attack) * static_cast<float>(e.weaponDamage) /
                       static_cast<float>(atLeastOne(e.foe.rating));
  const int blow = truncated(damage);
  out() << "\nYou hit " << e.foe.name << " for " << blow << " damage.\n";
  e.foe.hp = saturatingSub(e.foe.hp, blow);
}

void removeFoe(Encounter& e) {
  e.level.enemies.pop_back();
  out() << "\nYou killed " << e.foe.name << ".\n";
}

// The rounds a foe's kind calls for; plimsy is harmless only to a player who owns the Condom.
RoundsOf roundsFor(const Encounter& e) {
  switch (e.foe.kind) {
    case FoeKind::Plimsy:
      // Plimsy fights like an ordinary foe when the player lacks the Condom. Strengthening falls
      // through to the ordinary rounds.
      return owns(e.player, ItemId::Condom) ? immuneRounds : ordinaryRounds;
    case FoeKind::Merchant:
      return merchantRounds;
    case FoeKind::Ordinary:
    case FoeKind::Strengthening:
      break;
  }
  return ordinaryRounds;
}

void doCombat(Player& player, std::vector<Level>& levels, int level, int increasehprate) {
  // Opened before anything else, even with no enemy left: seeded games count on each opening.
  std::unique_ptr<Rng> rng = openRng(Routine::Combat);
  const Weapon& weapon = kindOf(player.equipped.id).weapon;
  Level& place = levelAt(levels, level);
  // With no enemies, the function returns after opening the stream and prints nothing.
  if (place.enemies.empty()) return;

  Encounter e{player, place, place.enemies.back(), weapon, weapon.damage, increasehprate, *rng};
  // Rounds start only while the player lives and the foe has hp. Otherwise only the closing check
  // runs.
  if (!player.dead && e.foe.hp > 0) roundsFor(e)(e);
  // An escape or a death leaves the enemy behind, so only a kill can empty the level.
  if (place.enemies.empty()) {
    out() << "\n" << pickPhrase(kClosingLines, *rng) << "\n";
  }
}

}  // namespace gloam
