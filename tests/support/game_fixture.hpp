#pragma once

// A small hand-made game, for driving the turn loop and the snapshot directly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/game.hpp"

namespace gloam::testing {

inline Game smallGame(int n = 25) {
  Player player("Ann", 90, 90, 90, 90, 100, 25, 15);
  std::vector<Level> levels(static_cast<std::size_t>(n) + 1);
  levels[static_cast<std::size_t>(n)].enemies.push_back({"drevane", 200, 50, 25});
  return Game{.levelCount = n,
              .difficulty = 0,
              .player = player,
              .levels = levels,
              .lookArounds = std::vector<std::string>(static_cast<std::size_t>(n) + 1),
              .savedPlayer = Player("Gloamer", 100, 85, 85, 85, 100, 25, 15),
              .savedLevels = levels};
}

// Checks that the fragments appear in the text in this order, each after the previous one.
inline ::testing::AssertionResult inOrder(const std::string& text,
                                          const std::vector<std::string>& fragments) {
  std::size_t from = 0;
  for (const std::string& f : fragments) {
    std::size_t at = text.find(f, from);
    if (at == std::string::npos) {
      return ::testing::AssertionFailure()
             << "missing (in order) \"" << f << "\" after offset " << from << " in:\n"
             << text;
    }
    from = at + f.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace gloam::testing
