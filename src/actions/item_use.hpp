#pragma once

#include <vector>

#include "records/records.hpp"

namespace gloam {

// Command 2: uses the equipped item. Acts on the equipped copy, whether or not its inventory slot
// still holds any; may move the player on from `level`, which ends the visit.
void useItem(Player& player, std::vector<Level>& levels, int& level);

}  // namespace gloam
