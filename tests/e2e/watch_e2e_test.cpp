#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "main/recording.hpp"
#include "support/recording_fixture.hpp"
#include "support/run_exe.hpp"

// The executable watching recordings: at its pace, to the end, and against bad files, lost
// output and Ctrl-C.

namespace gloam {
namespace {

using testing::contentsOf;
using testing::ExeOptions;
using testing::ExeOutput;
using testing::ExeRun;
using testing::runExe;
using testing::TempFolder;
using testing::writeFile;

// Eleven answers: the start-up, looking around, and an item equipped from the inventory.
const std::string kGame = "Kim\n25\n0\nI\nY\n1\n4\n3\n2\n1\n";

ExeRun game(const std::vector<std::string>& args, const std::string& input = "",
            ExeOutput output = ExeOutput::Collected) {
  ExeOptions options;
  options.args = args;
  options.output = output;
  return runExe(input, options);
}

class WatchExecutable : public ::testing::Test {
 protected:
  void SetUp() override {
    const ExeRun recorded = game({"--seed", "5", "--mute", "--record", path}, kGame);
    ASSERT_EQ(recorded.status, 0) << recorded.errors;
    file = contentsOf(path);
  }
  TempFolder folder;
  const std::string path = folder.file("game.rec");
  std::string file;
};

TEST_F(WatchExecutable, PlaysAtItsPaceToTheEnd) {
  // Nine answers to new text and one next key: 9 * 63 + 25 ms at 16 times the speed.
  const ExeRun watched = game({"--watch", path, "--speed", "16", "--mute"}, "5\n5\n5\n");
  EXPECT_EQ(watched.status, 0) << watched.errors;
  EXPECT_EQ(watched.errors, "");
  EXPECT_GE(watched.seconds, 0.59);
  EXPECT_NE(watched.output.find("Enter your name: Kim\n \n\n"), std::string::npos);
  EXPECT_EQ(contentsOf(path), file);
}

TEST_F(WatchExecutable, CtrlCEndsItAtOnce) {
  ExeOptions options;
  options.args = {"--watch", path, "--speed", "0.25", "--mute"};
  options.killAfterSeconds = 0.3;
  options.killSignal = SIGINT;
  const ExeRun watched = runExe("", options);
  EXPECT_EQ(watched.signal, SIGINT);
  EXPECT_LT(watched.seconds, 3.0);  // the first pause alone lasts 4 seconds
  EXPECT_EQ(contentsOf(path), file);
}

TEST_F(WatchExecutable, LostOutputEndsItWithOneLine) {
  const ExeRun watched = game({"--watch", path, "--speed", "16", "--mute"}, "", ExeOutput::DevFull);
  EXPECT_EQ(watched.status, 1);
  EXPECT_EQ(watched.errors, "gloam: cannot write the output: No space left on device\n");
}

// A stranger's recording whose name is a terminal escape shows no escape, replayed or watched.
TEST_F(WatchExecutable, NameHoldingAnEscapeReachesNoTerminal) {
  const std::string escape = folder.file("escape.rec");
  writeFile(escape, recordingHead("1.0.0", 7) + "\\x1B]0;PWN\\x07\n25\n0\nY\n1\n");
  const std::vector<std::vector<std::string>> runs = {
      {"--replay", escape, "--mute"}, {"--watch", escape, "--speed", "16", "--mute"}};
  for (const auto& args : runs) {
    const ExeRun shown = game(args);
    EXPECT_EQ(shown.status, 0) << args[0] << shown.errors;
    EXPECT_EQ(shown.output.find_first_of("\x1B\x07"), std::string::npos) << args[0];
    EXPECT_NE(shown.output.find("Greetings, ?]0;PWN?, are you"), std::string::npos) << args[0];
  }
}

TEST_F(WatchExecutable, BadFileIsRefusedAsByTheReplay) {
  writeFile(folder.file("noise"),
            "\x7f"
            "ELF\n");
  writeFile(folder.file("huge"), recordingHead("1.0.0", 7) + std::string(300, 'x') + "\n");
  for (const std::string name : {"missing", "", "noise", "huge"}) {
    const ExeRun replayed = game({"--replay", folder.file(name), "--mute"});
    const ExeRun watched = game({"--watch", folder.file(name), "--mute"});
    EXPECT_EQ(watched.status, 2) << name;
    EXPECT_EQ(watched.errors, replayed.errors) << name;
    EXPECT_TRUE(watched.errors.starts_with("gloam: '" + folder.file(name) + "': ")) << name;
    EXPECT_EQ(std::count(watched.errors.begin(), watched.errors.end(), '\n'), 1) << name;
    EXPECT_EQ(watched.output, "");
  }
  // An endless file is refused after a bounded read, not read until memory runs out.
  for (const std::string mode : {"--replay", "--watch"}) {
    const ExeRun endless = game({mode, "/dev/zero", "--mute"});
    EXPECT_EQ(endless.status, 2) << mode;
    EXPECT_EQ(endless.errors,
              "gloam: '/dev/zero': is not a gloam recording (its first line is wrong)\n")
        << mode;
  }
  // A game goes on only in a file of its own.
  const ExeRun resumed = game({"--resume", "/dev/zero", "--mute"});
  EXPECT_EQ(resumed.status, 2);
  EXPECT_EQ(resumed.errors, "gloam: '/dev/zero': is not a file; a game goes on only in a file\n");
}

}  // namespace
}  // namespace gloam
