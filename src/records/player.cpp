/*
 * Builds the player and keeps its numbers in range. The constructor gives each catalogue id one
 * inventory slot and empties every slot except the Fists. The setters clamp each stat between a
 * floor and a ceiling, and reaching 0 marks the player dead. displayStatus writes the same numbers
 * twice: as console text and to the status board.
 */
#include <ostream>
#include <utility>

#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/status.hpp"
#include "records/records.hpp"

namespace gloam {

Player::Player(std::string name, int hp, int stomach, int awake, int gloamy, int maxHp, int attack,
               int defense)
    : name(std::move(name)),
      hp(hp),
      stomach(stomach),
      awake(awake),
      gloamy(gloamy),
      maxHp(maxHp),
      attack(attack),
      defense(defense),
      inventory(kItemCount) {
  // Slot k holds the row for id k, which lets slot(ItemId) index by id. Emptying keeps the name
  // and description of each slot. Only the Fists keep the quantity and ownership that createItem
  // gave them.
  for (int k = 0; k < kItemCount; ++k) {
    Item& item = slot(k);
    item = Item::createItem(k);
    if (!item.is(ItemId::Fists)) emptySlot(item);
  }
}

namespace {

// The three gauges share one rule with the fixed ceiling kGaugeCeiling.
void setGauge(int& gauge, bool& dead, int v) {
  // For example, 130 stores 100, 40 stores 40, and -5 stores 0 and sets dead. Unlike setHp, no cue
  // plays.
  if (v > kGaugeCeiling) {
    gauge = kGaugeCeiling;
  } else if (v > 0) {
    gauge = v;
  } else {
    gauge = 0;
    dead = true;
  }
}

}  // namespace

void Player::setHp(int v) {
  if (v > maxHp) {
    hp = maxHp;
  } else if (v > 0) {
    hp = v;
  } else {
    hp = 0;
    dead = true;
    playCue(Cue::Death);
  }
}

void Player::setStomach(int v) {
  setGauge(stomach, dead, v);
}
void Player::setAwake(int v) {
  setGauge(awake, dead, v);
}
void Player::setGloamy(int v) {
  setGauge(gloamy, dead, v);
}

void Player::setMaxHp(int v) {
  if (v > 0) maxHp = v;
}

void Player::displayStatus() const {
  out() << "\n    GLOAMER:" << name << "        HP: " << hp << " / " << maxHp << "\n"
        << "Attack: " << attack << " | Defense: " << defense << "\n"
        << "Awake: " << awake << " | Stomach: " << stomach << " | Gloamy: " << gloamy << "\n"
        << "Equipped: " << equipped.name << "\n";
  current<StatusBoard>().showStatus({.name = name,
                                     .hp = hp,
                                     .maxHp = maxHp,
                                     .attack = attack,
                                     .defense = defense,
                                     .awake = awake,
                                     .stomach = stomach,
                                     .gloamy = gloamy,
                                     .gaugeCeiling = kGaugeCeiling,
                                     .equipped = equipped.name});
}

}  // namespace gloam
