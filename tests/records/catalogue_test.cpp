#include <gtest/gtest.h>

#include <string>

#include "records/records.hpp"

namespace gloam {
namespace {

struct Row {
  ItemId id;
  const char* name;
  const char* description;
  int quantity;
};

// The whole catalogue, as the inventory and the world rely on it.
const Row kRows[] = {
    {ItemId::Nothing, "NOTHING", "NONE", 0},
    {ItemId::Fists, "Fists", "Marquis de Fallowmere is OK with Zudezir", 2},
    {ItemId::BrassKnuckles, "Brass Knuckles", "Borrowed from Zandrel", 1},
    {ItemId::RolledJoint, "Rolled Joint", "Borrowed from BrindleFen", 1},
    {ItemId::BurntPidzer, "Burnt Pidzer", "Left by wibbet", 1},
    {ItemId::ChickenTenders, "Crispy Chicken Tenders", "A NEET and delicious snack", 1},
    {ItemId::Bowl, "Bowl", "Should you smoke it, or is it kitchenware...", 1},
    {ItemId::Knife, "Knife", "Stabbing weapon", 1},
    {ItemId::Hat, "Hat", "Covers the bald, Revezi the parrot's favorite activity", 1},
    {ItemId::Boots, "Boots", "borrowed from krinkl3's house,", 2},
    {ItemId::Silencer, "Silencer", "borrowed from Zan or associated glowie", 1},
    {ItemId::SnubNose, ".357 Snub nose", "Powerful shooting weapon", 1},
    {ItemId::SnubNoseBullets, ".357 bullets", "Rust wholesale", 6},
    {ItemId::PipeBomb, "Pipe bomb", "Glows then explodes", 1},
    {ItemId::Map, "Map", "Guides the way", 1},
    {ItemId::Computer, "Computer", "Chat, increase joy, watch movies", 1},
    {ItemId::Dvd, "DVD", "Ancient film technology, but very enjoyable", 1},
    {ItemId::Marker, "Dry erase marker", "To protect against knives", 1},
    {ItemId::Gloambot, "Gloambot", "Accursed devil technology,", 1},
    {ItemId::Plane, "qwz07's plane", "Can take you where you need to go, maybe", 1},
    {ItemId::Pillow, "Pillow", "Very comfy, good night's sleep", 1},
    {ItemId::GroundingSheet, "Grounding sheet", "Supposedly helps sleep", 1},
    {ItemId::Sunglasses, "Sunglasses", "Ray-ban OR eBay", 1},
    {ItemId::Cigarettes, "Cigarettes", "Smoke 'em if you got 'em", 1},
    {ItemId::M1903, "M1903", "Sniper rifle", 1},
    {ItemId::M1903Ammo, "M1903 ammo", "Bullets for M1903", 5},
    {ItemId::Killdozer, "Killdozer", "Reign vengeance", 1},
    {ItemId::Sandals, "Winged Sandals of Hermes", "", 2},
    {ItemId::Gloamcoin, "Gloamcoin", "stash of joy", 80000},
    {ItemId::Cash, "Cash", "Exchange for bitcoin or Costco pizza", 30},
    {ItemId::Weights, "Weights", "Get ripped", 1},
    {ItemId::CostcoCard, "Costco Card", "Buy in bulk for cash efficiency", 1},
    {ItemId::Machete, "Jason's Machete", "Reliable", 1},
    {ItemId::License, "PI's License", "Boon or bane?", 1},
    {ItemId::Condom, "Condom", "Protects against STDs and related enemies", 1},
    {ItemId::Shield, "Shield", "Protects true Templars", 1},
    {ItemId::Helmet, "Helmet", "Protects noggin from brainslugs", 1},
    {ItemId::Vest, "Vest", "Bulletproof", 1},
    {ItemId::Torch, "Torch", "Lights the way", 1},
};

TEST(Catalogue, EveryRowAsListed) {
  static_assert(sizeof kRows / sizeof kRows[0] == kItemCount);
  for (const Row& row : kRows) {
    SCOPED_TRACE(idOf(row.id));
    Item item = Item::createItem(row.id);
    EXPECT_EQ(item.id, idOf(row.id));
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(item.description, row.description);
    EXPECT_EQ(item.quantity, row.quantity);
    EXPECT_EQ(item.owned, row.id == ItemId::Fists);
  }
}

TEST(Catalogue, IdsOutsideTheTableGiveTheEmptyItem) {
  for (int id : {-1, 39, 1000}) {
    Item item = Item::createItem(id);
    EXPECT_EQ(item.id, idOf(ItemId::Nothing));
    EXPECT_EQ(item.name, "NOTHING");
  }
}

TEST(Catalogue, EachCallBuildsAnIndependentRecord) {
  Item first = Item::createItem(ItemId::Cash);
  Item second = Item::createItem(ItemId::Cash);
  first.quantity = 1;
  first.name = "changed";
  EXPECT_EQ(second.quantity, 30);
  EXPECT_EQ(Item::createItem(ItemId::Cash).name, "Cash");
}

TEST(Item, FullConstructorTakesTheFlagBeforeTheNumbers) {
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
    Item slot("x", "", c.start > 0, c.start, 3);
    addToSlot(slot, c.added);
    EXPECT_EQ(slot.quantity, c.quantity);
    EXPECT_EQ(slot.owned, c.owned);
  }
  Item slot("x", "", true, 1, 3);
  useUpOne(slot);
  EXPECT_EQ(slot.quantity, 0);
  EXPECT_FALSE(slot.owned);
}

}  // namespace
}  // namespace gloam
