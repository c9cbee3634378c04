#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/options.hpp"
#include "records/random.hpp"
#include "records/records.hpp"

namespace gloam {

inline constexpr int kFewestLevels = 25;
inline constexpr int kMostLevels = 150;

// Everything one game keeps for its whole run.
struct Game {
  int levelCount = 0;  // n: also the index of the last level
  int difficulty = 0;
  Player player;
  std::vector<Level> levels;  // n + 1 levels, indices 0 to n
  std::vector<std::string> lookArounds;
  Player savedPlayer;
  std::vector<Level> savedLevels;
  int savedLevel = 1;
  int currentLevel = 2;
  int visitLevel = 2;
};

// Plays one whole game on the current console and returns the exit status.
int play();

// The same, seeded or muted as the options say; default options play exactly play().
int play(const Options& options);

// The start-up dialogue and world: everything before the first turn.
Game setUp(Rng& rng);

// The name line as stored: at most 10 bytes, never ending in a split UTF-8 character.
std::string cutName(std::string_view line);

extern const std::string_view instructions;

}  // namespace gloam
