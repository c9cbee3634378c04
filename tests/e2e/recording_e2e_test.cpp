/*
 * End-to-end checks of the game's recording modes, each run through the real executable via runExe
 * with options passed as command-line arguments. A game is first recorded from a seeded, generated
 * answer stream, and its file is then read back with answersOf and retyped with typed to drive
 * replays, resumptions and retyped games. Each check compares the standard output, the error text,
 * the exit status and the recording's bytes. Partial recordings are built by hand from the first
 * two lines of a full one plus the first k answers, so every resumption must grow the file back to
 * exactly the full recording.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "main/recording.hpp"
#include "support/recording_fixture.hpp"
#include "support/run_exe.hpp"

namespace gloam {
namespace {

using testing::answersOf;
using testing::contentsOf;
using testing::ExeRun;
using testing::runExe;
using testing::TempFolder;
using testing::typed;
using testing::writeFile;

// Every plain run of the game in these checks goes through here, with no extra runExe options.
ExeRun game(const std::vector<std::string>& args, const std::string& input = "") {
  return runExe(input, 10.0, "", args);
}

// A long game of sensible answers with some junk, the same every time.
std::string longGameInput(std::uint32_t seed, int commands) {
  std::mt19937 pick(seed);
  // below(n) yields 0 to n-1 from the seeded generator, so one seed always gives the same stream;
  // below(4) gives 0..3, so 1 + below(4) gives 1..4.
  auto below = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
  std::string input = "Kim\n25\n0\nY\n1\n";
  for (int i = 0; i < commands; ++i) {
    // Eight equally likely picks: cases 0 to 4 each take one, and the default takes three, so
    // "5\n1\n1\n1\n" makes up about 3/8 of the commands.
    switch (below(8)) {
      case 0:
        input += "3\n" + std::to_string(1 + below(4)) + "\n" + std::to_string(1 + below(2)) + "\n";
        break;
      case 1:
        input += "6\n" + std::to_string(below(13)) + "\n";
        break;
      case 2:
        input += std::to_string(2 + below(3)) + "\nnope\n";
        break;
      case 3:
        input += std::to_string(7 + below(2)) + "\n";
        break;
      case 4:
        input += "1\n";
        break;
      default:
        input += "5\n1\n1\n1\n";
        break;
    }
  }
  // An empty line and then J close the stream after the generated commands.
  return input + "\nJ\n";
}

TEST(RecordingExecutable, RecordsReplaysAndResumesTheSameGame) {
  TempFolder folder;
  const std::string path = folder.file("game.rec");
  // This recording is the reference: the replay, the retyped game and the resumed game below are
  // all compared with its output and its file.
  const ExeRun recorded = game({"--seed", "77", "--mute", "--record", path}, longGameInput(3, 60));
  ASSERT_EQ(recorded.status, 0) << recorded.errors;
  EXPECT_EQ(recorded.errors, "");
  const std::string file = contentsOf(path);
  EXPECT_TRUE(file.starts_with("gloam-recording 2 ")) << file;
  EXPECT_NE(file.find("\nseed 77\n"), std::string::npos) << file;

  // The typed lines must not change the replay: its output matches the recorded run and the file
  // stays byte for byte the same.
  const ExeRun replayed = game({"--replay", path, "--mute"}, "5\n5\n5\n");
  EXPECT_EQ(replayed.status, 0) << replayed.errors;
  EXPECT_EQ(replayed.output, recorded.output);
  EXPECT_EQ(contentsOf(path), file);

  // Fed back as typed lines, the answers play the same game.
  const std::vector<std::string> answers = answersOf(file);
  const ExeRun retyped = game({"--seed", "77", "--mute"}, typed(answers, 0));
  EXPECT_EQ(retyped.output, recorded.output);

  const std::string part = folder.file("part.rec");
  const std::size_t k = answers.size() / 2;
  // Keeps the first two lines, newlines included: the inner find gives the end of line one, and
  // the outer one the end of line two.
  std::string head = file.substr(0, file.find('\n', file.find('\n') + 1) + 1);
  // typed(answers, k) is taken as the tail of typed(answers, 0), so cutting its length off the
  // full text leaves the first k answers; with 60 answers, k is 30.
  writeFile(
      part,
      head + typed(answers, 0).substr(0, typed(answers, 0).size() - typed(answers, k).size()));
  // Only the answers the partial file lacks are typed, so the resumed output must be a tail of the
  // full game's output and the file must grow back to the full recording.
  const ExeRun resumed = game({"--resume", part, "--mute"}, typed(answers, k));
  EXPECT_EQ(resumed.status, 0) << resumed.errors;
  EXPECT_TRUE(recorded.output.ends_with(resumed.output)) << resumed.output;
  EXPECT_EQ(contentsOf(part), file);
}

TEST(RecordingExecutable, ABadFileGetsOneLineStatusTwoAndNoGame) {
  TempFolder folder;
  // The length 13 is given because the literal holds NUL bytes, which would end a plain C string
  // early.
  writeFile(folder.file("noise"), std::string("\x7f"
                                              "ELF\x02\x01\x01\0\0\0\n\x03",
                                              13));
  writeFile(folder.file("taken"), "keep me\n");
  struct Case {
    const char* option;
    std::string path;
    const char* problem;
  };
  // folder.file("") names the folder itself, which gives the directory case; each case must fail
  // with status 2 before any game output.
  const Case cases[] = {
      {"--resume", folder.file("missing"), "does not exist"},
      {"--replay", folder.file(""), "is a directory"},
      {"--resume", folder.file("noise"), "is not a gloam recording (its first line is wrong)"},
      {"--record", folder.file("taken"), "already exists; go on with that game with --resume"},
  };
  for (const Case& c : cases) {
    const ExeRun run = game({c.option, c.path}, "Ann\n30\n0\nY\n1\n");
    EXPECT_EQ(run.status, 2) << c.problem;
    EXPECT_EQ(run.errors, "gloam: '" + c.path + "': " + c.problem + "\n");
    EXPECT_EQ(run.output, "");
  }
  // A refused --record leaves the existing file as it was, and a refused --resume creates no file.
  EXPECT_EQ(contentsOf(folder.file("taken")), "keep me\n");
  EXPECT_FALSE(std::filesystem::exists(folder.file("missing")));
}

// The game is killed at a random moment, resumed with the answers it had not yet recorded,
// and must end exactly as the game played in one go.
TEST(RecordingExecutable, KilledAtAnyMomentAndResumedItEndsAsTheUninterruptedGame) {
  TempFolder folder;
  const std::string reference = folder.file("reference.rec");
  const std::vector<std::string> args = {"--seed", "31337", "--mute", "--record"};
  auto withFile = [&](const std::string& path) {
    std::vector<std::string> all = args;
    all.push_back(path);
    return all;
  };
  const ExeRun whole = game(withFile(reference), longGameInput(9, 120));
  ASSERT_EQ(whole.status, 0) << whole.errors;
  const std::string wholeFile = contentsOf(reference);
  const std::vector<std::string> answers = answersOf(wholeFile);
  ASSERT_GT(answers.size(), 90u);
  const std::string input = typed(answers);

  // Typed a line at a time, the game lasts long enough for a kill to land anywhere in it.
  testing::ExeOptions pace;
  pace.args = withFile(folder.file("paced.rec"));
  // At one line every 0.0002 s, 100 answers take about 0.02 s to type; the paced game must still
  // print exactly the unpaced output.
  pace.secondsPerLine = 0.0002;
  const ExeRun paced = runExe(input, 10.0, pace);
  ASSERT_EQ(paced.output, whole.output);
  // The kills land while the answers are being typed.
  const double typing = pace.secondsPerLine * static_cast<double>(answers.size());

  const char* wanted = std::getenv("GLOAM_KILL_TRIALS");
  const int trials = wanted != nullptr ? std::atoi(wanted) : 20;
  std::mt19937 pick(2718);
  int killedMidGame = 0;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const std::string path = folder.file("trial" + std::to_string(trial) + ".rec");
    testing::ExeOptions killing = pace;
    killing.args = withFile(path);
    // pick() % 1000 / 1000 spreads the kill over [0, 0.999] of the typing time; with typing at
    // 0.02 s, a draw of 500 kills at 0.01 s.
    killing.killAfterSeconds = typing * static_cast<double>(pick() % 1000) / 1000.0;
    const ExeRun killed = runExe(input, 10.0, killing);
    ASSERT_TRUE(whole.output.starts_with(killed.output)) << killed.output;
    if (!std::filesystem::exists(path)) {
      // Killed before the recording was made: nothing was played.
      EXPECT_EQ(killed.output, "");
      continue;
    }
    // k counts the answers the killed game had already written to its recording, which is also
    // where the typed answers for the resumed game start.
    const std::size_t k = answersOf(contentsOf(path)).size();
    const ExeRun resumed = game({"--resume", path, "--mute"}, typed(answers, k));
    EXPECT_EQ(contentsOf(path), wholeFile);
    // Status 1 here means the recording already held the whole game, so a resume is refused with
    // one line of error.
    if (resumed.status == 1) {
      // Killed after the last answer: the game had ended.
      EXPECT_EQ(k, answers.size());
      EXPECT_EQ(resumed.errors,
                "gloam: '" + path + "': that game has ended; start a new one with --record\n");
      continue;
    }
    // Kills that land before the first answer or after the last one are left out of this count.
    if (k > 0 && k < answers.size()) ++killedMidGame;
    EXPECT_EQ(resumed.status, 0) << resumed.errors;
    EXPECT_TRUE(whole.output.ends_with(resumed.output)) << resumed.output;
    // The killed and the resumed runs may repeat some output, but together they must show at least
    // all of it.
    EXPECT_GE(killed.output.size() + resumed.output.size(), whole.output.size())
        << "some output was never shown";
  }
  // With the default 20 trials, more than 10 must land mid-game.
  EXPECT_GT(killedMidGame, trials / 2);
  std::cout << "killed and resumed mid-game in " << killedMidGame << " of " << trials
            << " trials\n";
}

// Output nobody can read stops a recorded game as it stops a plain one, at its first failed
// write: no answer is taken after it, so a resumed game can still be resumed.
TEST(RecordingExecutable, OutputThatCannotBeWrittenFailsEveryModeAndLosesNoAnswer) {
  TempFolder folder;
  const std::string whole = folder.file("whole.rec");
  const std::string input = longGameInput(5, 40);
  ASSERT_EQ(game({"--seed", "5", "--mute", "--record", whole}, input).status, 0);
  const std::string wholeFile = contentsOf(whole);
  const std::vector<std::string> answers = answersOf(wholeFile);
  // The seed and header lines of the full recording; a --record run whose output fails must leave
  // just these in its file.
  const std::string head = wholeFile.substr(0, wholeFile.find('\n', wholeFile.find('\n') + 1) + 1);
  // The first 10 answers follow the header, so the remaining answers are typed from index 10.
  const std::string part =
      head + typed(answers).substr(0, typed(answers, 0).size() - typed(answers, 10).size());

  struct Output {
    const char* name;
    testing::ExeOutput output;
    bool ignoreSigpipe;
    std::string errors;
  };
  const Output outputs[] = {
      {"full disk", testing::ExeOutput::DevFull, false,
       "gloam: cannot write the output: No space left on device\n"},
      {"closed output", testing::ExeOutput::Closed, false,
       "gloam: cannot write the output: Bad file descriptor\n"},
      {"reader gone, SIGPIPE ignored", testing::ExeOutput::ClosedPipe, true, ""},
  };
  for (const Output& o : outputs) {
    for (const char* mode : {"--record", "--resume", "--replay"}) {
      SCOPED_TRACE(std::string(o.name) + ", " + mode);
      const std::string path = folder.file(std::string(o.name) + mode);
      if (std::string(mode) != "--record")
        writeFile(path, std::string(mode) == "--resume" ? part : wholeFile);
      // A new recording must end up holding only the header; a resumed or replayed file must keep
      // its bytes exactly.
      const std::string before = std::string(mode) == "--record" ? head : contentsOf(path);
      testing::ExeOptions options;
      options.args = {"--seed", "5", "--mute", mode, path};
      // Resume and replay read the seed from their file, so the leading "--seed 5" pair is
      // removed.
      if (std::string(mode) != "--record")
        options.args.erase(options.args.begin(), options.args.begin() + 2);
      options.output = o.output;
      options.ignoreSigpipe = o.ignoreSigpipe;
      const ExeRun run = runExe(typed(answers, 10), options);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.errors, o.errors);
      EXPECT_EQ(contentsOf(path), before) << "an answer was taken after the output failed";
    }
    // The resumed game was not played out unseen: it goes on from where it stood.
    const ExeRun again = game({"--resume", folder.file(std::string(o.name) + "--resume"), "--mute"},
                              typed(answers, 10));
    // The file left by the failed --resume is played again with output that works, so that the
    // earlier failure is shown to have taken none of its answers.
    EXPECT_EQ(again.status, 0) << again.errors;
    EXPECT_EQ(contentsOf(folder.file(std::string(o.name) + "--resume")), wholeFile);
  }
}

// A recording fed to its own game as input (`gloam --resume F < F`) cannot make it grow.
TEST(RecordingExecutable, AGameResumedOnItsOwnFileEndsAndLeavesItAsItWas) {
  TempFolder folder;
  const std::string path = folder.file("own.rec");
  // Only "5\n1\n" pairs after the set-up, and no J, so the recording holds no J either.
  std::string answers = "Ann\n25\n3\nY\n1\n";
  for (int i = 0; i < 400; ++i) answers += "5\n1\n";
  ASSERT_EQ(game({"--seed", "7", "--mute", "--record", path}, answers + "\n").status, 0);
  const std::string file = contentsOf(path);
  ASSERT_EQ(file.find('J'), std::string::npos);
  testing::ExeOptions own;
  // The game gets its own recording both as its resume file and as its standard input, so every
  // line it records would come back as input.
  own.launcher = {"sh", "-c", "exec \"$0\" --mute --resume \"$1\" < \"$1\""};
  own.args = {path};
  own.timeoutSeconds = 10.0;
  const ExeRun run = runExe("", own);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0) << run.errors;
  // The run must end within the bound without the file growing.
  EXPECT_EQ(contentsOf(path), file);
}

}  // namespace
}  // namespace gloam
