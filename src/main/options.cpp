/*
 * Reads the command line against a table of option rules, each storing its value into a Reading,
 * then checks the combinations no single rule can see. Each option may appear once, as
 * --name=value or with its value as the next argument. The first fault found refuses the whole
 * line with one message. Only a line without faults reaches the help or version request, or the
 * Options for a game.
 */
#include "main/options.hpp"

#include <algorithm>
#include <iterator>
#include <set>

#include "main/recording.hpp"
#include "main/shown.hpp"
#include "platform/console.hpp"

#ifndef GLOAM_VERSION
#error "GLOAM_VERSION must hold the version from CMakeLists.txt"
#endif

namespace gloam {

namespace {

// What the command line has said so far.
struct Reading : Options {
  // Kept apart from the Watch because a Watch exists only once --watch is read, which may come
  // after --speed.
  std::optional<double> speed;  // meant for the watch
  bool help = false;
  bool version = false;
};

// Each rule stores its option, or says what is wrong with the value.
using Store = Outcome<> (*)(Reading&, std::string_view value);

Outcome<> storeSeed(Reading& r, std::string_view value) {
  // A value that does not parse leaves seed empty as well as refusing the line.
  r.seed = parseSeed(value);
  if (!r.seed) return Problem{"needs a whole number from 0 to 18446744073709551615"};
  return {};
}

// Declared early because storeRecording checks values against kRules, which is defined below.
bool isOption(std::string_view arg);

template <RecordingMode mode>
Outcome<> storeRecording(Reading& r, std::string_view value) {
  // `--record --mute` forgot the name: a file named so is still reachable as ./--mute.
  if (value.empty() || isOption(value)) return Problem{"needs a file name"};
  // A second recording option is refused once the whole line is read.
  if (!r.recording) r.recording = RecordingRequest{mode, std::string(value)};
  return {};
}

Outcome<> storeWatch(Reading& r, std::string_view value) {
  // --watch is stored as a Replay recording plus a default Watch, so it also counts as a recording
  // option.
  Outcome<> stored = storeRecording<RecordingMode::Replay>(r, value);
  if (stored && !r.watch) r.watch = Watch{};
  return stored;
}

Outcome<> storeSpeed(Reading& r, std::string_view value) {
  const Result<double> speed = parseSpeed(value);
  if (!speed) return speed.problem();
  r.speed = speed.value();
  return {};
}

template <auto flag>
Outcome<> raise(Reading& r, std::string_view) {
  // flag is a pointer to a bool member, so one template serves every option that takes no value.
  r.*flag = true;
  return {};
}

struct Rule {
  std::string_view name;
  bool takesValue;
  Store store;
};

// One line per option.
const Rule kRules[] = {
    {"--seed", true, storeSeed},
    {"--mute", false, raise<&Reading::mute>},
    {"--record", true, storeRecording<RecordingMode::Record>},
    {"--resume", true, storeRecording<RecordingMode::Resume>},
    {"--replay", true, storeRecording<RecordingMode::Replay>},
    {"--watch", true, storeWatch},
    {"--speed", true, storeSpeed},
    {"--daily", false, raise<&Reading::daily>},
    {"--help", false, raise<&Reading::help>},
    {"--version", false, raise<&Reading::version>},
};

bool isOption(std::string_view arg) {
  // Only the part before '=' is compared, so --seed=4 counts as an option too.
  const std::string_view name = arg.substr(0, arg.find('='));
  return std::any_of(std::begin(kRules), std::end(kRules),
                     [name](const Rule& rule) { return rule.name == name; });
}

Problem refuse(const std::string& problem) {
  return {"gloam: " + problem + " (see gloam --help)"};
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  Reading reading;
  // Holds the rule's own name, whose storage outlives the parse, rather than the argument text.
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const Rule* rule = nullptr;
    // Names are unique in kRules, so at most one rule matches.
    for (const Rule& r : kRules) {
      if (r.name == name) rule = &r;
    }
    if (rule == nullptr) return refuse("unknown option " + shown(arg));
    if (!given.insert(rule->name).second) {
      return refuse("option " + shown(rule->name) + " is given twice");
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!rule->takesValue) return refuse("option " + shown(rule->name) + " takes no value");
      value = arg.substr(equals + 1);
    } else if (rule->takesValue) {
      if (i + 1 == args.size()) return refuse("option " + shown(rule->name) + " needs a value");
      // The next argument is taken as the value even when it starts with '--'; only the recording
      // rules reject option names.
      value = args[++i];
    }
    const Outcome<> stored = rule->store(reading, value);
    if (!stored) {
      // The message names the option, the rule's problem and the rejected value.
      return refuse("option " + shown(rule->name) + " " + stored.problem().text + ", not " +
                    shown(value));
    }
  }
  std::vector<std::string_view> recordings;
  // Counted from the names given rather than from reading.recording, which keeps only the first.
  for (std::string_view name : {"--record", "--resume", "--replay", "--watch"}) {
    if (given.contains(name)) recordings.push_back(name);
  }
  if (recordings.size() > 1) {
    return refuse("options " + shown(recordings[0]) + " and " + shown(recordings[1]) +
                  " cannot go together");
  }
  // A recording in a mode other than Record means a recording option was given, so recordings[0]
  // exists here.
  if (reading.seed && reading.recording && reading.recording->mode != RecordingMode::Record) {
    return refuse("option '--seed' cannot go with " + shown(recordings[0]) +
                  ": the recording holds its seed");
  }
  if (reading.daily && reading.seed) {
    return refuse("options '--seed' and '--daily' cannot go together");
  }
  if (reading.daily && reading.recording && reading.recording->mode != RecordingMode::Record) {
    return refuse("option '--daily' cannot go with " + shown(recordings[0]) +
                  ": the recording holds its seed");
  }
  if (reading.speed) {
    if (!reading.watch) return refuse("option '--speed' goes only with '--watch'");
    // Applied after the loop, so --speed may stand before or after --watch.
    reading.watch->speed = *reading.speed;
  }
  if (reading.help) return Invocation{Request::Help};
  if (reading.version) return Invocation{Request::Version};
  // Options(reading) keeps only the Options part, dropping speed, help and version.
  return Invocation{Options(reading)};
}

ExitStatus printRequest(Request request) {
  try {
    out() << requestText(request);
    flushOutput();
  } catch (const OutputLost&) {
    return reportOutputLost();
  }
  return ExitStatus::Played;
}

std::string requestText(Request request) {
  // The name and version, then the holder and the licence, as LICENSE states them.
  if (request == Request::Version) {
    // GLOAM_VERSION is joined to the text by literal concatenation, which is why the #error above
    // requires the macro.
    return "gloam (Gloamer's Labyrinth) " GLOAM_VERSION
           "\n"
           "Copyright (c) 2026 The Gloamer's Labyrinth authors\n"
           "MIT licence: free to use, change and pass on; there is NO WARRANTY.\n";
  }
  return "Usage: gloam [--seed N] [--mute] [--record FILE]\n"
         "       gloam --daily [--mute] [--record FILE]\n"
         "       gloam [--mute] --resume FILE | --replay FILE\n"
         "       gloam [--mute] --watch FILE [--speed X]\n"
         "       gloam --help | --version\n"
         "\n"
         "Gloamer's Labyrinth: a turn-based horror-comedy text adventure for the console. Find\n"
         "your way through 25 to 150 levels of drevane's labyrinth, fight, look around, use what\n"
         "you find, and keep your gauges above zero. Every choice is a numbered menu: answer\n"
         "with a number and Enter.\n"
         "\n"
         "Options:\n"
         "  --seed N, --seed=N  play the world of seed N, a whole number from 0 to\n"
         "                      18446744073709551615\n"
         "  --daily             play today's world: the seed is the UTC date as YYYYMMDD\n"
         "  --mute              play no sound\n"
         "  --record FILE       play a new game and keep every answer in FILE, a new file\n"
         "  --resume FILE       go on with the game kept in FILE, from where it stopped\n"
         "  --replay FILE       show the game kept in FILE as it was played, then exit\n"
         "  --watch FILE        show the game kept in FILE at a person's pace, then exit\n"
         "  --speed X           watch X times as fast, X a number from 0.25 to 16\n"
         "  --help              print this text and exit\n"
         "  --version           print the name, version and licence and exit\n"
         "\n"
         "Without --seed every game is new. With it, the same seed and the same answers give\n"
         "the same game on every platform, so a game can be replayed or shared:\n"
         "  gloam --seed 42               play seed 42\n"
         "  gloam --seed 42 < answers     replay the answers kept in a file\n"
         "  gloam --record my.rec         stop whenever you like, then: gloam --resume my.rec\n";
}

}  // namespace gloam
