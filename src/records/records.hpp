#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace gloam {

inline constexpr int kItemCount = 39;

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
};

// Inventory slot bookkeeping shared by every action.
void emptySlot(Item& slot);                // quantity 0, not owned
void useUpOne(Item& slot);                 // one unit less; owned while some remain
void addToSlot(Item& slot, int quantity);  // saturating; owned while the sum is above 0

struct Enemy {
  std::string name;
  int hp = 0;
  int damage = 0;
  int rating = 0;
};

struct Level {
  std::string name;
  std::string description;
  std::vector<Enemy> enemies;  // removals take the last one
  std::vector<Item> items;     // discovery takes from the back
};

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
  void setHp(int v);  // ceiling maxHp; a death plays data/10.wav
  void setStomach(int v);
  void setAwake(int v);
  void setGloamy(int v);
  void setMaxHp(int v);  // only values above 0 are stored; hp is never moved

  void displayStatus() const;

  // The inventory slot of catalogue item id (0 to 38).
  Item& slot(int id) { return inventory[static_cast<std::size_t>(id)]; }
  const Item& slot(int id) const { return inventory[static_cast<std::size_t>(id)]; }
};

// Level numbers are ints throughout the game; level L is entry L of the list.
inline Level& levelAt(std::vector<Level>& levels, int level) {
  return levels[static_cast<std::size_t>(level)];
}
inline const Level& levelAt(const std::vector<Level>& levels, int level) {
  return levels[static_cast<std::size_t>(level)];
}

}  // namespace gloam
