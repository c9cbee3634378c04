#pragma once

#include <vector>

#include "records/random.hpp"
#include "records/records.hpp"

namespace gloam {

// Places the bosses, the enemies, the starting kit and the items of a new game.
void generateWorld(std::vector<Level>& levels, Player& player, int n, int d, Rng& rng);

// The steps of generateWorld, in the order it runs them.
void placeBosses(std::vector<Level>& levels, int n, Rng& rng);
void placeOrdinaryEnemies(std::vector<Level>& levels, int n, int d, Rng& rng);
void giveStartingKit(Player& player, int d, Rng& rng);
void placeFixedItems(std::vector<Level>& levels, int n, Rng& rng);
void placeItemsByShare(std::vector<Level>& levels, int n, int d, Rng& rng);

// How many of an ordinary enemy a game places, for its share (0.15, 0.1 or 0.05).
int enemyQuota(float share, int d, int n);

// How many of an item placed by share a game places.
int itemCount(float share, int d, int n);

}  // namespace gloam
