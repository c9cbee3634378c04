/*
 * Carries out command 6. readHours asks until it has 0 to 12 hours, and rest turns those hours
 * into gauge changes from per-hour rates, each summed with saturation.
 */
#include "actions/rest.hpp"

#include <cstddef>
#include <ostream>
#include <string_view>

#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "records/arith.hpp"

namespace gloam {

namespace {

constexpr int kLongestRest = 12;
constexpr int kRestfulHours = 8;  // beyond this, sleep costs Awake instead
constexpr std::string_view kRested = "\nYou are well rested.\n";

// A word counts as no rest at all; numbers outside 0 to 12 are asked for again.
int readHours() {
  for (;;) {
    Reply reply = readReply();
    // Any word ends the prompt as zero hours. Out-of-range numbers and other replies are read past
    // without repeating the question.
    if (reply.kind == Reply::Kind::Word) return 0;
    if (reply.kind == Reply::Kind::Number && reply.value >= 0 && reply.value <= kLongestRest) {
      return reply.value;
    }
  }
}

// A rate summed over the hours, kept within 32 bits.
int perHours(int rate, int hours) {
  int total = 0;
  for (int hour = 0; hour < hours; ++hour) total = saturatingAdd(total, rate);
  return total;
}

int sleepBonus(const Player& player) {
  // The Pillow is checked first, so owning both gives 10, not 15.
  if (player.slot(ItemId::Pillow).owned) return 10;
  if (player.slot(ItemId::GroundingSheet).owned) return 15;
  return 0;
}

}  // namespace

void rest(Player& player, const RestRates& rates) {
  out() << "\nHow many hours will you rest here? Max 12.\n";
  const int hours = readHours();
  if (hours == 0) {
    out() << kRested;
    playCue(Cue::Resting);
    return;
  }
  // For up to 8 hours, each hour adds sleepGain. Past 8, only the extra hours cost sleepLoss and
  // nothing is gained: 10 hours takes 2 * sleepLoss.
  if (hours <= kRestfulHours) {
    player.setAwake(saturatingAdd(player.awake, perHours(rates.sleepGain, hours)));
  } else {
    player.setAwake(saturatingSub(player.awake, perHours(rates.sleepLoss, hours - kRestfulHours)));
  }
  player.setHp(saturatingAdd(player.hp, perHours(rates.hpGain, hours)));
  player.setStomach(saturatingSub(player.stomach, perHours(rates.stomachLoss, hours)));
  if (hours > kRestfulHours) out() << kRested;
  player.setAwake(saturatingAdd(player.awake, sleepBonus(player)));
  playCue(Cue::Resting);
}

}  // namespace gloam
