#include "actions/inventory.hpp"
#include "platform/cues.hpp"
#include "records/arith.hpp"

namespace gloam {

int defenceBonusOnFind(int id) {
  switch (id) {
    case 8:
      return 1;  // Hat
    case 9:
      return 2;  // Boots
    case 22:
      return 1;  // Sunglasses
    case 35:
      return 5;  // Shield
    case 36:
      return 5;  // Helmet
    case 37:
      return 8;  // Vest
    default:
      return 0;
  }
}

void acquireEffect(Player& player, Item item) {
  playCue("data/14.wav");
  if (item.id < 0 || item.id >= kItemCount) return;
  if (!player.slot(item.id).owned) {
    player.defense = saturatingAdd(player.defense, defenceBonusOnFind(item.id));
  }
}

}  // namespace gloam
