/*
 * Turns one byte stream into a seeded, muted game. splitBytes peels the seed off the front, and
 * playBytes feeds the rest to the console as input, with a pipe-style pause in use, and returns
 * the game's exit status. The two wrappers differ only in where the output goes.
 */
#include "whole_game.hpp"

#include <ostream>
#include <sstream>

#include "main/game.hpp"
#include "platform/console.hpp"
#include "platform/pause.hpp"

namespace gloam::fuzz {

GameBytes splitBytes(std::string_view bytes) {
  GameBytes game;
  std::size_t used = 0;
  for (; used < kSeedBytes && used < bytes.size(); ++used) {
    // Big-endian: the bytes 01 02 give the seed 258. An input shorter than eight bytes builds its
    // seed from what it has and leaves an empty input.
    game.seed = game.seed << 8 | static_cast<unsigned char>(bytes[used]);
  }
  game.input = bytes.substr(used);
  return game;
}

std::string commandLineOf(std::uint64_t seed) {
  return "gloam --seed " + std::to_string(seed) + " --mute";
}

int playBytes(std::string_view bytes, std::ostream& out) {
  const GameBytes game = splitBytes(bytes);
  std::istringstream in{std::string(game.input)};
  Console console{in, out};
  // Input that is not the terminal: the pause takes one character, as from a pipe.
  PromptPause pause;
  Use<Console> useConsole(console);
  Use<ConsolePause> usePause(pause);
  return exitCode(play(Options{.seed = game.seed, .mute = true}));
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
