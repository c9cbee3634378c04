#include "narration/discovery.hpp"

#include <array>
#include <memory>
#include <ostream>
#include <string_view>

#include "actions/inventory.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "records/random.hpp"

namespace gloam {

namespace {

constexpr std::array<std::string_view, 14> kOpeners{
    "You see",
    "There is",
    "You can see",
    "You notice",
    "Your eyes dart to",
    "The voices in your head point out",
    "Someone has left",
    "Someone must have dropped their",
    "It looks like you're in lucky, there's",
    "PERFECT! You finally get",
    "Woohoo! Mom sent",
    "You spy,",
    "What catches your attention but",
    "Help, Lost and Found? I've found",
};

// Each phrase brings its own article; the opener's grammar is not matched.
constexpr std::array<std::string_view, 18> kAdjectives{
    "a gorgeous",
    "an incredible new",
    "a rusty old",
    "a slow burning",
    "an expertly crafted",
    "a wondrous shiiny",
    "an ignoble yet stolid",
    "a preposterously large",
    "a Coke-spilled",
    "an unbelievably ripe",
    "a surreptitiously inconspicuous",
    "a dry-crusted",
    "a feels-laden",
    "an unpredictable",
    "a dependable-looking",
    "an extra crispy",
    "a wildly comfy",
    "an unambiguously kino",
};

// The wall clock, not the generator, decides between excitement and calm.
std::string_view closingMark() {
  return clockCount() % 2 == 0 ? "!" : ".";
}

void nameEnemies(const std::vector<Enemy>& enemies) {
  if (enemies.empty()) return;
  out() << "\nYou can see a " << enemies.front().name;
  for (std::size_t k = 1; k < enemies.size(); ++k) out() << " and a " << enemies[k].name;
  out() << ".\n";
}

}  // namespace

void discoverItem(Player& player, std::vector<Level>& levels, int level) {
  // Opened before anything else, even when nothing is drawn: seeded games count on each opening.
  std::unique_ptr<Rng> rng = openRng(Routine::Discovery);
  std::vector<Item>& items = levelAt(levels, level).items;
  while (!items.empty()) {
    Item item = items.back();
    items.pop_back();
    // Before the slot changes, so a wearable's bonus comes with the first one held only.
    acquireEffect(player, item);
    out() << pickPhrase(kOpeners, *rng) << " ";
    out() << pickPhrase(kAdjectives, *rng) << " ";
    out() << item.name << closingMark() << "\n";
    addToSlot(player.slot(item.id), item.quantity);
  }
}

void lookAround(Player& player, std::vector<Level>& levels,
                const std::vector<std::string>& lookArounds, int level) {
  out() << "\n" << lookArounds[static_cast<std::size_t>(level)] << "\n";
  discoverItem(player, levels, level);
  // After discovery, so a License found just now already shows the enemies.
  if (player.slot(ItemId::License).owned) {
    nameEnemies(levelAt(levels, level).enemies);
  }
}

}  // namespace gloam
