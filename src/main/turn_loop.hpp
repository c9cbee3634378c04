#pragma once

#include <vector>

#include "main/game.hpp"
#include "records/random.hpp"
#include "records/records.hpp"

namespace gloam {

// The turn loop's commands, by their number in the menu.
enum class Command { GoForward = 1, UseItem, Inventory, LookAround, Fight, Rest, Save, Load };

// Prints the command menu for the level and reads a command.
Command gamePrompt(int level);

// A level with no enemies left: the player may go on from it.
bool isCleared(const std::vector<Level>& levels, int level);

// Visits and turns until the game is won or lost, then the closing message and the pause.
void runTurnLoop(Game& game, Rng& rng);

}  // namespace gloam
