/*
 * Runs the binary with command-line options and checks how each is handled. Refused lines exit
 * with status 2, print nothing on standard output and write one error line. --help and --version
 * print their text with status 0, and when that text cannot be written they exit with 1. Equal
 * seeds replay identical games. kAnswers would play a game, so any wrongly accepted option shows
 * up as output.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/run_exe.hpp"
#include "support/texts.hpp"

namespace gloam::testing {
namespace {

// Enough to start a game and play a few turns, had the game started.
const std::string kAnswers = "Tester\n25\n0\nY\n1\n4\n5\n1\n1\n6\n4\n";

// The cases cover a missing value, a negative value, hex, a trailing space, and 2^64, which is one
// past the largest 64-bit unsigned value. They also cover a repeated flag and a seed given twice,
// bare dashes, wrong case, a value on a flag, and a stray word.
TEST(OptionsEndToEnd, RefusedCommandLinesStartNothing) {
  const std::vector<std::vector<std::string>> lines = {
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "0x1F"},
      {"--seed=12 "},
      {"--seed", "18446744073709551616"},
      {"--mute", "--mute"},
      {"--seed=1", "--seed=1"},
      {"-"},
      {"--"},
      {"--Mute"},
      {"--mute=1"},
      {"extra"},
  };
  for (const auto& args : lines) {
    ExeRun run = runExe(kAnswers, 5.0, "", args);
    // Names the case in failure messages; no case has more than two arguments.
    const std::string shown = args[0] + (args.size() > 1 ? " " + args[1] : "");
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.output, "") << shown;
    // One line, naming the program and pointing to the usage text.
    EXPECT_TRUE(std::regex_match(run.errors, std::regex("gloam: [^\n]+ \\(see gloam --help\\)\n")))
        << shown << ": " << run.errors;
  }
}

TEST(OptionsEndToEnd, HelpAndVersionPrintTheirTextAndPlayNothing) {
  ExeRun help = runExe(kAnswers, 5.0, "", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.errors, "");
  EXPECT_TRUE(help.output.starts_with("Usage: gloam [--seed N] [--mute] [--record FILE]\n"))
      << help.output;
  // The game's opening text never appears, so no game started.
  EXPECT_EQ(help.output.find(kStart), std::string::npos);

  ExeRun version = runExe(kAnswers, 5.0, "", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.errors, "");
  EXPECT_TRUE(std::regex_match(GLOAM_VERSION, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")));
  // The name and version first, the licence line last, and the holder as LICENSE names it.
  std::ifstream licence(GLOAM_SOURCE_DIR "/LICENSE");
  std::string title, blank, holder;
  std::getline(licence, title);
  std::getline(licence, blank);
  std::getline(licence, holder);
  EXPECT_EQ(title, "MIT License");
  EXPECT_EQ(version.output, "gloam (Gloamer's Labyrinth) " GLOAM_VERSION "\n" + holder +
                                "\nMIT licence: free to use, change and pass on; there is NO "
                                "WARRANTY.\n");
}

// DevFull makes writes fail with "No space left on device", and a closed output gives "Bad file
// descriptor". Either way the exit status is 1, with the system's message for the error.
TEST(OptionsEndToEnd, HelpOrVersionThatCannotBeWrittenFails) {
  struct Case {
    const char* option;
    ExeOutput output;
    std::string errors;
  };
  const Case cases[] = {
      {"--help", ExeOutput::DevFull, "gloam: cannot write the output: No space left on device\n"},
      {"--version", ExeOutput::Closed, "gloam: cannot write the output: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    ExeOptions options;
    options.args = {c.option};
    options.output = c.output;
    const ExeRun run = runExe("", options);
    EXPECT_EQ(run.status, 1) << c.option;
    EXPECT_EQ(run.errors, c.errors) << c.option;
  }
}

// The seed is given in both spellings and the options in both orders, yet the output matches; a
// different seed must change it.
TEST(OptionsEndToEnd, TheSameSeedAndAnswersReplayTheSameGame) {
  ExeRun first = runExe(kAnswers, 5.0, "", {"--seed", "2026", "--mute"});
  ExeRun second = runExe(kAnswers, 5.0, "", {"--mute", "--seed=2026"});
  ExeRun other = runExe(kAnswers, 5.0, "", {"--seed", "2027", "--mute"});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.errors, "");
  EXPECT_TRUE(first.output.starts_with(kStart));
  EXPECT_EQ(first.output, second.output);
  EXPECT_NE(first.output, other.output);
}

}  // namespace
}  // namespace gloam::testing
