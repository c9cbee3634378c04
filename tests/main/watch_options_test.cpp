/*
 * Runs parseCommandLine over a table of argument lists for the watch, speed and daily options and
 * compares each result with the expected Options or refusal. The Expected values from the option
 * cases support code are turned into a CommandLine by asLine, so both sides go through the same
 * checks. describe turns a line into short text, so a failing case prints what was parsed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/options.hpp"
#include "support/option_cases.hpp"

// The options of watching and of today's labyrinth, and how they go with the others.

namespace gloam {
namespace {

using testing::asLine;
using testing::Expected;
using testing::refused;

// A watch is a replay of the recording at path with a Watch holding the speed, so the expected
// Options set both. The speed defaults to 1 and mute defaults to off.
Options watching(const std::string& path, double speed = 1.0, bool mute = false) {
  return Options{.mute = mute,
                 .recording = RecordingRequest{RecordingMode::Replay, path},
                 .watch = Watch{speed}};
}

// A failed line gives its problem text and a Request gives only a request. For Options, only the
// recording, the watch speed and daily are written, so two lines with different mute settings
// describe alike; the full comparison in the loop catches that.
std::string describe(const CommandLine& line) {
  if (!line) return line.problem().text;
  if (std::holds_alternative<Request>(line.value())) return "a request";
  const Options& o = std::get<Options>(line.value());
  std::string text = o.recording ? "recording '" + o.recording->path + "'" : "no recording";
  if (o.watch) text += ", watched at " + std::to_string(o.watch->speed);
  return text + (o.daily ? ", daily" : "");
}

TEST(WatchOptions, ParseTable) {
  struct Case {
    std::vector<std::string_view> args;
    Expected expected;
  };
  // Every refused speed is quoted after this text, with its control bytes shown as question marks.
  // 0.2499999999999999999999 and 16.0000000000000000000001 are refused even though, as doubles,
  // they would round to exactly 0.25 and 16.
  const std::string speedRange = "option '--speed' needs a number from 0.25 to 16, not ";
  // Accepted speeds may have leading zeros, a leading or trailing dot and trailing zeros. A sign,
  // an exponent, inf, nan, hex, a comma, a leading blank or a second dot is refused. Options may
  // come in any order, and a --speed given before --watch still counts.
  const Case cases[] = {
      {{"--watch", "a.rec"}, watching("a.rec")},
      {{"--watch=a.rec", "--mute"}, watching("a.rec", 1.0, true)},
      {{"--speed", "4", "--watch", "a"}, watching("a", 4.0)},
      {{"--watch", "a", "--speed=0.25"}, watching("a", 0.25)},
      {{"--watch", "a", "--speed", "16"}, watching("a", 16.0)},
      {{"--watch", "a", "--speed", "16.000"}, watching("a", 16.0)},
      {{"--watch", "a", "--speed", ".5"}, watching("a", 0.5)},
      {{"--watch", "a", "--speed", "2."}, watching("a", 2.0)},
      {{"--watch", "a", "--speed", "00001.5"}, watching("a", 1.5)},
      {{"--daily"}, Options{.daily = true}},
      {{"--daily", "--record", "r", "--mute"},
       Options{
           .mute = true, .recording = RecordingRequest{RecordingMode::Record, "r"}, .daily = true}},
      // Speeds out of range or not written as a plain decimal.
      {{"--watch", "a", "--speed", "0.25000"}, watching("a", 0.25)},
      {{"--watch", "a", "--speed", "09.75"}, watching("a", 9.75)},
      {{"--watch", "a", "--speed", "0.24"}, refused(speedRange + "'0.24'")},
      {{"--watch", "a", "--speed", "0.2499999999999999999999"},
       refused(speedRange + "'0.2499999999999999999999'")},
      {{"--watch", "a", "--speed", "16.0000000000000000000001"},
       refused(speedRange + "'16.0000000000000000000001'")},
      {{"--watch", "a", "--speed", "116"}, refused(speedRange + "'116'")},
      {{"--watch", "a", "--speed", "17"}, refused(speedRange + "'17'")},
      {{"--watch", "a", "--speed", "16.0001"}, refused(speedRange + "'16.0001'")},
      {{"--watch", "a", "--speed", "0"}, refused(speedRange + "'0'")},
      {{"--watch", "a", "--speed", "-1"}, refused(speedRange + "'-1'")},
      {{"--watch", "a", "--speed", "+1"}, refused(speedRange + "'+1'")},
      {{"--watch", "a", "--speed", "1e1"}, refused(speedRange + "'1e1'")},
      {{"--watch", "a", "--speed", "inf"}, refused(speedRange + "'inf'")},
      {{"--watch", "a", "--speed", "nan"}, refused(speedRange + "'nan'")},
      {{"--watch", "a", "--speed", "0x10"}, refused(speedRange + "'0x10'")},
      {{"--watch", "a", "--speed", "1,5"}, refused(speedRange + "'1,5'")},
      {{"--watch", "a", "--speed", " 2"}, refused(speedRange + "' 2'")},
      {{"--watch", "a", "--speed", "1..2"}, refused(speedRange + "'1..2'")},
      {{"--watch", "a", "--speed", "."}, refused(speedRange + "'.'")},
      {{"--watch", "a", "--speed="}, refused(speedRange + "''")},
      {{"--watch", "a", "--speed", "2\x1b"}, refused(speedRange + "'2?'")},
      {{"--watch", "a", "--speed",
        "\xc2\x9b"
        "2J\x9b"},
       refused(speedRange + "'?2J?'")},
      {{"--watch", "a", "--speed"}, refused("option '--speed' needs a value")},
      {{"--watch", "a", "--speed", "2", "--speed", "2"},
       refused("option '--speed' is given twice")},
      // What goes only with the watch, or not with it.
      {{"--speed", "2"}, refused("option '--speed' goes only with '--watch'")},
      {{"--replay", "a", "--speed", "2"}, refused("option '--speed' goes only with '--watch'")},
      {{"--watch"}, refused("option '--watch' needs a value")},
      {{"--watch="}, refused("option '--watch' needs a file name, not ''")},
      {{"--watch", "a", "--watch", "a"}, refused("option '--watch' is given twice")},
      {{"--watch", "a", "--replay", "a"},
       refused("options '--replay' and '--watch' cannot go together")},
      {{"--record", "a", "--watch", "b"},
       refused("options '--record' and '--watch' cannot go together")},
      {{"--watch", "a", "--seed", "1"},
       refused("option '--seed' cannot go with '--watch': the recording holds its seed")},
      // Today's seed is a seed of its own.
      {{"--daily", "--seed", "1"}, refused("options '--seed' and '--daily' cannot go together")},
      {{"--daily", "--watch", "a"},
       refused("option '--daily' cannot go with '--watch': the recording holds its seed")},
      {{"--resume", "a", "--daily"},
       refused("option '--daily' cannot go with '--resume': the recording holds its seed")},
      {{"--daily", "--daily"}, refused("option '--daily' is given twice")},
      {{"--daily=1"}, refused("option '--daily' takes no value")},
  };
  // The descriptions are compared first so that a failure shows readable text, labelled by the
  // first argument. ok() is checked next, and only when both lines parsed are their values
  // compared whole, which also covers mute.
  for (const Case& c : cases) {
    const CommandLine line = parseCommandLine(c.args);
    const CommandLine expected = asLine(c.expected);
    EXPECT_EQ(describe(line), describe(expected)) << c.args[0];
    EXPECT_EQ(line.ok(), expected.ok()) << describe(line);
    if (line && expected) {
      EXPECT_TRUE(line.value() == expected.value()) << describe(line);
    }
  }
}

}  // namespace
}  // namespace gloam
