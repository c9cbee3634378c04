/*
 * Holds the tuning numbers as variables. restoreTuning sets increasehprate back to
 * kStartingHpRate, 3, and leaves every other value as it is.
 */
#include "records/tuning.hpp"

namespace gloam {

int fistbasedmg = 8;
int weightsattackrategain = 1;
int increasehprate = kStartingHpRate;
int stomachgainrate = 0;
int stomachloserate = 0;
int gloamygainrate = 0;
int gloamyloserate = 0;
int hpgainrate = 0;
int hploserate = 0;
int sleepgainrate = 0;
int sleeploserate = 0;

void restoreTuning() {
  increasehprate = kStartingHpRate;
}

}  // namespace gloam
