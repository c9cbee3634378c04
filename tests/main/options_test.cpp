/*
 * Tests parseCommandLine against a table of argument lists, each paired with the options, request
 * or refusal it must produce. describe reduces both the parsed result and the expected one to
 * text, so a mismatch prints readably; asLine turns an Expected into a CommandLine for that
 * comparison.
 */
#include "main/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/option_cases.hpp"

namespace gloam {
namespace {

// The vector of string_views is handed to parseCommandLine unchanged.
CommandLine parse(const std::vector<std::string_view>& args) {
  return parseCommandLine(args);
}

// Refusals come out as their problem text and requests as help or version. For options, only the
// seed, mute and recording fields go into the text, so only those fields are compared.
std::string describe(const CommandLine& line) {
  if (!line) return "error: " + line.problem().text;
  if (const auto* r = std::get_if<Request>(&line.value())) {
    return *r == Request::Help ? "help" : "version";
  }
  const auto& o = std::get<Options>(line.value());
  std::string text =
      "options: seed " + (o.seed ? std::to_string(*o.seed) : "none") + (o.mute ? ", mute" : "");
  if (o.recording) {
    // The array is indexed by the enum's integer value, so its order must match RecordingMode's
    // order of record, resume and replay.
    const char* modes[] = {"record", "resume", "replay"};
    text += ", " + std::string(modes[static_cast<int>(o.recording->mode)]) + " '" +
            o.recording->path + "'";
  }
  return text;
}

using testing::asLine;
using testing::Expected;
using testing::refused;

// The largest seed is 2^64 - 1, the maximum of a 64-bit unsigned value.
const std::string kSeedRange = "needs a whole number from 0 to 18446744073709551615";

TEST(Options, ParseTable) {
  struct Case {
    std::vector<std::string_view> args;
    Expected expected;
  };
  // A file value that names a known option is refused, while an unknown one such as --muted is
  // taken as a file name. After an equals sign, the value is everything up to the end, so x=y is
  // the file. A seed must be plain decimal digits, and leading zeros are allowed, but signs,
  // spaces, hex, exponents and any value above 2^64 - 1 are refused.
  const Case cases[] = {
      // A plain game.
      {{}, Options{}},
      // Seeds, both forms, the edges of the range, leading zeros.
      {{"--seed", "0"}, Options{.seed = 0}},
      {{"--seed=0"}, Options{.seed = 0}},
      {{"--seed", "42"}, Options{.seed = 42}},
      {{"--seed=18446744073709551615"}, Options{.seed = 18446744073709551615ull}},
      {{"--seed", "18446744073709551615"}, Options{.seed = 18446744073709551615ull}},
      {{"--seed", "00000000000000000000007"}, Options{.seed = 7}},
      {{"--mute"}, Options{.seed = std::nullopt, .mute = true}},
      {{"--mute", "--seed", "5"}, Options{.seed = 5, .mute = true}},
      {{"--seed=5", "--mute"}, Options{.seed = 5, .mute = true}},
      // Recordings: a file each, and a seed only for a new one.
      {{"--record", "a.rec"},
       Options{.recording = RecordingRequest{RecordingMode::Record, "a.rec"}}},
      {{"--record=a.rec", "--seed", "5"},
       Options{.seed = 5, .recording = RecordingRequest{RecordingMode::Record, "a.rec"}}},
      {{"--resume", "./--mute"},
       Options{.recording = RecordingRequest{RecordingMode::Resume, "./--mute"}}},
      {{"--resume", "--mute"}, refused("option '--resume' needs a file name, not '--mute'")},
      {{"--record", "--seed=4"}, refused("option '--record' needs a file name, not '--seed=4'")},
      {{"--replay", "--record"}, refused("option '--replay' needs a file name, not '--record'")},
      {{"--record", "--muted"},
       Options{.recording = RecordingRequest{RecordingMode::Record, "--muted"}}},
      {{"--mute", "--resume", "b"},
       Options{.mute = true, .recording = RecordingRequest{RecordingMode::Resume, "b"}}},
      {{"--replay=x=y"}, Options{.recording = RecordingRequest{RecordingMode::Replay, "x=y"}}},
      {{"--record"}, refused("option '--record' needs a value")},
      {{"--replay="}, refused("option '--replay' needs a file name, not ''")},
      {{"--record", "a", "--resume", "b"},
       refused("options '--record' and '--resume' cannot go together")},
      {{"--replay", "a", "--record", "a"},
       refused("options '--record' and '--replay' cannot go together")},
      {{"--resume", "a", "--seed", "1"},
       refused("option '--seed' cannot go with '--resume': the recording holds its seed")},
      {{"--seed=1", "--replay", "a", "--help"},
       refused("option '--seed' cannot go with '--replay': the recording holds its seed")},
      {{"--resume", "a", "--resume", "a"}, refused("option '--resume' is given twice")},
      // Texts instead of a game; help wins over version, whatever comes with them.
      {{"--help"}, Request::Help},
      {{"--version"}, Request::Version},
      {{"--version", "--help"}, Request::Help},
      {{"--seed", "3", "--mute", "--version"}, Request::Version},
      // Bad seeds.
      {{"--seed"}, refused("option '--seed' needs a value")},
      {{"--mute", "--seed"}, refused("option '--seed' needs a value")},
      {{"--seed="}, refused("option '--seed' " + kSeedRange + ", not ''")},
      {{"--seed", ""}, refused("option '--seed' " + kSeedRange + ", not ''")},
      {{"--seed", "-1"}, refused("option '--seed' " + kSeedRange + ", not '-1'")},
      {{"--seed", "+1"}, refused("option '--seed' " + kSeedRange + ", not '+1'")},
      {{"--seed", "-0"}, refused("option '--seed' " + kSeedRange + ", not '-0'")},
      {{"--seed", " 1"}, refused("option '--seed' " + kSeedRange + ", not ' 1'")},
      {{"--seed", "1 "}, refused("option '--seed' " + kSeedRange + ", not '1 '")},
      {{"--seed", "12x"}, refused("option '--seed' " + kSeedRange + ", not '12x'")},
      {{"--seed", "1.0"}, refused("option '--seed' " + kSeedRange + ", not '1.0'")},
      {{"--seed", "1e3"}, refused("option '--seed' " + kSeedRange + ", not '1e3'")},
      {{"--seed", "0x10"}, refused("option '--seed' " + kSeedRange + ", not '0x10'")},
      {{"--seed", "18446744073709551616"},
       refused("option '--seed' " + kSeedRange + ", not '18446744073709551616'")},
      {{"--seed", "99999999999999999999"},
       refused("option '--seed' " + kSeedRange + ", not '99999999999999999999'")},
      {{"--seed", "184467440737095516150"},
       refused("option '--seed' " + kSeedRange + ", not '184467440737095516150'")},
      {{"--seed", "--mute"}, refused("option '--seed' " + kSeedRange + ", not '--mute'")},
      {{"--seed=1=2"}, refused("option '--seed' " + kSeedRange + ", not '1=2'")},
      // Unknown options: case matters, a lone dash or double dash is no option, nor is a word.
      {{"--Seed", "1"}, refused("unknown option '--Seed'")},
      {{"--MUTE"}, refused("unknown option '--MUTE'")},
      {{"-"}, refused("unknown option '-'")},
      {{"--"}, refused("unknown option '--'")},
      {{"--", "--mute"}, refused("unknown option '--'")},
      {{"-s", "1"}, refused("unknown option '-s'")},
      {{"-h"}, refused("unknown option '-h'")},
      {{"seed"}, refused("unknown option 'seed'")},
      {{"--seeds=1"}, refused("unknown option '--seeds=1'")},
      {{"--mute", "42"}, refused("unknown option '42'")},
      {{"--bad\nline"}, refused("unknown option '--bad?line'")},
      // An error wins over a request.
      {{"--help", "--nope"}, refused("unknown option '--nope'")},
      // Values given to options without one.
      {{"--mute=yes"}, refused("option '--mute' takes no value")},
      {{"--help="}, refused("option '--help' takes no value")},
      // Twice, in either form.
      {{"--seed", "1", "--seed", "1"}, refused("option '--seed' is given twice")},
      {{"--seed=1", "--seed", "2"}, refused("option '--seed' is given twice")},
      {{"--mute", "--mute"}, refused("option '--mute' is given twice")},
      {{"--help", "--help"}, refused("option '--help' is given twice")},
      {{"--version", "--version"}, refused("option '--version' is given twice")},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Each argument is shown in brackets so that empty arguments and surrounding spaces are
    // visible, for example [--seed] [] .
    for (std::string_view a : c.args) shown += "[" + std::string(a) + "] ";
    // Comparing the two descriptions covers the refusal text word for word as well as the parsed
    // fields.
    EXPECT_EQ(describe(parse(c.args)), describe(asLine(c.expected))) << shown;
  }
}

}  // namespace
}  // namespace gloam
