#include <gtest/gtest.h>

#include <string>

#include "records/records.hpp"

namespace gloam {
namespace {

struct Row {
  int id;
  const char* name;
  const char* description;
  int quantity;
};

// The whole catalogue, as the inventory and the world rely on it.
const Row kRows[] = {
    {0, "NOTHING", "NONE", 0},
    {1, "Fists", "Marquis de Fallowmere is OK with Zudezir", 2},
    {2, "Brass Knuckles", "Borrowed from Zandrel", 1},
    {3, "Rolled Joint", "Borrowed from BrindleFen", 1},
    {4, "Burnt Pidzer", "Left by wibbet", 1},
    {5, "Crispy Chicken Tenders", "A NEET and delicious snack", 1},
    {6, "Bowl", "Should you smoke it, or is it kitchenware...", 1},
    {7, "Knife", "Stabbing weapon", 1},
    {8, "Hat", "Covers the bald, Revezi the parrot's favorite activity", 1},
    {9, "Boots", "borrowed from krinkl3's house,", 2},
    {10, "Silencer", "borrowed from Zan or associated glowie", 1},
    {11, ".357 Snub nose", "Powerful shooting weapon", 1},
    {12, ".357 bullets", "Rust wholesale", 6},
    {13, "Pipe bomb", "Glows then explodes", 1},
    {14, "Map", "Guides the way", 1},
    {15, "Computer", "Chat, increase joy, watch movies", 1},
    {16, "DVD", "Ancient film technology, but very enjoyable", 1},
    {17, "Dry erase marker", "To protect against knives", 1},
    {18, "Gloambot", "Accursed devil technology,", 1},
    {19, "qwz07's plane", "Can take you where you need to go, maybe", 1},
    {20, "Pillow", "Very comfy, good night's sleep", 1},
    {21, "Grounding sheet", "Supposedly helps sleep", 1},
    {22, "Sunglasses", "Ray-ban OR eBay", 1},
    {23, "Cigarettes", "Smoke 'em if you got 'em", 1},
    {24, "M1903", "Sniper rifle", 1},
    {25, "M1903 ammo", "Bullets for M1903", 5},
    {26, "Killdozer", "Reign vengeance", 1},
    {27, "Winged Sandals of Hermes", "", 2},
    {28, "Gloamcoin", "stash of joy", 80000},
    {29, "Cash", "Exchange for bitcoin or Costco pizza", 30},
    {30, "Weights", "Get ripped", 1},
    {31, "Costco Card", "Buy in bulk for cash efficiency", 1},
    {32, "Jason's Machete", "Reliable", 1},
    {33, "PI's License", "Boon or bane?", 1},
    {34, "Condom", "Protects against STDs and related enemies", 1},
    {35, "Shield", "Protects true Templars", 1},
    {36, "Helmet", "Protects noggin from brainslugs", 1},
    {37, "Vest", "Bulletproof", 1},
    {38, "Torch", "Lights the way", 1},
};

TEST(Catalogue, EveryRowAsListed) {
  static_assert(sizeof kRows / sizeof kRows[0] == kItemCount);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.id);
    Item item = Item::createItem(row.id);
    EXPECT_EQ(item.id, row.id);
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(item.description, row.description);
    EXPECT_EQ(item.quantity, row.quantity);
    EXPECT_EQ(item.owned, row.id == 1);
  }
}

TEST(Catalogue, IdsOutsideTheTableGiveTheEmptyItem) {
  for (int id : {-1, 39, 1000}) {
    Item item = Item::createItem(id);
    EXPECT_EQ(item.id, 0);
    EXPECT_EQ(item.name, "NOTHING");
  }
}

TEST(Catalogue, EachCallBuildsAnIndependentRecord) {
  Item first = Item::createItem(29);
  Item second = Item::createItem(29);
  first.quantity = 1;
  first.name = "changed";
  EXPECT_EQ(second.quantity, 30);
  EXPECT_EQ(Item::createItem(29).name, "Cash");
}

TEST(Item, FullConstructorTakesTheFlagBeforeTheNumbers) {
  Item item("Cash", "money", true, 7, 29);
  EXPECT_TRUE(item.owned);
  EXPECT_EQ(item.quantity, 7);
  EXPECT_EQ(item.id, 29);
  Item empty;
  EXPECT_EQ(empty.name, "");
  EXPECT_EQ(empty.quantity, 0);
  EXPECT_FALSE(empty.owned);
  EXPECT_EQ(empty.id, 0);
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
