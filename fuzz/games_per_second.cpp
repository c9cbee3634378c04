// Measures whole games per second in process over the inputs of the given folders, as the fuzzer
// plays them, once with the game's own Mersenne Twister and once with the standard library's.
// The two take turns in one run, so a loaded machine weighs on both alike, and every game must
// print the same with both.
//
//     gloam_games_per_second SECONDS FOLDER...

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "main/game.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"
#include "records/random.hpp"
#include "records/result.hpp"
#include "records/seeding.hpp"
#include "whole_game.hpp"

namespace gloam {
namespace {

namespace fs = std::filesystem;

// StreamRandomSource's seeds, given to either engine.
template <typename Engine>
class EngineSource final : public RandomSource {
 public:
  explicit EngineSource(SeedStream& seeds) : seeds_(seeds) {}
  std::unique_ptr<Rng> open(Routine) override {
    return std::make_unique<EngineRng<Engine>>(static_cast<std::uint32_t>(seeds_.next() >> 32));
  }

 private:
  SeedStream& seeds_;
};

// `gloam --seed N --mute` on these bytes, with the chosen engine.
template <typename Engine>
void playWith(std::string_view bytes, std::ostream& out) {
  const fuzz::GameBytes game = fuzz::splitBytes(bytes);
  std::istringstream in{std::string(game.input)};
  Console console{in, out};
  PromptPause pause;
  SilentCuePlayer silent;
  SeedStream seeds(game.seed);
  EngineSource<Engine> random(seeds);
  StreamClock clock(seeds);
  Use<Console> useConsole(console);
  Use<ConsolePause> usePause(pause);
  Use<CuePlayer> useCues(silent);
  Use<RandomSource> useRandom(random);
  Use<Clock> useClock(clock);
  play();
}

struct Measure {
  const char* name;
  std::function<void(std::string_view, std::ostream&)> play;
  double seconds = 0;
  double games = 0;
};

}  // namespace
}  // namespace gloam

int main(int argc, char** argv) {
  using namespace gloam;
  if (argc < 3 || std::atof(argv[1]) <= 0) {
    writeErrorLine("usage: gloam_games_per_second SECONDS FOLDER...");
    return exitCode(ExitStatus::Misuse);
  }
  const double seconds = std::atof(argv[1]);
  std::vector<std::string> inputs;
  for (int k = 2; k < argc; ++k) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(argv[k], error)) {
      std::ifstream file(entry.path(), std::ios::binary);
      inputs.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    if (error) {
      writeErrorLine(std::string("gloam_games_per_second: cannot read ") + argv[k]);
      return exitCode(ExitStatus::Misuse);
    }
  }
  std::vector<Measure> measures{{"std::mt19937", playWith<std::mt19937>},
                                {"gloam::Mt19937", playWith<Mt19937>}};
  for (const std::string& input : inputs) {
    std::ostringstream standard;
    std::ostringstream ours;
    measures[0].play(input, standard);
    measures[1].play(input, ours);
    if (standard.str() != ours.str()) {
      writeErrorLine("gloam_games_per_second: the engines play an input differently");
      return exitCode(ExitStatus::CannotGoOn);
    }
  }
  // The output is thrown away as the fuzzer does.
  fuzz::NullBuffer sink;
  std::ostream unseen(&sink);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  while (std::chrono::duration<double>(Clock::now() - start).count() < seconds) {
    for (Measure& m : measures) {
      const auto from = Clock::now();
      for (const std::string& input : inputs) m.play(input, unseen);
      m.seconds += std::chrono::duration<double>(Clock::now() - from).count();
      m.games += static_cast<double>(inputs.size());
    }
  }
  for (const Measure& m : measures) {
    std::cout << m.name << ": " << m.games << " games in " << m.seconds << " s, "
              << static_cast<long>(m.games / m.seconds) << " games/s\n";
  }
  std::cout << "ratio: "
            << (measures[1].games / measures[1].seconds) / (measures[0].games / measures[0].seconds)
            << "\n";
  return exitCode(ExitStatus::Played);
}
