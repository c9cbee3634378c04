#include "main/game.hpp"

#include <iostream>
#include <optional>
#include <ostream>
#include <utility>

#include "main/turn_loop.hpp"
#include "main/world.hpp"
#include "narration/look_around.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "records/seeding.hpp"
#include "records/tuning.hpp"

namespace gloam {

const std::string_view instructions =
    "\nYou are a gloamer dropped in medias res to find your way through the labryinth and "
    "conquer all the enemies and bosses. Along the way you will find items. Early on, you will "
    "have to actively search for items. Once you have the torch, item discovery will occur "
    "automatically. Defensive items automatically and passively act to boost your defense when "
    "in your inventory. Attacking items must be equipped, otherwise you will default to bare "
    "hands combat. Equip guns, not their ammo, but they are useless if you have no ammo in your "
    "inventory. Manage your HP, Gloamy, Awake, and Stomach wisely. If any falls below 0, you "
    "die. No consumable does more than a 30 point penalty. Hint: LOOK AROUND.\n";

std::string cutName(std::string_view line) {
  constexpr std::size_t kLongest = 10;
  if (line.size() <= kLongest) return std::string(line);
  // A UTF-8 character that the cut would split is dropped whole; other bytes are cut as bytes.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(line[i]); };
  std::size_t cut = kLongest;
  std::size_t start = cut;
  while (start > 0 && cut - start < 3 && (byte(start) & 0xC0u) == 0x80u) --start;
  const unsigned char lead = byte(start);
  const std::size_t length = lead >= 0xF0u ? 4 : lead >= 0xE0u ? 3 : lead >= 0xC0u ? 2 : 1;
  if (start < cut && start + length > cut) cut = start;
  return std::string(line.substr(0, cut));
}

namespace {

// Asks until the answer lies in [low, high]; the prompt is printed before every read.
int askUntilInRange(std::string_view prompt, int low, int high) {
  for (;;) {
    out() << prompt;
    std::optional<int> answer = readNumber();
    if (answer && *answer >= low && *answer <= high) return *answer;
  }
}

void greet(const std::string& name) {
  out() << "\nGreetings, " << name << ", are you ready to begin your quest? (Y/N) | (help = I): ";
  for (;;) {
    char c = readChar();
    if (c == 'Y') return;
    if (c == 'I') out() << instructions;
  }
}

void askOpeningQuestion() {
  out() << "\nVery well! ";
  askUntilInRange(
      "You awake in drevane's labyrinth. There are paths to your North, South, and West.\n"
      "What would you like to do?\n1 = Go forward.   2 = Go whence you came.\n",
      1, 1);
}

}  // namespace

Game setUp(Rng& rng) {
  int stomach = rng.uniform(80, 100);
  int awake = rng.uniform(80, 100);
  int gloamy = rng.uniform(80, 100);
  Player player("Gloamer", 100, stomach, awake, gloamy, 100, 25, 15);
  Player savedPlayer = player;

  out() << "You have entered the game.\nEnter your name: ";
  player.name = cutName(readLine());
  out() << " \n\n";

  const int n = askUntilInRange("Enter the number of levels, from between 25 to 150. ",
                                kFewestLevels, kMostLevels);
  const auto slots = static_cast<std::size_t>(n) + 1;
  std::vector<std::string> lookArounds(slots);
  mixLookAround(n + 1, lookArounds);

  const int d =
      askUntilInRange("\nEnter difficulty. 0=normal, 1=hard, 2=harder, 3=hardest. ", 0, 3);
  player.attack -= d;
  player.defense -= d;
  increasehprate = 3 - d;

  std::vector<Level> levels(slots);
  generateWorld(levels, player, n, d, rng);

  Game game{.levelCount = n,
            .difficulty = d,
            .player = std::move(player),
            .levels = levels,
            .lookArounds = std::move(lookArounds),
            .savedPlayer = std::move(savedPlayer),
            .savedLevels = levels};

  greet(game.player.name);
  askOpeningQuestion();
  game.currentLevel = 2;
  game.visitLevel = 2;
  game.savedLevel = 1;
  return game;
}

int play() {
  restoreTuning();
  try {
    try {
      playCue(Cue::Opening);
      std::unique_ptr<Rng> rng = openRng(Routine::Main);
      Game game = setUp(*rng);
      runTurnLoop(game, *rng);
    } catch (const InputClosed&) {
      // The player's input has ended: the game ends with it.
    }
    flushOutput();
  } catch (const OutputLost&) {
    return reportOutputLost();
  }
  return 0;
}

int play(const Options& options) {
  // Both are in place before the first cue or draw; muted, the real player is never made.
  SilentCuePlayer silent;
  std::optional<Use<CuePlayer>> muted;
  if (options.mute) muted.emplace(silent);
  if (options.recording) {
    auto seededGame = [](std::uint64_t seed) {
      Seeding seeded(seed);
      return play();
    };
    Result<int, RecordingRefusal> played =
        playRecording(*options.recording, options.seed, GLOAM_VERSION, seededGame);
    if (!played) {
      writeErrorLine(played.problem().line);
      return exitCode(played.problem().status);
    }
    return played.value();
  }
  std::optional<Seeding> seeded;
  if (options.seed) seeded.emplace(*options.seed);
  return play();
}

}  // namespace gloam
