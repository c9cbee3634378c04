#pragma once

// Watching a recording: the recorded game shown at a person's pace. The text runs up to each
// prompt, the watch holds a while, then the recorded answer appears where the player typed it,
// as a terminal echoes it, and the game goes on.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "records/result.hpp"

namespace gloam {

// How fast a recording is watched: a factor on the pauses, from kSlowestWatch to kFastestWatch.
struct Watch {
  double speed = 1.0;
  bool operator==(const Watch&) const = default;
};

inline constexpr double kSlowestWatch = 0.25;
inline constexpr double kFastestWatch = 16.0;

// The pause before an answer at speed 1. New text (a status block, the outcome of a blow, a
// menu) takes about a second to take in. A key that follows the one before it with no new line
// shown is the next key of the same menu (an item's number, then 1 to equip it), which a
// player types in one go: a shorter pause keeps the pair together.
inline constexpr std::chrono::milliseconds kAnswerPause{1000};
inline constexpr std::chrono::milliseconds kNextKeyPause{400};

// The pause before an answer at `speed`, `newLine` telling whether a line break was shown
// since the answer before it.
std::chrono::milliseconds pauseBefore(bool newLine, double speed);

// A speed as typed: decimal digits with at most one point ("2", "0.5", ".5", "16.0"), from
// kSlowestWatch to kFastestWatch. Nothing else: no sign, exponent, space or other number form.
Result<double> parseSpeed(std::string_view text);

using SeededGame = std::function<int(std::uint64_t)>;

// `seededGame` played as a watch of the recording that supplies its answers: each answer is
// shown after its pause (through the Sleeper seam), the game is shown on the console current
// now and its cues sound on the player current now (silent when muted), and no keyboard is
// read.
SeededGame watched(Watch watch, SeededGame seededGame);

}  // namespace gloam
