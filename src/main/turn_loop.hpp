#pragma once

#include <vector>

#include "main/game.hpp"
#include "records/random.hpp"
#include "records/records.hpp"

namespace gloam {

// Prints the command menu for the level and reads a command from 1 to 8.
int gamePrompt(int level);

// True when level i has no enemies left.
bool tryGoForward(const std::vector<Level>& levels, int i);

// Visits and turns until the game is won or lost, then the closing message and the pause.
void runTurnLoop(Game& game, Rng& rng);

}  // namespace gloam
