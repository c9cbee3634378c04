/*
 * Runs the play loop: each pass of runTurnLoop's outer loop arrives at game.movedTo, then repeats
 * a fresh screen, the status and one menu command until the player dies or a command moves movedTo
 * away from the level being visited. runCommand hands each command to its action; goForward sets
 * movedTo only when the current level has no enemies left, and loadGame sets it to the saved
 * level. Once the player is dead or the last level is cleared, endGame reports the result and
 * waits for a key.
 */
#include "main/turn_loop.hpp"

#include <array>
#include <ostream>
#include <string_view>

#include "actions/inventory.hpp"
#include "actions/item_use.hpp"
#include "actions/rest.hpp"
#include "combat/combat.hpp"
#include "main/snapshot.hpp"
#include "narration/discovery.hpp"
#include "narration/greeting.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/ending.hpp"
#include "platform/pause.hpp"
#include "platform/status.hpp"
#include "records/arith.hpp"

namespace gloam {

Command gamePrompt(int level) {
  out() << "1 = Go Forward | 2 = Use Equipped Item | 3 = Inventory | 4 = Look Around | 5 = Fight "
           "| 6 = Rest | 7 = Save | 8 = Load | Lvl: "
        << level << "\n";
  // The menu numbers 1 to 8 are the enum's own values, so the chosen number is cast straight to a
  // Command.
  return static_cast<Command>(
      readChoice(static_cast<int>(Command::GoForward), static_cast<int>(Command::Load)));
}

bool isCleared(const std::vector<Level>& levels, int level) {
  return levelAt(levels, level).enemies.empty();
}

namespace {

constexpr std::array<std::string_view, 7> kBlocked{
    "Cannot proceed.",   "Can't continue.", "Unable to move forward.", "The way is blocked",
    "Can't go further.", "No way around.",  "Can't get out that way.",
};

constexpr std::array<std::string_view, 8> kReasons{
    "Enemies remain.",
    "There are still enemies to be slain.",
    "This place has been fouled.",
    "I sense a disturbance.",
    "There's blood to be spilt yet.",
    "Something's fucky.",
    "There's someone still here.",
    "I have unfinished business here.",
};

void goForward(Game& game, Rng& rng) {
  if (isCleared(game.levels, game.visiting)) {
    // movedTo may pass levelCount here; arrive clamps it back to the last level.
    game.movedTo = game.visiting + 1;
    // Each step forward adds increasehprate to hp, saturating so that hp cannot overflow.
    game.player.setHp(saturatingAdd(game.player.hp, game.increasehprate));
    stopCues();
    playCue(Cue::Footsteps);
    return;
  }
  // A blocked move leaves movedTo unchanged, so the inner loop asks again on the same level.
  std::string_view blocked = pickPhrase(kBlocked, rng);
  std::string_view reason = pickPhrase(kReasons, rng);
  out() << "\n" << blocked << " " << reason << "\n";
}

void runCommand(Game& game, Command command, Rng& rng) {
  switch (command) {
    case Command::GoForward:
      goForward(game, rng);
      break;
    case Command::UseItem:
      useItem(game.player, game.levels, game.movedTo);
      break;
    case Command::Inventory:
      playCue(Cue::Inventory);
      openInventory(game.player);
      break;
    case Command::LookAround:
      lookAround(game.player, game.levels, game.lookArounds, game.visiting);
      break;
    case Command::Fight:
      doCombat(game.player, game.levels, game.visiting, game.increasehprate);
      break;
    case Command::Rest:
      rest(game.player);
      break;
    case Command::Save:
      saveGame(game);
      break;
    case Command::Load:
      loadGame(game);
      break;
  }
}

void arrive(Game& game) {
  const int last = game.levelCount;
  game.visiting = game.movedTo;
  // With levelCount 10 and movedTo 11, the level visited stays 10, and both fields are clamped so
  // that the inner loop's movedTo == visiting test holds.
  if (game.visiting > last) {
    game.visiting = last;
    game.movedTo = last;
  }
  current<StatusBoard>().showLevel(game.visiting, last);
  roomGreet();
  // Items are only discovered on arrival while the torch is owned.
  if (game.player.slot(ItemId::Torch).owned) {
    discoverItem(game.player, game.levels, game.visiting);
  }
}

void endGame(const Game& game) {
  const int last = game.levelCount;
  // A win needs the player to be on the last level, that level cleared, and the player alive.
  bool won = game.visiting == last && isCleared(game.levels, last) && !game.player.dead;
  current<EndingNotice>().ended({.name = game.player.name,
                                 .levels = last,
                                 .difficulty = game.difficulty,
                                 .won = won,
                                 .level = game.visiting});
  if (won) {
    out() << "\nCongratulations on the end of your journey!\nYou have vanquished the evil and "
             "truly proven yourself to be one of our best gloamers.\n\n";
  } else {
    out() << "\nFailure. Game over.\n";
  }
  current<ConsolePause>().pause();
  awaitKey('J');
}

}  // namespace

void runTurnLoop(Game& game, Rng& rng) {
  // The test is on the last level, so clearing it ends the game.
  while (!game.player.dead && !isCleared(game.levels, game.levelCount)) {
    arrive(game);
    do {
      newScreen();
      game.player.displayStatus();
      runCommand(game, gamePrompt(game.visiting), rng);
    } while (!game.player.dead && game.movedTo == game.visiting);
  }
  endGame(game);
}

}  // namespace gloam
