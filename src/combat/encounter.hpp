#pragma once

// The pieces that the ordinary rounds and the special rounds share.

#include "records/item_kinds.hpp"
#include "records/random.hpp"
#include "records/records.hpp"

namespace gloam {

struct Encounter {
  Player& player;
  Level& level;
  Enemy foe;             // a copy: blows never reach the level's record
  const Weapon& weapon;  // the row of the equipped item
  int weaponDamage;      // drops to fistbasedmg once a firearm runs dry
  int increasehprate;    // maxHp gained by each kill
  Rng& rng;
};

// The round menu's choices, by their number.
enum class FightChoice { Attack = 1, Block, Retreat };

// Status block, the enemy line and the choice menu; the ordinary menu stands after a blank line.
void showRound(const Encounter& e, bool blankBeforeMenu);

// Reads the choice for the round from the menu.
FightChoice readFightChoice();

// attack × weapon damage ÷ rating in single precision; prints the hit and lowers the copy's HP.
void strike(Encounter& e);

// Takes the fought enemy off the level and says so.
void removeFoe(Encounter& e);

// Truncates toward zero, saturating at the 32-bit limits.
int truncated(double v);

// A divisor that cannot reach 0, whatever a stat has fallen to.
inline int atLeastOne(int v) {
  return v < 1 ? 1 : v;
}

// Each runs rounds until the enemy dies, the player dies or the player gets away.
using RoundsOf = void (*)(Encounter& e);
void ordinaryRounds(Encounter& e);
void immuneRounds(Encounter& e);
void merchantRounds(Encounter& e);

}  // namespace gloam
