/*
 * Checks that the daily option plays the game whose seed is the date read from the harness's
 * scripted clock, written as year, month and day digits, and that a recording made this way stores
 * that seed in its head. playedOn plays kScript once under a Harness whose clock yields one given
 * time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "main/game.hpp"
#include "support/recording_fixture.hpp"

// Today's labyrinth with the date given by the test's clock, never the machine's.

namespace gloam {
namespace {

using namespace std::chrono;
using testing::Harness;

const std::string kScript = "Tester\n25\n1\nY\n1\n4\n5\n1\n1\n6\n3\n4\n";

// 2026-12-13 at 17:45:30.5 UTC, and the next day a nanosecond after midnight.
const std::int64_t kDecember13 =
    duration_cast<nanoseconds>(sys_days(2026y / 12 / 13).time_since_epoch() + 17h + 45min + 30s +
                               500ms)
        .count();
// One nanosecond after midnight puts this time just across the day boundary.
const std::int64_t kDecember14 =
    duration_cast<nanoseconds>(sys_days(2026y / 12 / 14).time_since_epoch()).count() + 1;

std::string playedOn(std::int64_t now, const Options& options) {
  Harness h(kScript);
  h.clock = testing::ScriptedClock({now});
  EXPECT_EQ(play(options), ExitStatus::Played);
  return h.text();
}

TEST(DailyGame, IsTheGameOfTheDatesSeed) {
  // December 13th 2026 gives seed 20261213, so the daily game equals that seed's game on any date.
  // A time one second later on the same day gives the same game, and the next day's daily game is
  // seed 20261214.
  const std::string daily = playedOn(kDecember13, Options{.daily = true});
  EXPECT_EQ(daily, playedOn(kDecember14, Options{.seed = 20261213}));
  EXPECT_EQ(daily, playedOn(kDecember13 + 1'000'000'000, Options{.daily = true}));
  EXPECT_NE(daily, playedOn(kDecember14, Options{.daily = true}));
  EXPECT_EQ(playedOn(kDecember13, Options{.seed = 20261214}),
            playedOn(kDecember14, Options{.daily = true}));
}

TEST(DailyGame, RecordingKeepsTheDaysSeed) {
  testing::TempFolder folder;
  const std::string path = folder.file("today.rec");
  playedOn(kDecember13,
           Options{.recording = RecordingRequest{RecordingMode::Record, path}, .daily = true});
  EXPECT_TRUE(testing::contentsOf(path).starts_with(recordingHead(GLOAM_VERSION, 20261213)))
      << testing::contentsOf(path);
}

}  // namespace
}  // namespace gloam
