#pragma once

#include "records/records.hpp"

namespace gloam {

// Command 3: lists what the player holds, then equips or throws away one item.
void openInventory(Player& player);

// Called for every item the player finds, before it joins the player's slot: plays the pick-up
// cue and grants a wearable's defence the first time the player comes to hold one.
void acquireEffect(Player& player, Item item);

}  // namespace gloam
