// Prints what the game itself does with each catalogue item, as JSON on standard output, for
// the scripts that play it (fuzz/play_bot.py, tools/find_transcript.py): they read the facts
// here instead of keeping copies of the tables.
//
// Each fact is measured by running the game's own actions on a scratch player, so the program
// follows the item table wherever its rows live:
// - "damage": the blow of one hit with the item equipped, attack and enemy rating being equal;
// - "ammunition": the item whose possession changes that blow (a gun fires only with it);
// - "use": what using the item once changes on a player low on everything.

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "actions/item_use.hpp"
#include "combat/combat.hpp"
#include "platform/console.hpp"
#include "records/records.hpp"
#include "records/result.hpp"
#include "records/seeding.hpp"

namespace gloam {
namespace {

constexpr int kEven = 100;     // attack and enemy rating: a blow is the weapon's own damage
constexpr int kPlenty = 1000;  // hit points that no fight here can take away
constexpr int kLow = 50;       // every gauge before a use, room to rise and to fall

Player scratchPlayer() {
  Player player("Facts", kLow, kLow, kLow, kLow, kPlenty, kEven, 0);
  player.equipped = Item::createItem(ItemId::Fists);
  return player;
}

std::vector<Level> scratchLevels() {
  return std::vector<Level>(4);
}

// Runs `act` on a console fed `input`, until it returns or the input runs out; returns the text.
template <typename Act>
std::string run(const std::string& input, Act act) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console{in, out};
  Use<Console> useConsole(console);
  Seeding seeded(1);
  try {
    act();
  } catch (const InputClosed&) {
    // The scratch fight never ends by itself.
  }
  return out.str();
}

// The first blow dealt with `weapon` equipped, holding `extra` too.
std::optional<int> blowWith(int weapon, std::optional<int> extra) {
  Player player = scratchPlayer();
  player.maxHp = player.hp = kPlenty;
  player.equipped = Item::createItem(weapon);
  addToSlot(player.slot(weapon), 1);
  if (extra) addToSlot(player.slot(*extra), Item::createItem(*extra).quantity);
  std::vector<Level> levels = scratchLevels();
  levels[2].enemies.push_back(Enemy{"Scarecrow", kPlenty * kPlenty, 0, kEven});
  std::string attacks;
  for (int i = 0; i < 40; ++i) attacks += "1\n";
  const std::string text = run(attacks, [&] { doCombat(player, levels, 2, 0); });
  const std::string hit = "You hit Scarecrow for ";
  const std::size_t at = text.find(hit);
  if (at == std::string::npos) return std::nullopt;
  return std::stoi(text.substr(at + hit.size()));
}

struct Gauges {
  int hp, stomach, awake, gloamy;
};

Gauges useOnce(int item) {
  Player player = scratchPlayer();
  player.equipped = Item::createItem(item);
  addToSlot(player.slot(item), Item::createItem(item).quantity);
  std::vector<Level> levels = scratchLevels();
  int level = 2;
  run("", [&] { useItem(player, levels, level); });
  return {player.hp - kLow, player.stomach - kLow, player.awake - kLow, player.gloamy - kLow};
}

std::string quoted(const std::string& text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') json += '\\';
    json += c;
  }
  return json + "\"";
}

}  // namespace
}  // namespace gloam

int main() {
  using namespace gloam;
  std::ostringstream json;
  json << "[\n";
  for (int id = idOf(ItemId::Fists); id < kItemCount; ++id) {
    const Item item = Item::createItem(id);
    const std::optional<int> alone = blowWith(id, std::nullopt);
    std::optional<int> damage = alone;
    std::optional<int> ammunition;
    for (int other = idOf(ItemId::Fists); other < kItemCount && !ammunition; ++other) {
      if (other == id) continue;
      const std::optional<int> with = blowWith(id, other);
      if (with != alone) {
        ammunition = other;
        damage = with;
      }
    }
    const Gauges use = useOnce(id);
    json << "  {\"id\": " << id << ", \"name\": " << quoted(item.name)
         << ", \"damage\": " << (damage ? std::to_string(*damage) : "null") << ", \"ammunition\": "
         << (ammunition ? quoted(Item::createItem(*ammunition).name) : "null")
         << ", \"use\": {\"hp\": " << use.hp << ", \"stomach\": " << use.stomach
         << ", \"awake\": " << use.awake << ", \"gloamy\": " << use.gloamy << "}}"
         << (id + 1 < kItemCount ? ",\n" : "\n");
  }
  json << "]\n";
  std::cout << json.str() << std::flush;
  if (!std::cout) {
    writeErrorLine("gloam_item_facts: cannot write the facts");
    return exitCode(ExitStatus::CannotGoOn);
  }
  return exitCode(ExitStatus::Played);
}
