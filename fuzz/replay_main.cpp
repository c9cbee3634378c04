#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "records/result.hpp"
#include "whole_game.hpp"

namespace {

// The path as one shell word.
std::string quoted(std::string_view path) {
  std::string word = "'";
  for (char c : path) {
    if (c == '\'') {
      word += "'\\''";
    } else {
      word += c;
    }
  }
  return word + "'";
}

}  // namespace

// Plays one input file (or standard input) as the fuzzer does and prints the game's output, to
// read what a corpus script or a finding does. With --command it prints instead the shell command
// that plays the same game with the game itself: the input after the seed, piped into
// `gloam --seed N --mute`.
int main(int argc, char** argv) {
  using gloam::ExitStatus;
  const bool command = argc == 3 && std::string_view(argv[1]) == "--command";
  if (argc > 2 && !command) {
    gloam::writeErrorLine("usage: gloam_replay [FILE] | gloam_replay --command FILE");
    return gloam::exitCode(ExitStatus::Misuse);
  }
  std::ifstream file;
  if (argc >= 2) {
    const char* path = argv[argc - 1];
    file.open(path, std::ios::binary);
    if (!file) {
      gloam::writeErrorLine(std::string("gloam_replay: cannot open ") + path);
      return gloam::exitCode(ExitStatus::Misuse);
    }
  }
  std::istream& in = argc >= 2 ? static_cast<std::istream&>(file) : std::cin;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!command) return gloam::fuzz::playBytes(bytes, std::cout);
  std::cout << "tail -c +" << gloam::fuzz::kSeedBytes + 1 << " " << quoted(argv[2]) << " | "
            << gloam::fuzz::commandLineOf(gloam::fuzz::splitBytes(bytes).seed) << "\n";
  return std::cout.flush() ? 0 : gloam::exitCode(ExitStatus::CannotGoOn);
}
