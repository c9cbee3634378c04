#pragma once

#include <array>
#include <string_view>

namespace gloam {

// How the player comes in and where: a greeting joins one of each.
extern const std::array<std::string_view, 27> greetingEntries;
extern const std::array<std::string_view, 52> greetingPlaces;

// Announces an arrival with a fresh entry phrase and place; it has no tie to the level.
void roomGreet();

}  // namespace gloam
