#include "whole_game.hpp"

#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>

#include "main/game.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/cues.hpp"
#include "platform/pause.hpp"
#include "records/random.hpp"

namespace gloam::fuzz {

namespace {

// Counts on from the seed with a 64-bit linear congruence, so each pick of the clock differs but
// the same input always sees the same counts.
class SeedClock final : public Clock {
 public:
  explicit SeedClock(std::uint32_t seed) : state_(seed) {}
  std::int64_t nowNanos() override {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::int64_t>(state_ >> 1);
  }

 private:
  std::uint64_t state_;
};

class NullBuffer final : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

}  // namespace

int playBytes(std::string_view bytes, std::ostream& out) {
  std::uint32_t seed = 0;
  std::size_t used = 0;
  for (; used < kSeedBytes && used < bytes.size(); ++used) {
    seed = seed << 8 | static_cast<unsigned char>(bytes[used]);
  }
  std::istringstream in{std::string(bytes.substr(used))};
  Console console{in, out};
  SeededRandomSource random(seed);
  SeedClock clock(seed);
  SilentCuePlayer cues;
  PromptPause pause;
  Use<Console> useConsole(console);
  Use<RandomSource> useRandom(random);
  Use<Clock> useClock(clock);
  Use<CuePlayer> useCues(cues);
  Use<ConsolePause> usePause(pause);
  return exitCode(play());
}

std::string playBytesToText(std::string_view bytes) {
  std::ostringstream out;
  playBytes(bytes, out);
  return out.str();
}

int playBytesUnseen(std::string_view bytes) {
  NullBuffer sink;
  std::ostream out(&sink);
  return playBytes(bytes, out);
}

}  // namespace gloam::fuzz
