#pragma once

// What the game knows about each kind of item, one row per ItemId: its catalogue entry, how it
// strikes, the defence it is worth and what using it does. Code that acts on items reads the row.

#include <optional>
#include <span>
#include <string_view>

#include "platform/cue_table.hpp"
#include "records/records.hpp"
#include "records/tuning.hpp"

namespace gloam {

// A field of the player and the setter that keeps it in bounds (none for attack, which has none).
struct Stat {
  int Player::*field;
  void (Player::*set)(int);
};

inline constexpr Stat kHp{&Player::hp, &Player::setHp};
inline constexpr Stat kMaxHp{&Player::maxHp, &Player::setMaxHp};
inline constexpr Stat kStomach{&Player::stomach, &Player::setStomach};
inline constexpr Stat kAwake{&Player::awake, &Player::setAwake};
inline constexpr Stat kGloamy{&Player::gloamy, &Player::setGloamy};
inline constexpr Stat kAttack{&Player::attack, nullptr};

// One step of an item's effect: a saturating sum on one stat.
struct Change {
  Stat stat;
  int amount;
};

// How the item strikes when it is equipped in a fight.
struct Weapon {
  int damage = fistbasedmg;
  Cue flourish = Cue::Blow;             // the synchronous cue of each blow
  ItemId ammunition = ItemId::Nothing;  // a firearm spends one of these per blow
  Cue firing = Cue::Blow;               // and fires this cue before the flourish
};

// The defence a wearable adds the first time it is held, and takes back when thrown away.
struct Wear {
  int onFind = 0;
  int onTrash = 0;
};

enum class UseKind {
  None,        // using it does nothing
  Flavour,     // a line and a cue; its real work happens elsewhere
  Consumable,  // a cue, a line, then its changes; units are used up
  Special,     // behaviour of its own, in item use
};

// When a consumable's units go.
enum class UseUp {
  OneBefore,        // one unit, before the changes
  OneAfter,         // one unit, once the changes are made
  WholeStackAfter,  // the whole stack, once the changes are made
};

struct UseRule {
  UseKind kind = UseKind::None;
  std::optional<Cue> cue = std::nullopt;
  bool cueAfter = false;  // a flavour's cue after its line; most come before
  std::string_view message = {};
  std::span<const Change> changes = {};
  UseUp useUp = UseUp::OneBefore;
  ItemId needs = ItemId::Nothing;  // a consumable used only while this is owned
  std::string_view without = {};   // what is said when it is not
};

struct ItemKind {
  std::string_view name;
  std::string_view description;
  int quantity = 0;  // how many one find holds
  Weapon weapon = {};
  Wear wear = {};
  UseRule use = {};
};

// The row of an item; ids outside the catalogue give the row of id 0.
const ItemKind& kindOf(int id);
inline const ItemKind& kindOf(ItemId id) {
  return kindOf(idOf(id));
}

}  // namespace gloam
