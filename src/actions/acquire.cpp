#include "actions/inventory.hpp"
#include "platform/cues.hpp"
#include "records/arith.hpp"

namespace gloam {

int defenceBonusOnFind(int id) {
  switch (itemIdOf(id)) {
    case ItemId::Hat:
      return 1;
    case ItemId::Boots:
      return 2;
    case ItemId::Sunglasses:
      return 1;
    case ItemId::Shield:
      return 5;
    case ItemId::Helmet:
      return 5;
    case ItemId::Vest:
      return 8;
    default:
      return 0;
  }
}

void acquireEffect(Player& player, Item item) {
  playCue(Cue::PickUp);
  if (item.id < 0 || item.id >= kItemCount) return;
  if (!player.slot(item.id).owned) {
    player.defense = saturatingAdd(player.defense, defenceBonusOnFind(item.id));
  }
}

}  // namespace gloam
