/*
 * Checks the item catalogue against the item kinds: each item built from an index matches its
 * kind, weapons and their ammunition keep consistent damage and valid cues, wearables take back on
 * trash at least what they gave on find, and each use rule fits its kind. It also pins how
 * out-of-range ids, the constructors and the slot bookkeeping helpers behave. The helpers isCue
 * and everyItem feed every table test, so every index below kItemCount passes through all of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cue_table.hpp"
#include "records/item_kinds.hpp"
#include "records/records.hpp"
#include "records/tuning.hpp"

namespace gloam {
namespace {

// A cue counts as valid only when its numeric value indexes into kCueFiles.
bool isCue(Cue cue) {
  return static_cast<std::size_t>(cue) < kCueFiles.size();
}

// Builds the ids for indexes 0 up to kItemCount minus one, so each loop below visits every
// catalogue row once, Nothing and Fists included.
std::vector<ItemId> everyItem() {
  std::vector<ItemId> ids;
  for (int k = 0; k < kItemCount; ++k) ids.push_back(itemIdOf(k));
  return ids;
}

TEST(Catalogue, EveryRowIsTheItemOfItsIndex) {
  for (ItemId id : everyItem()) {
    SCOPED_TRACE(idOf(id));
    const Item item = Item::createItem(id);
    EXPECT_EQ(item.id, idOf(id));
    EXPECT_EQ(item.name, kindOf(id).name);
    EXPECT_EQ(item.description, kindOf(id).description);
    EXPECT_EQ(item.quantity, kindOf(id).quantity);
    EXPECT_EQ(item.owned, id == ItemId::Fists) << "only the Fists start owned";
    // Nothing is exempt from the name and quantity rules that follow.
    if (id == ItemId::Nothing) continue;
    EXPECT_FALSE(item.name.empty());
    EXPECT_GT(item.quantity, 0) << "a find holds at least one";
  }
}

TEST(ItemKinds, EveryWeaponStrikesAndEveryGunSpendsAnotherItem) {
  for (ItemId id : everyItem()) {
    SCOPED_TRACE(idOf(id));
    const Weapon& weapon = kindOf(id).weapon;
    EXPECT_GT(weapon.damage, 0);
    // Ammunition is required below to have exactly fistbasedmg damage, so this floor and that rule
    // meet at the same value.
    EXPECT_GE(weapon.damage, fistbasedmg) << "no weapon strikes weaker than fists";
    EXPECT_TRUE(isCue(weapon.flourish));
    EXPECT_TRUE(isCue(weapon.firing));
    // Only items naming an ammunition go on; the round must be a different item, with an index
    // above 0 and below kItemCount, found in a positive quantity.
    if (weapon.ammunition == ItemId::Nothing) continue;
    EXPECT_NE(weapon.ammunition, id);
    EXPECT_GT(idOf(weapon.ammunition), 0);
    EXPECT_LT(idOf(weapon.ammunition), kItemCount);
    EXPECT_GT(kindOf(weapon.ammunition).quantity, 0);
    EXPECT_EQ(kindOf(weapon.ammunition).weapon.damage, fistbasedmg) << "rounds are no weapon";
  }
}

TEST(ItemKinds, WearablesTakeBackAtLeastWhatTheyGave) {
  int wearables = 0;
  for (ItemId id : everyItem()) {
    SCOPED_TRACE(idOf(id));
    const Wear& wear = kindOf(id).wear;
    EXPECT_GE(wear.onFind, 0);
    EXPECT_GE(wear.onTrash, wear.onFind);
    // Both values are positive or both zero: with onFind 5, an onTrash of 5 or more passes and 4
    // fails.
    EXPECT_EQ(wear.onFind == 0, wear.onTrash == 0);
    if (wear.onFind > 0) ++wearables;
  }
  EXPECT_GT(wearables, 0);
}

TEST(ItemKinds, EveryUseSaysWhatItDoes) {
  for (ItemId id : everyItem()) {
    SCOPED_TRACE(idOf(id));
    const UseRule& use = kindOf(id).use;
    EXPECT_TRUE(!use.cue || isCue(*use.cue));
    switch (use.kind) {
      case UseKind::None:
        EXPECT_EQ(id, ItemId::Nothing) << "every item does something when used";
        break;
      case UseKind::Flavour:
        EXPECT_FALSE(use.message.empty());
        EXPECT_TRUE(use.changes.empty()) << "a flavour changes nothing";
        break;
      case UseKind::Consumable:
        EXPECT_FALSE(use.message.empty());
        EXPECT_FALSE(use.changes.empty());
        EXPECT_FALSE(use.cueAfter);
        EXPECT_NE(use.needs, id);
        // A consumable either needs no other item and has an empty without, or needs one and has a
        // non-empty without.
        EXPECT_EQ(use.needs == ItemId::Nothing, use.without.empty());
        for (const Change& change : use.changes) {
          EXPECT_NE(change.stat.field, nullptr);
          EXPECT_NE(change.amount, 0);
        }
        break;
      case UseKind::Special:
        EXPECT_TRUE(use.message.empty()) << "a use of its own says its own lines";
        break;
    }
  }
}

TEST(Catalogue, IdsOutsideTheTableGiveTheEmptyItem) {
  // Each of these ids lies outside the table and falls back to the Nothing row.
  for (int id : {-1, 39, 1000}) {
    Item item = Item::createItem(id);
    EXPECT_EQ(item.id, idOf(ItemId::Nothing));
    EXPECT_EQ(item.name, "NOTHING");
  }
}

TEST(Item, FullConstructorTakesTheFlagBeforeTheNumbers) {
  // Argument order is name, description, owned flag, quantity, id.
  Item item("Cash", "money", true, 7, idOf(ItemId::Cash));
  EXPECT_TRUE(item.owned);
  EXPECT_EQ(item.quantity, 7);
  EXPECT_EQ(item.id, idOf(ItemId::Cash));
  Item empty;
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.quantity, 0);
  EXPECT_FALSE(empty.owned);
  EXPECT_EQ(empty.id, idOf(ItemId::Nothing));
}

TEST(SlotBookkeeping, UnitsAndSums) {
  struct Case {
    int start;
    int added;
    int quantity;
    bool owned;
  };
  // Each row is start, amount added, expected quantity and owned flag: 5 - 9 stops at 0, reaching
  // 0 clears owned, and a sum past the int maximum stops at 2147483647 instead of wrapping.
  const Case cases[] = {
      {2, -1, 1, true},
      {1, -1, 0, false},
      {0, -1, 0, false},
      {0, 1, 1, true},
      {30, 30, 60, true},
      {5, -9, 0, false},
      {2147483000, 5500000, 2147483647, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    // The slot starts owned exactly when its start quantity is positive.
    Item slot("x", "", c.start > 0, c.start, 3);
    addToSlot(slot, c.added);
    EXPECT_EQ(slot.quantity, c.quantity);
    EXPECT_EQ(slot.owned, c.owned);
  }
  Item slot("x", "", true, 1, 3);
  // Taking one from a single unit empties the slot and clears ownership, as adding -1 does.
  useUpOne(slot);
  EXPECT_EQ(slot.quantity, 0);
  EXPECT_FALSE(slot.owned);
}

}  // namespace
}  // namespace gloam
