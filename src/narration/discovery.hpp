#pragma once

#include <string>
#include <vector>

#include "records/records.hpp"

namespace gloam {

// Moves every item lying on the level into the player's inventory, one line per item, the last
// placed found first.
void discoverItem(Player& player, std::vector<Level>& levels, int level);

// Command 4: the level's description, its items, and the enemies when the PI's License is held.
void lookAround(Player& player, std::vector<Level>& levels,
                const std::vector<std::string>& lookArounds, int level);

}  // namespace gloam
