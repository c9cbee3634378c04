#pragma once

// The game's prompts as the player sees them, shared by the tests that read whole dialogues.

#include <string>

namespace gloam::testing {

inline const std::string kStart = "You have entered the game.\nEnter your name: ";
inline const std::string kLevelsPrompt = "Enter the number of levels, from between 25 to 150. ";
inline const std::string kDifficultyPrompt =
    "\nEnter difficulty. 0=normal, 1=hard, 2=harder, 3=hardest. ";
inline const std::string kOpening =
    "You awake in drevane's labyrinth. There are paths to your North, South, and West.\nWhat "
    "would you like to do?\n1 = Go forward.   2 = Go whence you came.\n";
inline const std::string kMenu =
    "1 = Go Forward | 2 = Use Equipped Item | 3 = Inventory | 4 = Look Around | 5 = Fight | 6 = "
    "Rest | 7 = Save | 8 = Load | Lvl: ";

inline std::string greeting(const std::string& name) {
  return "\nGreetings, " + name + ", are you ready to begin your quest? (Y/N) | (help = I): ";
}

}  // namespace gloam::testing
