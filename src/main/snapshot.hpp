#pragma once

#include "main/game.hpp"

namespace gloam {

// Command 7: keeps a copy of the player (a fifth poorer) and the levels in memory.
void saveGame(Game& game);

// Command 8: brings the copy back; the snapshot itself stays as it was.
void loadGame(Game& game);

}  // namespace gloam
