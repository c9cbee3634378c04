#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "whole_game.hpp"

// Plays one input file (or standard input) as the fuzzer does and prints the game's output, to
// read what a corpus script or a finding does.
int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: gloam_replay [FILE]\n";
    return 2;
  }
  std::ifstream file;
  if (argc == 2) {
    file.open(argv[1], std::ios::binary);
    if (!file) {
      std::cerr << "gloam_replay: cannot open " << argv[1] << "\n";
      return 2;
    }
  }
  std::istream& in = argc == 2 ? static_cast<std::istream&>(file) : std::cin;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return gloam::fuzz::playBytes(bytes, std::cout);
}
