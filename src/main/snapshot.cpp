/*
 * Keeps one in-memory snapshot in Game: saveGame copies the levels and the player, cuts four of
 * the copy's stats to four fifths and notes the level, and loadGame copies both back and sets
 * movedTo so the turn loop arrives at the saved level.
 */
#include "main/snapshot.hpp"

#include <cmath>
#include <ostream>

#include "platform/console.hpp"

namespace gloam {

namespace {

// Four fifths, rounded up, computed in single precision.
int fourFifths(int v) {
  // Rounded up, so 7 becomes 6 and 1 stays 1.
  return static_cast<int>(std::ceil(0.8f * static_cast<float>(v)));
}

}  // namespace

void saveGame(Game& game) {
  game.savedLevels = game.levels;
  game.savedPlayer = game.player;
  Player& saved = game.savedPlayer;
  saved.setHp(fourFifths(saved.hp));
  saved.setGloamy(fourFifths(saved.gloamy));
  saved.setAwake(fourFifths(saved.awake));
  saved.setStomach(fourFifths(saved.stomach));
  out() << "\n" << saved.name << " saved at level " << game.visiting << ".\n";
  game.savedLevel = game.visiting;
}

void loadGame(Game& game) {
  game.levels = game.savedLevels;
  game.player = game.savedPlayer;
  out() << "\n" << game.player.name << " reloaded at level " << game.savedLevel << ".\n";
  game.movedTo = game.savedLevel;
}

}  // namespace gloam
