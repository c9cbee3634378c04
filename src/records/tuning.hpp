#pragma once

// The game's tuning values, under the names the game has always given them. They never change;
// the HP gain that the difficulty sets lives in the game (Game::increasehprate).
namespace gloam {

inline constexpr int fistbasedmg = 8;            // a blow with no weapon, or a gun with no rounds
inline constexpr int weightsattackrategain = 1;  // attack gained by lifting the Weights
inline constexpr int kStartingHpRate = 3;        // increasehprate before the difficulty lowers it

// The rates of rest and of the gauges; every one is 0, so an hour of rest moves nothing by itself.
inline constexpr int stomachgainrate = 0;
inline constexpr int stomachloserate = 0;
inline constexpr int gloamygainrate = 0;
inline constexpr int gloamyloserate = 0;
inline constexpr int hpgainrate = 0;
inline constexpr int hploserate = 0;
inline constexpr int sleepgainrate = 0;
inline constexpr int sleeploserate = 0;

}  // namespace gloam
