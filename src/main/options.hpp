#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "main/recorded_game.hpp"

namespace gloam {

// How one game is played, as the command line chose it. The defaults are a plain game.
struct Options {
  std::optional<std::uint64_t> seed = std::nullopt;  // every draw and clock pick comes from it
  bool mute = false;                                 // no cue is looked for or played
  std::optional<RecordingRequest> recording = std::nullopt;  // a game kept in or taken from a file
  bool operator==(const Options&) const = default;
};

// A command line that asks for a text instead of a game.
enum class Request { Help, Version };

// A command line the game refuses: one line, ready for standard error.
struct OptionError {
  std::string line;
  bool operator==(const OptionError&) const = default;
};

using CommandLine = std::variant<Options, Request, OptionError>;

// Reads the arguments after the program name. Any error wins over a request; help wins over
// version.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The text for a request, ending in a newline.
std::string requestText(Request request);

// Prints the text for a request; output that cannot be written fails as in a game.
int printRequest(Request request);

}  // namespace gloam
