/*
 * Hands the arguments after the program name to the parser, then turns a refusal, a help or
 * version request, or a played game into the exit code. An argc of 0 gives no arguments.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "main/game.hpp"
#include "platform/console.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const gloam::CommandLine line = gloam::parseCommandLine(args);
  if (!line) {
    gloam::writeErrorLine(line.problem().text);
    return gloam::exitCode(gloam::ExitStatus::Misuse);
  }
  if (const auto* request = std::get_if<gloam::Request>(&line.value())) {
    return gloam::exitCode(gloam::printRequest(*request));
  }
  return gloam::exitCode(gloam::play(std::get<gloam::Options>(line.value())));
}
