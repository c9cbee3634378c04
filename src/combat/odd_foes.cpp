/*
 * Runs the rounds for the two enemies that never strike back: plimsy, whose moves only print a
 * line unless the player kills or escapes, and the Merchant, who cannot be escaped and, on a
 * losing draw, empties the player's gloamcoin or cash. Both share blowKills for the player's
 * attack, which skips the ordinary round's miss draw, ammunition and cues.
 */
#include <array>
#include <ostream>
#include <string_view>

#include "combat/encounter.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "records/records.hpp"

namespace gloam {

namespace {

// By role: plimsy's attack, the player's block, the player's act, plimsy's act.
constexpr std::array<std::string_view, 4> kImmuneLines{
    "plimsy tries to hump your leg, but you are wrapped up tight. 0 damage.",
    "You block plimsy's sweaty grope with your latex-clad crotch and take 0 damage.",
    "You flick plimsy right in the nipple. It does 0 damage.",
    "plimsy sneezes something gross all over you. Safe sex wins again: 0 damage.",
};

// One of these is shown when the Merchant's move fails; the four lines are chosen by clockPick(4),
// not by the encounter's generator.
constexpr std::array<std::string_view, 4> kDodgeLines{
    "You dodge the Merchant's schemes and machinations.",
    "You block the Merchant's usury.",
    "You outwit the Merchant's tricks.",
    "You ignore the Merchant's persuasion.",
};

// Neither special enemy strikes back: no miss, no ammunition, no weapon cue, no reward.
bool blowKills(Encounter& e) {
  strike(e);
  if (e.foe.hp > 0) return false;
  removeFoe(e);
  return true;
}

void merchantMoves(Encounter& e) {
  // Draws 201 to 1000 (800 of 1001) are a dodge; draws 0 to 200 lead to a theft.
  if (e.rng.uniform(0, 1000) > 200) {
    out() << "\n" << kDodgeLines[static_cast<std::size_t>(clockPick(4))] << "\n";
    return;
  }
  if (clockPick(2) == 1) {
    out() << "\nThe Merchant extracts all your gloamcoin.\n";
    emptySlot(e.player.slot(ItemId::Gloamcoin));
  } else {
    out() << "\nThe Merchant extracts all your cash.\n";
    emptySlot(e.player.slot(ItemId::Cash));
  }
}

}  // namespace

void immuneRounds(Encounter& e) {
  out() << "\nBy practicing safe sex, you are immune to plimsy's attacks.\n";
  while (e.foe.hp > 0 && !e.player.dead) {
    showRound(e, false);
    switch (readFightChoice()) {
      case FightChoice::Attack:
        // A kill returns at once; otherwise plimsy does nothing in return.
        if (blowKills(e)) return;
        break;
      case FightChoice::Block:
        out() << "\n" << kImmuneLines[static_cast<std::size_t>(clockPick(4))] << "\n";
        break;
      case FightChoice::Retreat:
        out() << "\nYou successfully escape from the encounter with plimsy.\n";
        return;
    }
  }
}

void merchantRounds(Encounter& e) {
  while (e.foe.hp > 0 && !e.player.dead) {
    showRound(e, false);
    switch (readFightChoice()) {
      case FightChoice::Attack:
        if (blowKills(e)) return;
        merchantMoves(e);
        break;
      case FightChoice::Block:
        merchantMoves(e);
        break;
      case FightChoice::Retreat:
        // Retreat leaves the loop running, so the Merchant's encounter ends only in a kill or the
        // player's death.
        out() << "\nYou are unable to escape from the encounter with the " << e.foe.name << "\n";
        break;
    }
  }
}

}  // namespace gloam
