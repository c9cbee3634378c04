/*
 * Builds a game through the start-up dialogue and then runs it; plain play() catches the end of
 * input and lost output. The one generator it opens is handed to setUp and then to the turn loop.
 * The optioned play() puts muting and a seed in place, or hands a seeded game to the recording,
 * before the first cue or draw.
 */
#include "main/game.hpp"

#include <iostream>
#include <optional>
#include <ostream>
#include <utility>

#include "main/turn_loop.hpp"
#include "main/watch.hpp"
#include "main/world.hpp"
#include "narration/look_around.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "records/daily.hpp"
#include "records/seeding.hpp"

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
  // When byte 10 is not a continuation byte, start equals cut and the cut stays at 10.
  if (start < cut && start + length > cut) cut = start;
  return std::string(line.substr(0, cut));
}

namespace {

// Asks until the answer lies in [low, high]; the prompt is printed before every read.
int askUntilInRange(std::string_view prompt, int low, int high) {
  for (;;) {
    out() << prompt;
    std::optional<int> answer = readNumber();
    // An answer outside the range, or no number at all, reprints the prompt.
    if (answer && *answer >= low && *answer <= high) return *answer;
  }
}

void greet(const std::string& name) {
  out() << "\nGreetings, " << name << ", are you ready to begin your quest? (Y/N) | (help = I): ";
  for (;;) {
    // Only 'Y' continues and 'I' prints the instructions; any other character is read past without
    // a new prompt.
    char c = readChar();
    if (c == 'Y') return;
    if (c == 'I') out() << instructions;
  }
}

void askOpeningQuestion() {
  out() << "\nVery well! ";
  // The range 1 to 1 accepts only 1, and the answer is discarded.
  askUntilInRange(
      "You awake in drevane's labyrinth. There are paths to your North, South, and West.\n"
      "What would you like to do?\n1 = Go forward.   2 = Go whence you came.\n",
      1, 1);
}

}  // namespace

namespace {

// The gauges are drawn before anything is asked; the snapshot starts as this player.
Player newPlayer(Rng& rng) {
  // Separate statements fix the draw order as stomach, awake, gloamy; as constructor arguments the
  // order would be unspecified.
  int stomach = rng.uniform(80, 100);
  int awake = rng.uniform(80, 100);
  int gloamy = rng.uniform(80, 100);
  return Player("Gloamer", 100, stomach, awake, gloamy, 100, 25, 15);
}

std::string askName() {
  out() << "You have entered the game.\nEnter your name: ";
  std::string name = cutName(readLine());
  out() << " \n\n";
  return name;
}

int askLevelCount() {
  return askUntilInRange("Enter the number of levels, from between 25 to 150. ", kFewestLevels,
                         kMostLevels);
}

int askDifficulty() {
  return askUntilInRange("\nEnter difficulty. 0=normal, 1=hard, 2=harder, 3=hardest. ", 0, 3);
}

}  // namespace

Game setUp(Rng& rng) {
  Player player = newPlayer(rng);
  // The snapshot is taken before the name is read and before difficulty lowers attack and defense.
  Player savedPlayer = player;
  player.name = askName();

  const int levelCount = askLevelCount();
  const auto slots = static_cast<std::size_t>(levelCount) + 1;
  std::vector<std::string> lookArounds(slots);
  mixLookAround(levelCount + 1, lookArounds);

  const int difficulty = askDifficulty();
  // Each step of difficulty lowers attack, defense and increasehprate by 1.
  player.attack -= difficulty;
  player.defense -= difficulty;

  std::vector<Level> levels(slots);
  generateWorld(levels, player, levelCount, difficulty, rng);

  // levels is copied into both levels and savedLevels, so the saved world starts equal to the live
  // one.
  Game game{.levelCount = levelCount,
            .difficulty = difficulty,
            .increasehprate = kStartingHpRate - difficulty,
            .player = std::move(player),
            .levels = levels,
            .lookArounds = std::move(lookArounds),
            .savedPlayer = std::move(savedPlayer),
            .savedLevels = levels};

  greet(game.player.name);
  askOpeningQuestion();
  return game;
}

ExitStatus play() {
  try {
    try {
      playCue(Cue::Opening);
      // The first generator opened: the order of openings decides every seeded game.
      std::unique_ptr<Rng> rng = openRng(Routine::Main);
      Game game = setUp(*rng);
      runTurnLoop(game, *rng);
    } catch (const InputClosed&) {
      // The player's input has ended: the game ends with it.
    }
    // This runs after a finished game and after closed input alike, so pending output is flushed
    // either way; output lost here is caught as well.
    flushOutput();
  } catch (const OutputLost&) {
    return reportOutputLost();
  }
  return ExitStatus::Played;
}

ExitStatus play(const Options& options) {
  // Both are in place before the first cue or draw; muted, the real player is never made.
  SilentCuePlayer silent;
  std::optional<Use<CuePlayer>> muted;
  if (options.mute) muted.emplace(silent);
  // Today's seed comes from the clock before any seeding replaces it.
  std::optional<std::uint64_t> chosenSeed = options.seed;
  // The parser refuses --daily together with --seed, so the daily seed never overrides a given
  // one.
  if (options.daily) chosenSeed = dailySeed(utcDate(clockCount()));
  if (options.recording) {
    // The seed passed in is the recording's: its stored seed, or for a new recording the chosen
    // seed or a device seed.
    SeededGame seededGame = [](std::uint64_t seed) {
      Seeding seeded(seed);
      return exitCode(play());
    };
    if (options.watch) seededGame = watched(*options.watch, std::move(seededGame));
    Result<int, RecordingRefusal> played =
        playRecording(*options.recording, chosenSeed, GLOAM_VERSION, seededGame);
    if (!played) {
      writeErrorLine(played.problem().line);
      return played.problem().status;
    }
    return static_cast<ExitStatus>(played.value());
  }
  std::optional<Seeding> seeded;
  // The seeding stays in place for the whole of play(); with no seed, play() runs unseeded.
  if (chosenSeed) seeded.emplace(*chosenSeed);
  return play();
}

}  // namespace gloam
