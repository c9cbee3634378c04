#include <iostream>
#include <string_view>
#include <vector>

#include "main/game.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const gloam::CommandLine line = gloam::parseCommandLine(args);
  if (const auto* error = std::get_if<gloam::OptionError>(&line)) {
    std::cerr << error->line << '\n';
    return 2;
  }
  if (const auto* request = std::get_if<gloam::Request>(&line)) {
    return gloam::printRequest(*request);
  }
  return gloam::play(std::get<gloam::Options>(line));
}
