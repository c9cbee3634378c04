/*
 * Plays the rounds against an ordinary enemy. Each choice runs one round step that reports whether
 * the encounter is over, and ordinaryRounds loops until one does or either side's HP runs out.
 * Misses depend on comparing the player's attack with the enemy's rating. Blows scale with
 * defense, and a firearm spends one cartridge each time it is readied.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "combat/encounter.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "records/arith.hpp"
#include "records/tuning.hpp"

namespace gloam {

namespace {

constexpr std::array<std::string_view, 14> kVerbs{
    "strikes you for",
    "attacks you for",
    "hits you for",
    "shoots you, dealing",
    "beats the shit out of you, doing",
    "punches you for",
    "socks you for",
    "eviscerates you, dealing a total of",
    "ambushes you, doing",
    "hobbles you, dealing",
    "blows you up, causing",
    "demolishes you, doing",
    "completely owns you for a total of",
    "wrecks you for",
};

// 300 draws in 1001 miss.
bool missDraw(Encounter& e) {
  return e.rng.uniform(0, 1000) <= 299;
}

void playerMisses(const Encounter& e) {
  out() << "\nYou miss " << e.foe.name << ".\n";
  playCue(Cue::Miss, CueMode::Async);
}

// One cartridge per blow; without one the firearm strikes like fists for the rest of the encounter.
void spendAmmunition(Encounter& e) {
  // ItemId::Nothing marks a weapon without ammunition: no cartridge is spent and no firing cue
  // plays.
  if (e.weapon.ammunition == ItemId::Nothing) return;
  Item& ammo = e.player.slot(e.weapon.ammunition);
  if (!ammo.owned) {
    playCue(Cue::Blow, CueMode::Async);
    // The blow still lands, now with fist damage, and readyWeapon still plays the weapon's
    // flourish cue afterwards.
    e.weaponDamage = fistbasedmg;
    return;
  }
  useUpOne(ammo);
  playCue(e.weapon.firing, CueMode::Sync);
}

void readyWeapon(Encounter& e) {
  spendAmmunition(e);
  playCue(e.weapon.flourish, CueMode::Sync);
}

// Each round step returns whether the encounter is over.
bool kill(Encounter& e) {
  removeFoe(e);
  playCue(Cue::Kill, CueMode::Async);
  // A Strengthening kill also adds 1 to attack. Every kill adds increasehprate to maxHp,
  // saturating rather than overflowing.
  if (e.foe.kind == FoeKind::Strengthening) {
    e.player.attack = saturatingAdd(e.player.attack, 1);
  }
  e.player.setMaxHp(saturatingAdd(e.player.maxHp, e.increasehprate));
  return true;
}

// Prints the enemy's blow with a drawn verb and returns its damage.
int enemyBlow(Encounter& e, int damage) {
  std::string_view verb = pickPhrase(kVerbs, e.rng);
  out() << "\n" << e.foe.name << " " << verb << " " << damage << " damage.\n";
  return damage;
}

// damage × rating ÷ defense in single precision.
int plainBlowDamage(const Encounter& e) {
  return truncated(static_cast<float>(e.foe.damage) * static_cast<float>(e.foe.rating) /
                   static_cast<float>(atLeastOne(e.player.defense)));
}

bool hurt(Encounter& e, int damage) {
  e.player.setHp(saturatingSub(e.player.hp, damage));
  if (!e.player.dead) return false;
  out() << "\nYou have died.\n";
  return true;
}

bool enemyTurn(Encounter& e) {
  // The enemy can miss only when the player's attack exceeds its rating; when the two are equal it
  // never misses.
  if (e.player.attack > e.foe.rating && missDraw(e)) {
    out() << "\n" << e.foe.name << " misses you.\n";
    playCue(Cue::Miss, CueMode::Async);
    return false;
  }
  int damage = enemyBlow(e, plainBlowDamage(e));
  playCue(Cue::Blow, CueMode::Sync);
  return hurt(e, damage);
}

bool attackRound(Encounter& e) {
  // The player can miss only when attack is below the rating. The weapon is readied only on a hit,
  // so a miss spends no cartridge.
  if (e.player.attack < e.foe.rating && missDraw(e)) {
    playerMisses(e);
  } else {
    readyWeapon(e);
    strike(e);
    if (e.foe.hp <= 0) return kill(e);
  }
  return enemyTurn(e);
}

bool blockRound(Encounter& e) {
  const int low = e.player.slot(ItemId::Shield).owned ? 300 : 800;
  // The draw is 64-bit so that draw × damage × rating cannot overflow int. With a shield the draw
  // runs 300 to 1100, without one 800 to 1100. For example, draw 500, damage 10, rating 4 and
  // defense 20 give 20000 ÷ 20000 = 1 damage.
  const std::int64_t draw = e.rng.uniform(low, 1100);
  const double product = static_cast<double>(draw * e.foe.damage * e.foe.rating);
  const int blocked = truncated(product / (atLeastOne(e.player.defense) * 1000.0));
  out() << "\nYou attempt to block " << e.foe.name << "'s attack.\n";
  enemyBlow(e, blocked);
  playCue(Cue::Blocked, CueMode::Sync);
  if (hurt(e, blocked)) return true;

  // Unlike attackRound, this round readies the weapon, spending any cartridge, before the miss
  // draw.
  readyWeapon(e);
  if (e.foe.rating > e.player.attack && missDraw(e)) {
    playerMisses(e);
    return false;
  }
  strike(e);
  if (e.foe.hp <= 0) return kill(e);
  return false;
}

bool retreatRound(Encounter& e) {
  const int draw = e.rng.uniform(0, 1000);
  // Escape needs a draw below hp × 800 ÷ maxHp, kept within 100 to 800. At 50 of 100 HP the
  // threshold is 400, so 400 of 1001 draws escape.
  const double share = e.player.hp * 800.0 / atLeastOne(e.player.maxHp);
  const int threshold = truncated(std::clamp(share, 100.0, 800.0));
  if (draw < threshold) {
    out() << "\nYou successfully escape from the encounter with " << e.foe.name << ".\n";
    return true;
  }
  // A failed escape takes the enemy's plain blow with no miss draw.
  return hurt(e, enemyBlow(e, plainBlowDamage(e)));
}

}  // namespace

void ordinaryRounds(Encounter& e) {
  bool over = false;
  while (!over && e.foe.hp > 0 && !e.player.dead) {
    showRound(e, true);
    switch (readFightChoice()) {
      case FightChoice::Attack:
        over = attackRound(e);
        break;
      case FightChoice::Block:
        over = blockRound(e);
        break;
      case FightChoice::Retreat:
        over = retreatRound(e);
        break;
    }
  }
}

}  // namespace gloam
