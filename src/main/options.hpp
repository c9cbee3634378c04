#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "main/recorded_game.hpp"
#include "main/watch.hpp"
#include "records/result.hpp"

namespace gloam {

// How one game is played, as the command line chose it. The defaults are a plain game.
struct Options {
  std::optional<std::uint64_t> seed = std::nullopt;  // every draw and clock pick comes from it
  bool mute = false;                                 // no cue is looked for or played
  std::optional<RecordingRequest> recording = std::nullopt;  // a game kept in or taken from a file
  std::optional<Watch> watch = std::nullopt;  // the recording replayed is watched at this pace
  bool daily = false;                         // the seed is today's, from the UTC date
  bool operator==(const Options&) const = default;
};

// A command line that asks for a text instead of a game.
enum class Request { Help, Version };

// What a command line asks for: a game, or a text instead.
using Invocation = std::variant<Options, Request>;

// The command line read, or the one line, ready for standard error, that refuses it.
using CommandLine = Result<Invocation>;

// Reads the arguments after the program name. Any error wins over a request; help wins over
// version.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The text for a request, ending in a newline.
std::string requestText(Request request);

// Prints the text for a request; output that cannot be written fails as in a game.
ExitStatus printRequest(Request request);

}  // namespace gloam
