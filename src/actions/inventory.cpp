#include "actions/inventory.hpp"

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/console.hpp"
#include "records/arith.hpp"
#include "records/item_kinds.hpp"

namespace gloam {

namespace {

// The slot numbers of the owned slots, in slot order; entry n - 1 is listing number n.
std::vector<std::size_t> listOwned(const Player& player) {
  out() << "CURRENT INVENTORY: ";
  std::vector<std::size_t> listed;
  for (std::size_t k = 0; k < player.inventory.size(); ++k) {
    const Item& slot = player.inventory[k];
    if (!slot.owned) continue;
    listed.push_back(k);
    out() << "| #" << listed.size() << " " << slot.name << ": " << slot.description
          << " Qty: " << slot.quantity << " ";
  }
  return listed;
}

// What may be done with a listed item, by its number in the prompt.
enum class SlotAction { Equip = 1, Trash = 2 };

bool is(std::optional<int> reply, SlotAction action) {
  return reply == static_cast<int>(action);
}

struct Choice {
  std::size_t entry;  // index into the listing
  bool equip;         // otherwise trash
};

// Reads item number and action as a pair until both are valid; a bad pair is dropped silently.
Choice readChoicePair(std::size_t count) {
  for (;;) {
    std::optional<int> number = readNumber();
    out() << " ";
    std::optional<int> action = readNumber();
    if (!is(action, SlotAction::Equip) && !is(action, SlotAction::Trash)) continue;
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > count) continue;
    return {static_cast<std::size_t>(*number - 1), is(action, SlotAction::Equip)};
  }
}

}  // namespace

void openInventory(Player& player) {
  std::vector<std::size_t> listed = listOwned(player);
  out() << "\nEnter an item number and then 1 to equip or 2 to trash it.\n";
  Choice choice = readChoicePair(listed.size());
  Item& slot = player.inventory[listed[choice.entry]];
  if (choice.equip) {
    player.equipped = slot;  // a copy: later changes to the slot do not reach it
    return;
  }
  if (slot.is(ItemId::Fists)) {
    out() << "\nCannot trash default attack item. No cutting your own fists off, dumbass. How "
             "would that even work.\n";
    return;
  }
  emptySlot(slot);  // the whole stack goes at once
  player.defense = saturatingSub(player.defense, kindOf(slot.id).wear.onTrash);
}

}  // namespace gloam
