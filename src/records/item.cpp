/*
 * Holds the fixed table of item kinds, one row per item id, and builds inventory items from it.
 * kindOf and createItem clamp any id outside 0 to kItemCount-1 to row 0, the NOTHING row, so a bad
 * id never indexes past the table. Each row's use rule comes from small constexpr helpers that set
 * the rule's kind, cue, message, stat changes and use-up timing. The slot helpers change a stack's
 * quantity with saturating addition; a stack that reaches zero or below is emptied and marked not
 * owned.
 */
#include <array>
#include <utility>

#include "records/arith.hpp"
#include "records/item_kinds.hpp"
#include "records/records.hpp"

namespace gloam {

// Stores the fields as given; createItem is the way the item table fills them.
Item::Item(std::string name, std::string description, bool owned, int quantity, int id)
    : name(std::move(name)),
      description(std::move(description)),
      quantity(quantity),
      owned(owned),
      id(id) {}

namespace {

// A Flavour rule whose cue may be absent (std::nullopt); unlike flavourThenCue it leaves cueAfter
// unset.
constexpr UseRule flavour(std::optional<Cue> cue, std::string_view message) {
  return {.kind = UseKind::Flavour, .cue = cue, .message = message};
}
// Like flavour, but the cue is required and cueAfter is set, as the Fists and the Brass Knuckles
// rows use.
constexpr UseRule flavourThenCue(Cue cue, std::string_view message) {
  return {.kind = UseKind::Flavour, .cue = cue, .cueAfter = true, .message = message};
}
// A Consumable rule with its stat changes. useUp defaults to UseUp::OneBefore, and the Silencer,
// Computer and DVD rows pass another value. The span points at one of the namespace-level
// constexpr arrays below, which have static storage, so no row refers to a dead temporary.
constexpr UseRule consumable(std::optional<Cue> cue, std::string_view message,
                             std::span<const Change> changes, UseUp useUp = UseUp::OneBefore) {
  return {.kind = UseKind::Consumable,
          .cue = cue,
          .message = message,
          .changes = changes,
          .useUp = useUp};
}
// Rows built from this carry only the Special kind; this table gives them no cue, message or
// changes.
constexpr UseRule kSpecial{.kind = UseKind::Special};

// Shared by the Rolled Joint and the Bowl, which both use Cue::Smoking and differ only in their
// changes.
constexpr std::string_view kJointMessage =
    "\nYou smoke the joint, leaving you with a hungry pit in your stomach.\n";

// Each Change pairs a stat constant with a signed amount. The joint costs 15 stomach and 15 awake
// for 30 gloamy and 30 hp, while the Bowl gives the same gains for 10 of each.
constexpr std::array<Change, 4> kJointChanges{
    {{kStomach, -15}, {kGloamy, 30}, {kHp, 30}, {kAwake, -15}}};
// The pizza fills more (50 stomach) but costs 10 awake; the tenders give 30 stomach and 30 hp at
// no cost.
constexpr std::array<Change, 2> kPidzerChanges{{{kStomach, 50}, {kAwake, -10}}};
constexpr std::array<Change, 2> kTendersChanges{{{kStomach, 30}, {kHp, 30}}};
constexpr std::array<Change, 4> kBowlChanges{
    {{kStomach, -10}, {kGloamy, 30}, {kHp, 30}, {kAwake, -10}}};
// The only change list here where every amount is positive, including 1 attack.
constexpr std::array<Change, 5> kCigaretteChanges{
    {{kStomach, 10}, {kGloamy, 30}, {kHp, 20}, {kAwake, 40}, {kAttack, 1}}};
// The DVD gives the Computer's 30 gloamy without its 10 awake cost, but its row needs a Computer
// in hand.
constexpr std::array<Change, 2> kComputerChanges{{{kGloamy, 30}, {kAwake, -10}}};
constexpr std::array<Change, 1> kDvdChanges{{{kGloamy, 30}}};
// The Silencer's 2 attack comes with UseUp::WholeStackAfter in its row.
constexpr std::array<Change, 1> kSilencerChanges{{{kAttack, 2}}};

// Row k is item k (ItemId order); only the Fists start owned. The screens are used up only once
// they have been enjoyed.
constexpr std::array<ItemKind, kItemCount> kItemKinds{{
    {.name = "NOTHING", .description = "NONE", .quantity = 0},
    {.name = "Fists",
     .description = "Marquis de Fallowmere is OK with Zudezir",
     .quantity = 2,
     .use = flavourThenCue(Cue::Miss, "\nYou cock your fists like Dorian Valk in MI6. Chad.\n")},
    {.name = "Brass Knuckles",
     .description = "Borrowed from Zandrel",
     .quantity = 1,
     .weapon = {.damage = 12},
     .use = flavourThenCue(Cue::Training, "\nYou kiss and polish your brass knuckles.\n")},
    {.name = "Rolled Joint",
     .description = "Borrowed from BrindleFen",
     .quantity = 1,
     .use = consumable(Cue::Smoking, kJointMessage, kJointChanges)},
    {.name = "Burnt Pidzer",
     .description = "Left by wibbet",
     .quantity = 1,
     .use =
         consumable(Cue::Eating, "\nYou eat the whole damn pizza, feeling full and a bit drowsy.\n",
                    kPidzerChanges)},
    {.name = "Crispy Chicken Tenders",
     .description = "A NEET and delicious snack",
     .quantity = 1,
     .use = consumable(Cue::Eating, "\nYou eat the tendies, feeling full and energetic.\n",
                       kTendersChanges)},
    {.name = "Bowl",
     .description = "Should you smoke it, or is it kitchenware...",
     .quantity = 1,
     .use = consumable(Cue::Smoking, kJointMessage, kBowlChanges)},
    {.name = "Knife",
     .description = "Stabbing weapon",
     .quantity = 1,
     .weapon = {.damage = 16, .flourish = Cue::Blade},
     .use = flavour(Cue::Miss, "\nYou make diverse stabbing motions into the air.\n")},
    {.name = "Hat",
     .description = "Covers the bald, Revezi the parrot's favorite activity",
     .quantity = 1,
     .wear = {.onFind = 1, .onTrash = 1},
     .use = flavour(Cue::Training, "\nYou put on the hat.\n")},
    {.name = "Boots",
     .description = "borrowed from krinkl3's house,",
     .quantity = 2,
     .wear = {.onFind = 2, .onTrash = 2},
     .use = flavour(Cue::Footsteps, "\nYou put on the boots.\n")},
    {.name = "Silencer",
     .description = "borrowed from Zan or associated glowie",
     .quantity = 1,
     .use = consumable(Cue::Silencer, "\nYou attach the silencer.\n", kSilencerChanges,
                       UseUp::WholeStackAfter)},
    {.name = ".357 Snub nose",
     .description = "Powerful shooting weapon",
     .quantity = 1,
     .weapon = {.damage = 35, .ammunition = ItemId::SnubNoseBullets, .firing = Cue::PistolShot},
     .use = kSpecial},
    {.name = ".357 bullets",
     .description = "Rust wholesale",
     .quantity = 6,
     .use = flavour(Cue::Loading, "\nYou load the .357 rounds.\n")},
    {.name = "Pipe bomb", .description = "Glows then explodes", .quantity = 1, .use = kSpecial},
    {.name = "Map", .description = "Guides the way", .quantity = 1, .use = kSpecial},
    {.name = "Computer",
     .description = "Chat, increase joy, watch movies",
     .quantity = 1,
     .use = consumable(std::nullopt, "\nYou use the computer to access gloamyvision.\n",
                       kComputerChanges, UseUp::OneAfter)},
    {.name = "DVD",
     .description = "Ancient film technology, but very enjoyable",
     .quantity = 1,
     .use = {.kind = UseKind::Consumable,
             .message = "\nYou use the DVD to watch a gloamy movie.\n",
             .changes = kDvdChanges,
             .useUp = UseUp::OneAfter,
             .needs = ItemId::Computer,
             .without = "\nYou don't have a computer to watch this DVD.\n"}},
    {.name = "Dry erase marker",
     .description = "To protect against knives",
     .quantity = 1,
     .use = flavour(Cue::Marker,
                    "\nYou proudly uncap and wield Her Majesty's Dry Erase Marker of "
                    "indefatigable courage.\n")},
    {.name = "Gloambot",
     .description = "Accursed devil technology,",
     .quantity = 1,
     .use = kSpecial},
    {.name = "qwz07's plane",
     .description = "Can take you where you need to go, maybe",
     .quantity = 1,
     .use = kSpecial},
    {.name = "Pillow",
     .description = "Very comfy, good night's sleep",
     .quantity = 1,
     .use = flavour(std::nullopt, "\nYou put the pillow on your bed, preparing a comfy sleep.")},
    {.name = "Grounding sheet",
     .description = "Supposedly helps sleep",
     .quantity = 1,
     .use = flavour(std::nullopt,
                    "\nYou put the static mat on your bed and plug it in, preparing an "
                    "incredible sleep.")},
    {.name = "Sunglasses",
     .description = "Ray-ban OR eBay",
     .quantity = 1,
     .wear = {.onFind = 1, .onTrash = 1},
     .use = flavour(std::nullopt, "\nWhere we're going, you don't need sunglasses to be cool.\n")},
    {.name = "Cigarettes",
     .description = "Smoke 'em if you got 'em",
     .quantity = 1,
     .use = consumable(Cue::Smoking, "\nYou smoke a wonderful non-illicit cigarette.\n",
                       kCigaretteChanges)},
    {.name = "M1903",
     .description = "Sniper rifle",
     .quantity = 1,
     .weapon = {.damage = 45, .ammunition = ItemId::M1903Ammo, .firing = Cue::RifleShot},
     .use = flavour(Cue::Loading, "\nYou extend the bipod and aim your shot.\n")},
    {.name = "M1903 ammo",
     .description = "Bullets for M1903",
     .quantity = 5,
     .use = flavour(Cue::Loading, "\nYou load the rounds into your M1903.\n")},
    {.name = "Killdozer", .description = "Reign vengeance", .quantity = 1, .use = kSpecial},
    {.name = "Winged Sandals of Hermes", .description = "", .quantity = 2, .use = kSpecial},
    {.name = "Gloamcoin",
     .description = "stash of joy",
     .quantity = 80000,
     .use = flavour(Cue::Coins, "\nYou count your gloamcoin.\n")},
    {.name = "Cash",
     .description = "Exchange for bitcoin or Costco pizza",
     .quantity = 30,
     .use =
         flavour(Cue::Cash, "\nDid I say wedding? I meant to say: Buy something, or get out!\n")},
    {.name = "Weights", .description = "Get ripped", .quantity = 1, .use = kSpecial},
    {.name = "Costco Card",
     .description = "Buy in bulk for cash efficiency",
     .quantity = 1,
     .use = kSpecial},
    {.name = "Jason's Machete",
     .description = "Reliable",
     .quantity = 1,
     .weapon = {.damage = 22, .flourish = Cue::Blade},
     .use = flavour(Cue::Miss, "\nYou swing the machete wildly into the air.\n")},
    {.name = "PI's License",
     .description = "Boon or bane?",
     .quantity = 1,
     .use = flavour(std::nullopt, "\nYou can now detect enemies before encountering them.\n")},
    {.name = "Condom",
     .description = "Protects against STDs and related enemies",
     .quantity = 1,
     .use = flavour(std::nullopt, "\nYou are immune to certain enemies.\n")},
    {.name = "Shield",
     .description = "Protects true Templars",
     .quantity = 1,
     .weapon = {.damage = 14, .flourish = Cue::Blocked},
     .wear = {.onFind = 5, .onTrash = 5},
     .use = flavour(std::nullopt,
                    "\nYou carry the shield and will violently bash your enemies with it.\n")},
    {.name = "Helmet",
     .description = "Protects noggin from brainslugs",
     .quantity = 1,
     .wear = {.onFind = 5, .onTrash = 5},
     .use = flavour(std::nullopt, "\nNo shit? Wear a helmet? What else would you do with it.\n")},
    // Throwing the Vest away takes more than it gave.
    {.name = "Vest",
     .description = "Bulletproof",
     .quantity = 1,
     .wear = {.onFind = 8, .onTrash = 10},
     .use = flavour(std::nullopt, "\nYou wear the vest. Stylish and functional. Muy facil.\n")},
    {.name = "Torch",
     .description = "Lights the way",
     .quantity = 1,
     .use = flavour(Cue::Torch, "\nYou light your way ahead.\n")},
}};

}  // namespace

// Any id below 0 or at kItemCount and above reads row 0; kindOf(-3) and kindOf(kItemCount) both
// return NOTHING, whose quantity is 0.
const ItemKind& kindOf(int id) {
  if (id < 0 || id >= kItemCount) id = 0;
  return kItemKinds[static_cast<std::size_t>(id)];
}

Item Item::createItem(int id) {
  if (id < 0 || id >= kItemCount) id = 0;
  const ItemKind& kind = kindOf(id);
  return Item(std::string(kind.name), std::string(kind.description), id == idOf(ItemId::Fists),
              kind.quantity, id);
}

// Name, description and id are kept, so the slot still tells which item it held; only the count
// and ownership are cleared.
void emptySlot(Item& slot) {
  slot.quantity = 0;
  slot.owned = false;
}

// Goes through addToSlot, so a slot at 1 empties and becomes unowned, and a slot already at 0
// stays at 0 instead of going to -1.
void useUpOne(Item& slot) {
  addToSlot(slot, -1);
}

// Saturating addition stops large stacks from wrapping: a Gloamcoin stack near the int maximum
// plus more stays at that maximum. Any positive sum marks the slot owned, so adding to an empty
// slot claims it. A sum of zero or less empties it: 6 bullets plus -6 leaves 0 and an unowned
// slot.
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
