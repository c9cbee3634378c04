#pragma once

// The game's tuning values. increasehprate follows the difficulty; the rest keep their values.
namespace gloam {

inline constexpr int kStartingHpRate = 3;

extern int fistbasedmg;
extern int weightsattackrategain;
extern int increasehprate;
extern int stomachgainrate;
extern int stomachloserate;
extern int gloamygainrate;
extern int gloamyloserate;
extern int hpgainrate;
extern int hploserate;
extern int sleepgainrate;
extern int sleeploserate;

// Puts back every value a game may have changed, so no game inherits another's set-up.
void restoreTuning();

}  // namespace gloam
