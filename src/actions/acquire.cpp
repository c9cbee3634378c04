/*
 * The pick-up cue always plays. Defence rises by the kind's find bonus only for an in-range item
 * the player does not yet own.
 */
#include "actions/inventory.hpp"
#include "platform/cues.hpp"
#include "records/arith.hpp"
#include "records/item_kinds.hpp"

namespace gloam {

void acquireEffect(Player& player, Item item) {
  playCue(Cue::PickUp);
  if (item.id < 0 || item.id >= kItemCount) return;
  if (!player.slot(item.id).owned) {
    player.defense = saturatingAdd(player.defense, kindOf(item.id).wear.onFind);
  }
}

}  // namespace gloam
