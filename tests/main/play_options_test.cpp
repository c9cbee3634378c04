#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "main/game.hpp"
#include "support/doubles.hpp"

// What the options change in a whole game, in process.

namespace gloam {
namespace {

using testing::Harness;

// Looks around, fights and rests, so every routine's generator and the clock are used.
const std::string kScript = "Tester\n25\n1\nY\n1\n4\n4\n5\n1\n1\n1\n6\n3\n1\n5\n1\n1\n1\n1\n4\n";

struct Played {
  std::string text;
  std::vector<testing::CueEvent> cues;
  int outsideReads = 0;  // generators opened and clock counts read from the harness
};

// Plays under a harness whose own draws and clock counts come from `outside`.
Played playWith(const Options& options, std::uint32_t outside = 1) {
  Harness h(kScript);
  h.random = testing::ScriptedRandom(outside);
  h.clock = testing::ScriptedClock({1700000000000000000LL + outside, 3LL * outside, 5});
  EXPECT_EQ(play(options), ExitStatus::Played);
  int reads = h.clock.reads;
  for (Routine r : {Routine::Main, Routine::Combat, Routine::ItemUse, Routine::Greeting,
                    Routine::Discovery, Routine::LookAround}) {
    reads += h.random.opened(r);
  }
  return {h.text(), h.cues.events, reads};
}

TEST(PlayOptions, DefaultOptionsPlayThePlainGame) {
  Harness h(kScript);
  h.random = testing::ScriptedRandom(3);
  h.clock = testing::ScriptedClock({1700000000000000000LL, 11});
  ASSERT_EQ(play(), ExitStatus::Played);
  const Played plain{h.text(), h.cues.events, 0};
  const Played viaOptions = playWith(Options{}, 3);
  EXPECT_EQ(viaOptions.text, plain.text);
  EXPECT_EQ(viaOptions.cues, plain.cues);
}

TEST(PlayOptions, ASeedAloneDecidesTheGame) {
  // Whatever the platform would have drawn or read, the seed's game is the same.
  const Played first = playWith(Options{.seed = 42}, 1);
  const Played second = playWith(Options{.seed = 42}, 2);
  EXPECT_EQ(first.text, second.text);
  EXPECT_EQ(first.outsideReads, 0);
  const Played unseeded = playWith(Options{}, 1);
  EXPECT_NE(unseeded.text, playWith(Options{}, 2).text);
  EXPECT_GT(unseeded.outsideReads, 0);
}

TEST(PlayOptions, DifferentSeedsMakeDifferentWorlds) {
  // 1 and 2^32 + 1 differ only above the low 32 bits.
  const std::uint64_t seeds[] = {0, 1, 2, 4294967297ull, 18446744073709551615ull};
  std::vector<std::string> texts;
  for (std::uint64_t seed : seeds) texts.push_back(playWith(Options{.seed = seed}).text);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      EXPECT_NE(texts[i], texts[j]) << seeds[i] << " and " << seeds[j];
    }
  }
}

TEST(PlayOptions, MuteNeverReachesTheCuePlayer) {
  const Played heard = playWith(Options{.seed = 9});
  ASSERT_FALSE(heard.cues.empty());
  const Played muted = playWith(Options{.seed = 9, .mute = true});
  EXPECT_TRUE(muted.cues.empty()) << muted.cues.size() << " cues reached the player";
  EXPECT_EQ(muted.text, heard.text);
}

}  // namespace
}  // namespace gloam
