#pragma once

#include <vector>

#include "records/random.hpp"
#include "records/records.hpp"

namespace gloam {

// Places the bosses, the enemies, the starting kit and the items of a new game of levels 0 to
// lastLevel, lastLevel being the number of levels asked for.
void generateWorld(std::vector<Level>& levels, Player& player, int lastLevel, int difficulty,
                   Rng& rng);

// The steps of generateWorld, in the order it runs them.
void placeBosses(std::vector<Level>& levels, int lastLevel, Rng& rng);
void placeOrdinaryEnemies(std::vector<Level>& levels, int lastLevel, int difficulty, Rng& rng);
void giveStartingKit(Player& player, int difficulty, Rng& rng);
void placeFixedItems(std::vector<Level>& levels, int lastLevel, Rng& rng);
void placeItemsByShare(std::vector<Level>& levels, int lastLevel, int difficulty, Rng& rng);

// How many of an ordinary enemy a game places, for its share (0.15, 0.1 or 0.05).
int enemyQuota(float share, int difficulty, int lastLevel);

// How many of an item placed by share a game places.
int itemCount(float share, int difficulty, int lastLevel);

}  // namespace gloam
