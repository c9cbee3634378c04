#pragma once

#include <vector>

#include "records/records.hpp"

namespace gloam {

// Command 5: one encounter with the enemy at the back of `level`'s list, round by round until
// it dies, the player dies or the player gets away. Damage done to an enemy that survives is
// forgotten; only a kill changes the level, and raises maxHp by `increasehprate`.
void doCombat(Player& player, std::vector<Level>& levels, int level, int increasehprate);

}  // namespace gloam
