/*
 * Tests openInventory on scripted input, where each pair is a listing number followed by an
 * action: 1 to equip, 2 to trash. The tests check the exact listing text and that equipping stores
 * a copy of the slot. They check that trashing clears the stack and takes back a wearable's
 * defence, and that the Fists cannot be trashed. They also check that bad pairs are dropped
 * without output until a valid pair arrives.
 */
#include "actions/inventory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/doubles.hpp"

namespace gloam {
namespace {

// Every listing ends with this prompt, and each pair read after it prints one space, which is why
// the expected texts end in spaces.
constexpr const char* kPrompt = "\nEnter an item number and then 1 to equip or 2 to trash it.\n";

// Defence starts at 15, the base that every trash expectation subtracts from.
Player newPlayer() {
  return Player("Tester", 100, 50, 50, 50, 100, 25, 15);
}

void give(Player& player, ItemId id, int quantity) {
  addToSlot(player.slot(id), quantity);
}

TEST(Inventory, NewPlayerSeesTheFistsAloneAndCanEquipThem) {
  testing::Harness h("1 1");
  Player player = newPlayer();
  openInventory(player);
  EXPECT_EQ(h.text(), std::string("CURRENT INVENTORY: | #1 Fists: Marquis de Fallowmere is OK with "
                                  "Zudezir Qty: 2 ") +
                          kPrompt + " ");
  EXPECT_TRUE(h.cues.events.empty());
  EXPECT_EQ(player.equipped.id, idOf(ItemId::Fists));
  EXPECT_EQ(player.equipped.quantity, 2);
  h.clearText();
  player.displayStatus();
  EXPECT_NE(h.text().find("Equipped: Fists\n"), std::string::npos);
}

TEST(Inventory, ListsOwnedSlotsInSlotOrderWithAnEmptyDescriptionAsIs) {
  testing::Harness h("1 1");
  Player player = newPlayer();
  // Listing numbers count owned slots in slot order, not ids: Tenders (id 5) becomes #2 and
  // Sandals (id 27) becomes #3.
  give(player, ItemId::Sandals, 2);  // no description
  give(player, ItemId::ChickenTenders, 1);
  openInventory(player);
  EXPECT_EQ(h.text(),
            std::string("CURRENT INVENTORY: | #1 Fists: Marquis de Fallowmere is OK with Zudezir "
                        "Qty: 2 | #2 Crispy Chicken Tenders: A NEET and delicious snack Qty: 1 "
                        "| #3 Winged Sandals of Hermes:  Qty: 2 ") +
                kPrompt + " ");
}

TEST(Inventory, EquipsACopyOfTheListedSlotAndChangesNothingElse) {
  // Fists are #1, Hat #2 and Weights #3, so 3 then 1 equips the Weights.
  testing::Harness h("3 1");
  Player player = newPlayer();
  give(player, ItemId::Hat, 1);
  give(player, ItemId::Weights, 1);
  Player before = player;
  openInventory(player);
  EXPECT_EQ(player.equipped.id, idOf(ItemId::Weights));
  EXPECT_EQ(player.equipped.name, "Weights");
  EXPECT_TRUE(player.equipped.owned);
  EXPECT_EQ(player.defense, before.defense);
  EXPECT_EQ(player.attack, before.attack);
  // Later changes to the slot do not reach the equipped copy.
  emptySlot(player.slot(ItemId::Weights));
  EXPECT_TRUE(player.equipped.owned);
  EXPECT_EQ(player.equipped.quantity, 1);
}

struct TrashCase {
  ItemId id;
  int quantity;
  int defenceLost;
};

// Names each parameter by its id in gtest's failure output.
void PrintTo(const TrashCase& c, std::ostream* os) {
  *os << "id " << idOf(c.id);
}

class InventoryTrash : public ::testing::TestWithParam<TrashCase> {};

TEST_P(InventoryTrash, ThrowsTheWholeStackAwayAndTakesItsDefenceBack) {
  const TrashCase& c = GetParam();
  // With one item given, it is listed #2 after the Fists, so 2 then 2 trashes it.
  testing::Harness h("2 2");
  Player player = newPlayer();
  give(player, c.id, c.quantity);
  player.equipped = player.slot(c.id);
  openInventory(player);
  EXPECT_EQ(player.slot(c.id).quantity, 0);
  EXPECT_FALSE(player.slot(c.id).owned);
  // The Vest case ends at 15 - 10 = 5. Cash and bullets leave defence at 15.
  EXPECT_EQ(player.defense, 15 - c.defenceLost);
  // A thrown-away item stays equipped.
  EXPECT_EQ(player.equipped.id, idOf(c.id));
  EXPECT_EQ(player.equipped.quantity, c.quantity);
  EXPECT_TRUE(h.text().ends_with(std::string(kPrompt) + " "));  // nothing printed
}

INSTANTIATE_TEST_SUITE_P(
    Items, InventoryTrash,
    ::testing::Values(TrashCase{ItemId::Hat, 1, 1}, TrashCase{ItemId::Boots, 2, 2},
                      TrashCase{ItemId::Sunglasses, 1, 1}, TrashCase{ItemId::Shield, 1, 5},
                      TrashCase{ItemId::Helmet, 1, 5}, TrashCase{ItemId::Vest, 1, 10},
                      TrashCase{ItemId::Cash, 30, 0}, TrashCase{ItemId::SnubNoseBullets, 6, 0}));

TEST(Inventory, AVestFoundAndThrownAwayCostsTwoDefence) {
  testing::Harness h("2 2");
  Player player = newPlayer();
  Item vest = Item::createItem(ItemId::Vest);
  // Finding adds the Vest's onFind, taking defence from 15 to 23, so onFind is 8. Trashing then
  // takes back 10, ending at 13.
  acquireEffect(player, vest);
  give(player, ItemId::Vest, vest.quantity);
  EXPECT_EQ(player.defense, 23);
  openInventory(player);
  EXPECT_EQ(player.defense, 13);
}

TEST(Inventory, RefusesToTrashTheFists) {
  testing::Harness h("1 2");
  Player player = newPlayer();
  give(player, ItemId::Vest, 1);
  openInventory(player);
  EXPECT_TRUE(h.text().ends_with(std::string(kPrompt) +
                                 " \nCannot trash default attack item. No cutting your own fists "
                                 "off, dumbass. How would that even work.\n"));
  EXPECT_TRUE(player.slot(ItemId::Fists).owned);
  EXPECT_EQ(player.slot(ItemId::Fists).quantity, 2);
  EXPECT_TRUE(player.slot(ItemId::Vest).owned);
  EXPECT_EQ(player.defense, 15);
  // The refusal ends the call without equipping anything, so equipped stays the default item of id
  // 0.
  EXPECT_EQ(player.equipped.id, idOf(ItemId::Nothing));
}

// Three items are listed (Fists, Hat, Boots); each input holds rejected pairs before "3 2".
struct RereadCase {
  // How many pairs openInventory reads, each printing one space, up to and including the accepted
  // 3 2.
  std::string input;
  std::size_t pairsRead;
};

void PrintTo(const RereadCase& c, std::ostream* os) {
  *os << "\"" << c.input << "\"";
}

class InventoryReread : public ::testing::TestWithParam<RereadCase> {};

TEST_P(InventoryReread, DropsInvalidPairsSilently) {
  const RereadCase& c = GetParam();
  testing::Harness h(c.input);
  Player player = newPlayer();
  give(player, ItemId::Hat, 1);
  give(player, ItemId::Boots, 2);
  openInventory(player);
  // Only the boots went; every read pair printed its separating space and nothing else.
  EXPECT_FALSE(player.slot(ItemId::Boots).owned);
  EXPECT_TRUE(player.slot(ItemId::Hat).owned);
  // The Boots were worth 2, so defence goes from 15 to 13 while the Hat's 1 stays.
  EXPECT_EQ(player.defense, 13);
  EXPECT_TRUE(h.text().ends_with(std::string(kPrompt) + std::string(c.pairsRead, ' ')));
  // The accepted pair must be the last thing read, leaving no input unconsumed.
  EXPECT_TRUE(h.in.eof() || h.in.peek() == std::char_traits<char>::eof());
}

// In "3 abc 4 3 2" the word is skipped, so 3 and 4 form a pair that fails on the action; then 3 2
// succeeds, making two pairs. In "x 3 y 2" both words are dropped and 3 2 is the one pair.
INSTANTIATE_TEST_SUITE_P(
    Pairs, InventoryReread,
    ::testing::Values(RereadCase{"3 2", 1},                // valid at once
                      RereadCase{"4 1 3 2", 2},            // past the last listing number
                      RereadCase{"0 2 -1 1 3 2", 3},       // below 1
                      RereadCase{"2 3 2 0 3 2", 3},        // action neither 1 nor 2
                      RereadCase{"99999999999 2 3 2", 2},  // number too large for 32 bits
                      RereadCase{"3 99999999999 3 2", 2},  // action too large for 32 bits
                      RereadCase{"x 3 y 2", 1},            // words are dropped, not pairs
                      RereadCase{"3 abc 4 3 2", 2}));      // a word between does not count

}  // namespace
}  // namespace gloam
