#include "main/options.hpp"

#include <set>

#ifndef GLOAM_VERSION
#error "GLOAM_VERSION must hold the version from CMakeLists.txt"
#endif

namespace gloam {

namespace {

// What the command line has said so far.
struct Reading : Options {
  bool help = false;
  bool version = false;
};

// Whole decimal digits only, 0 to 2^64 - 1; anything else is no seed.
std::optional<std::uint64_t> readSeed(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Each rule stores its option and returns what is wrong with the value, or an empty text.
using Store = std::string (*)(Reading&, std::string_view value);

std::string storeSeed(Reading& r, std::string_view value) {
  r.seed = readSeed(value);
  return r.seed ? "" : "needs a whole number from 0 to 18446744073709551615";
}

template <auto flag>
std::string raise(Reading& r, std::string_view) {
  r.*flag = true;
  return "";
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
    {"--help", false, raise<&Reading::help>},
    {"--version", false, raise<&Reading::version>},
};

// An argument as it appears in the error line: control characters would break the line.
std::string shown(std::string_view arg) {
  std::string text(arg);
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return "'" + text + "'";
}

OptionError refuse(const std::string& problem) {
  return {"gloam: " + problem + " (see gloam --help)"};
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  Reading reading;
  std::set<std::string_view> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const Rule* rule = nullptr;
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
      value = args[++i];
    }
    const std::string problem = rule->store(reading, value);
    if (!problem.empty()) {
      return refuse("option " + shown(rule->name) + " " + problem + ", not " + shown(value));
    }
  }
  if (reading.help) return Request::Help;
  if (reading.version) return Request::Version;
  return Options(reading);
}

std::string requestText(Request request) {
  if (request == Request::Version) return "gloam (Gloamer's Labyrinth) " GLOAM_VERSION "\n";
  return "Usage: gloam [--seed N] [--mute]\n"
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
         "  --mute              play no sound\n"
         "  --help              print this text and exit\n"
         "  --version           print the name and version and exit\n"
         "\n"
         "Without --seed every game is new. With it, the same seed and the same answers give\n"
         "the same game on every platform, so a game can be replayed or shared:\n"
         "  gloam --seed 42               play seed 42\n"
         "  gloam --seed 42 < answers     replay the answers kept in a file\n";
}

}  // namespace gloam
