#pragma once

#include "records/records.hpp"
#include "records/tuning.hpp"

namespace gloam {

// What an hour of rest is worth; the game's own rates are all 0.
struct RestRates {
  int sleepGain = sleepgainrate;  // Awake for each of the first 8 hours
  int sleepLoss = sleeploserate;  // Awake lost for each hour past 8
  int hpGain = hpgainrate;
  int stomachLoss = stomachloserate;
};

// Command 6: asks for 0 to 12 hours and trades them for Awake and HP at the cost of Stomach; the
// Pillow or the Grounding sheet adds to Awake after any real rest.
void rest(Player& player, const RestRates& rates = {});

}  // namespace gloam
