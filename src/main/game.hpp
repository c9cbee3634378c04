#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/options.hpp"
#include "records/random.hpp"
#include "records/records.hpp"
#include "records/result.hpp"
#include "records/tuning.hpp"

namespace gloam {

inline constexpr int kFewestLevels = 25;
inline constexpr int kMostLevels = 150;

// Everything one game keeps for its whole run.
struct Game {
  int levelCount = 0;  // also the number of the last level
  int difficulty = 0;
  int increasehprate = kStartingHpRate;  // HP for a step forward, maxHp for a kill
  Player player;
  std::vector<Level> levels;  // levels 0 to levelCount
  std::vector<std::string> lookArounds;
  Player savedPlayer;
  std::vector<Level> savedLevels;
  int savedLevel = 1;
  int visiting = 2;  // the level of this visit: its menu, its fights, its items
  int movedTo = 2;   // where the commands have put the player; a move ends the visit
};

// Plays one whole game on the current console.
ExitStatus play();

// The same, seeded or muted as the options say; default options play exactly play().
ExitStatus play(const Options& options);

// The start-up dialogue and world: everything before the first turn.
Game setUp(Rng& rng);

// The name line as stored: at most 10 bytes, never ending in a split UTF-8 character.
std::string cutName(std::string_view line);

extern const std::string_view instructions;

}  // namespace gloam
