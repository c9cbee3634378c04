#include <array>
#include <utility>

#include "records/arith.hpp"
#include "records/records.hpp"

namespace gloam {

Item::Item(std::string name, std::string description, bool owned, int quantity, int id)
    : name(std::move(name)),
      description(std::move(description)),
      quantity(quantity),
      owned(owned),
      id(id) {}

namespace {

struct CatalogueRow {
  const char* name;
  const char* description;
  int quantity;
};

// Row k is catalogue item k (ItemId order); only the Fists start owned.
constexpr std::array<CatalogueRow, kItemCount> kCatalogue{{
    {"NOTHING", "NONE", 0},
    {"Fists", "Marquis de Fallowmere is OK with Zudezir", 2},
    {"Brass Knuckles", "Borrowed from Zandrel", 1},
    {"Rolled Joint", "Borrowed from BrindleFen", 1},
    {"Burnt Pidzer", "Left by wibbet", 1},
    {"Crispy Chicken Tenders", "A NEET and delicious snack", 1},
    {"Bowl", "Should you smoke it, or is it kitchenware...", 1},
    {"Knife", "Stabbing weapon", 1},
    {"Hat", "Covers the bald, Revezi the parrot's favorite activity", 1},
    {"Boots", "borrowed from krinkl3's house,", 2},
    {"Silencer", "borrowed from Zan or associated glowie", 1},
    {".357 Snub nose", "Powerful shooting weapon", 1},
    {".357 bullets", "Rust wholesale", 6},
    {"Pipe bomb", "Glows then explodes", 1},
    {"Map", "Guides the way", 1},
    {"Computer", "Chat, increase joy, watch movies", 1},
    {"DVD", "Ancient film technology, but very enjoyable", 1},
    {"Dry erase marker", "To protect against knives", 1},
    {"Gloambot", "Accursed devil technology,", 1},
    {"qwz07's plane", "Can take you where you need to go, maybe", 1},
    {"Pillow", "Very comfy, good night's sleep", 1},
    {"Grounding sheet", "Supposedly helps sleep", 1},
    {"Sunglasses", "Ray-ban OR eBay", 1},
    {"Cigarettes", "Smoke 'em if you got 'em", 1},
    {"M1903", "Sniper rifle", 1},
    {"M1903 ammo", "Bullets for M1903", 5},
    {"Killdozer", "Reign vengeance", 1},
    {"Winged Sandals of Hermes", "", 2},
    {"Gloamcoin", "stash of joy", 80000},
    {"Cash", "Exchange for bitcoin or Costco pizza", 30},
    {"Weights", "Get ripped", 1},
    {"Costco Card", "Buy in bulk for cash efficiency", 1},
    {"Jason's Machete", "Reliable", 1},
    {"PI's License", "Boon or bane?", 1},
    {"Condom", "Protects against STDs and related enemies", 1},
    {"Shield", "Protects true Templars", 1},
    {"Helmet", "Protects noggin from brainslugs", 1},
    {"Vest", "Bulletproof", 1},
    {"Torch", "Lights the way", 1},
}};

}  // namespace

Item Item::createItem(int id) {
  if (id < 0 || id >= kItemCount) id = 0;
  const CatalogueRow& row = kCatalogue[static_cast<std::size_t>(id)];
  return Item(row.name, row.description, id == idOf(ItemId::Fists), row.quantity, id);
}

void emptySlot(Item& slot) {
  slot.quantity = 0;
  slot.owned = false;
}

void useUpOne(Item& slot) {
  addToSlot(slot, -1);
}

void addToSlot(Item& slot, int quantity) {
  int sum = saturatingAdd(slot.quantity, quantity);
  if (sum > 0) {
    slot.quantity = sum;
    slot.owned = true;
  } else {
    emptySlot(slot);
  }
}

}  // namespace gloam
