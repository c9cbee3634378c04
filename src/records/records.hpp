#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gloam {

inline constexpr int kItemCount = 39;

// The catalogue items by name; the value is the item's id, its catalogue row and inventory slot.
enum class ItemId : int {
  Nothing,
  Fists,
  BrassKnuckles,
  RolledJoint,
  BurntPidzer,
  ChickenTenders,
  Bowl,
  Knife,
  Hat,
  Boots,
  Silencer,
  SnubNose,
  SnubNoseBullets,
  PipeBomb,
  Map,
  Computer,
  Dvd,
  Marker,
  Gloambot,
  Plane,
  Pillow,
  GroundingSheet,
  Sunglasses,
  Cigarettes,
  M1903,
  M1903Ammo,
  Killdozer,
  Sandals,
  Gloamcoin,
  Cash,
  Weights,
  CostcoCard,
  Machete,
  License,
  Condom,
  Shield,
  Helmet,
  Vest,
  Torch,
};
static_assert(static_cast<int>(ItemId::Torch) == kItemCount - 1);

constexpr int idOf(ItemId id) {
  return static_cast<int>(id);
}
// The name of an item number; numbers outside the catalogue keep their value.
constexpr ItemId itemIdOf(int id) {
  return static_cast<ItemId>(id);
}

struct Item {
  std::string name;
  std::string description;
  int quantity = 0;
  bool owned = false;
  int id = 0;

  Item() = default;
  // The flag comes before the two numbers, unlike the fields.
  Item(std::string name, std::string description, bool owned, int quantity, int id);

  // The catalogue row for id 0 to 38; any other id gives the empty item of id 0.
  static Item createItem(int id);
  static Item createItem(ItemId id) { return createItem(idOf(id)); }

  bool is(ItemId other) const { return id == idOf(other); }
};

// Inventory slot bookkeeping shared by every action.
void emptySlot(Item& slot);                // quantity 0, not owned
void useUpOne(Item& slot);                 // one unit less; owned while some remain
void addToSlot(Item& slot, int quantity);  // saturating; owned while the sum is above 0

// What sets a foe's fight apart, set by world generation beside its name: combat goes by the
// kind, so a foe's displayed name can change without changing how it fights.
enum class FoeKind {
  Ordinary,
  Strengthening,  // a kill raises the player's attack by 1 as well
  Plimsy,         // harmless to a player who owns the Condom
  Merchant,       // never hurts, takes money, cannot be escaped
};

struct Enemy {
  std::string name;
  int hp = 0;
  int damage = 0;
  int rating = 0;
  FoeKind kind = FoeKind::Ordinary;
};

struct Level {
  std::string name;
  std::string description;
  std::vector<Enemy> enemies;  // removals take the last one
  std::vector<Item> items;     // discovery takes from the back
};

// The top of the awake, stomach and gloamy gauges.
inline constexpr int kGaugeCeiling = 100;

class Player {
 public:
  std::string name;
  int hp = 0;
  int stomach = 0;
  int awake = 0;
  int gloamy = 0;
  int maxHp = 0;
  int attack = 0;
  int defense = 0;
  bool dead = false;
  Item equipped;
  std::vector<Item> inventory;

  Player(std::string name, int hp, int stomach, int awake, int gloamy, int maxHp, int attack,
         int defense);

  // Clamped setters: above the ceiling gives the ceiling; 0 or below gives 0 and sets dead.
  void setHp(int v);  // ceiling maxHp; a death plays the death cue
  void setStomach(int v);
  void setAwake(int v);
  void setGloamy(int v);
  void setMaxHp(int v);  // only values above 0 are stored; hp is never moved

  void displayStatus() const;

  // The inventory slot of a catalogue item.
  Item& slot(ItemId id) { return inventory[static_cast<std::size_t>(idOf(id))]; }
  const Item& slot(ItemId id) const { return inventory[static_cast<std::size_t>(idOf(id))]; }
  // The slot of an item held by its number (0 to 38), such as a found or equipped one.
  Item& slot(int id) { return slot(itemIdOf(id)); }
  const Item& slot(int id) const { return slot(itemIdOf(id)); }
};

// Level numbers are ints throughout the game; level L is entry L of the list.
inline Level& levelAt(std::vector<Level>& levels, int level) {
  return levels[static_cast<std::size_t>(level)];
}
inline const Level& levelAt(const std::vector<Level>& levels, int level) {
  return levels[static_cast<std::size_t>(level)];
}

}  // namespace gloam
