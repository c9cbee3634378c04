#pragma once

namespace gloam {

// The rules of the game: what turns a seed into a world and answers into outcomes. Raise it
// whenever the same seed and answers would give other output; a recording keeps the number it
// was made under, and one made under other rules is refused rather than replayed into another
// game. The stored transcripts are tied to it: tests/transcripts/rules.digest holds their digest
// under this number, and a test fails when they change while it stays.
inline constexpr int kRules = 1;

}  // namespace gloam
