/*
 * Checks that a game played through a recording acts just as one played directly: recording
 * changes neither output nor cues, a replay repeats the output without touching the file, and a
 * game resumed from a cut-off file shows only its last screen and ends with the whole game's file.
 * Random junk input and a fixed script drive these comparisons through playOn from the fixtures.
 * cutAt keeps the first k answers in the file and typed supplies the input the resumed game gets.
 * Other tests cover ended games, refused files, a held lock and a cap on output while catching up.
 */
#include "main/recorded_game.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "main/recording.hpp"
#include "support/game_fixture.hpp"
#include "support/recording_fixture.hpp"

namespace gloam {
namespace {

using testing::answersOf;
using testing::contentsOf;
using testing::Played;
using testing::playOn;
using testing::TempFolder;
using testing::typed;
using testing::writeFile;

// The head and the first k answers of a recording, as a game stopped there left it.
std::string cutAt(const std::string& file, std::size_t k) {
  // The head takes two lines (the format line and the seed line), so k answers end at the (k+2)th
  // newline. With k = 0 only the head is kept; with k = 2 the file ends after the second answer's
  // line.
  std::size_t end = 0;
  // end moves one past each newline found, so the next search starts on the following line and the
  // final value is the length to keep.
  for (std::size_t line = 0; line < k + 2; ++line) end = file.find('\n', end) + 1;
  return file.substr(0, end);
}

// The size check comes first so the offset given to compare never goes below zero.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A resumed game shows the screen it stopped in and goes on exactly as the whole game did.
void expectResumedLikeWhole(const Played& whole, const std::string& wholeFile,
                            const Played& resumed, const std::string& resumedFile) {
  // The files must match byte for byte, so resuming keeps the answers already in the file and
  // appends the rest exactly as the whole game wrote them.
  EXPECT_EQ(resumed.status, 0) << resumed.errors;
  EXPECT_EQ(resumedFile, wholeFile);
  // Catching up prints nothing of its own: what the resumed game shows must be a tail of what the
  // whole game showed.
  EXPECT_TRUE(endsWith(whole.output, resumed.output)) << resumed.output;
  // It shows the last status block, or the whole game before the first.
  EXPECT_TRUE(resumed.output.find("\n    GLOAMER:") != std::string::npos ||
              resumed.output.starts_with("You have entered the game."))
      << resumed.output.substr(0, 200);
  // Not a cue is heard while the game catches up.
  ASSERT_LE(resumed.cues.size(), whole.cues.size());
  // Cues are compared from the end: if the whole game had 10 cues and the resumed one 3,
  // resumed[0] must match whole[7].
  for (std::size_t i = 0; i < resumed.cues.size(); ++i) {
    EXPECT_EQ(resumed.cues[i].path, whole.cues[whole.cues.size() - resumed.cues.size() + i].path);
  }
}

// Anything a player might type: menu numbers, words, huge and signed numbers, raw bytes,
// blank lines and carriage returns, with the name a line of any bytes.
std::string junkInput(std::mt19937& pick, int tokens) {
  // Maps a draw onto 0 to n-1 by remainder, so n must be positive.
  auto below = [&](int n) { return static_cast<int>(pick() % static_cast<unsigned>(n)); };
  // Between 0 and most bytes, each of any value from 0 to 255.
  auto bytes = [&](int most) {
    std::string text;
    for (int i = below(most + 1); i > 0; --i) text.push_back(static_cast<char>(below(256)));
    return text;
  };
  // Newlines are removed so the name stays one answer; carriage returns and other bytes are kept.
  std::string name = bytes(80);
  std::erase(name, '\n');
  // The next two answers are a number from 25 to 44 and one from 0 to 3, for the levels and
  // difficulty questions of set-up.
  std::string input =
      name + "\n" + std::to_string(25 + below(20)) + "\n" + std::to_string(below(4)) + "\n";
  const char* separators[] = {" ", "\n", "\t", "\r\n", "\n\n"};
  const char* junk[] = {"x",   "Y",    "I",           "J",           "-",
                        "+7",  "007",  "99999999999", "-2147483649", "2147483647",
                        "1e3", "\x01", "\xc3\xa9",    "\\",          "12abc"};
  for (int i = 0; i < tokens; ++i) {
    // One draw in ten picks a junk token, one raw bytes, one a number 0 to 12, and the other seven
    // a menu number 1 to 8, so the game mostly moves forward.
    switch (below(10)) {
      case 0:
        input += junk[below(std::size(junk))];
        break;
      case 1:
        input += bytes(6);
        break;
      case 2:
        input += std::to_string(below(13));
        break;
      default:
        input += std::to_string(1 + below(8));
        break;
    }
    // A separator follows every token, so several tokens may share a line and some lines are
    // blank.
    input += separators[below(std::size(separators))];
  }
  return input;
}

TEST(RecordedGame, AnyInputPlaysTheSameRecordedReplayedAndResumed) {
  TempFolder folder;
  // Seeding each trial by its number makes any failing trial repeatable.
  for (std::uint32_t trial = 1; trial <= 25; ++trial) {
    std::mt19937 pick(trial);
    const std::string input = junkInput(pick, 600);
    // The game's seed comes from the same generator after the input, so it too is fixed per trial.
    const std::uint64_t seed = pick();
    const std::string whole = folder.file("whole" + std::to_string(trial));

    // The game played with no recording at all is the reference every other run is held to.
    const Played direct = playOn(input, std::nullopt, "", seed);
    const Played recorded = playOn(input, RecordingMode::Record, whole, seed);
    EXPECT_EQ(recorded.status, 0) << recorded.errors;
    EXPECT_EQ(recorded.output, direct.output) << "trial " << trial;
    EXPECT_EQ(recorded.cues, direct.cues) << "trial " << trial;

    const std::string wholeFile = contentsOf(whole);
    // A replay is given no input; it must take every answer from the file, and the check below
    // shows it writes nothing.
    const Played replayed = playOn("", RecordingMode::Replay, whole);
    EXPECT_EQ(replayed.status, 0) << replayed.errors;
    EXPECT_EQ(replayed.output, direct.output) << "trial " << trial;
    EXPECT_EQ(contentsOf(whole), wholeFile);

    // Stopped after a random answer, perhaps in the middle of writing the next one.
    const std::vector<std::string> answers = answersOf(wholeFile);
    // k runs from 1 to size − 1, so at least one answer is in the file and at least one is left to
    // type; with 5 answers k is 1 to 4.
    ASSERT_GT(answers.size(), 2u);
    const std::size_t k = 1 + pick() % (answers.size() - 1);
    std::string stopped = cutAt(wholeFile, k);
    // Half the time a prefix of the next encoded answer line is appended, from 0 bytes up to one
    // short of its length, so it never ends in a newline and the resumed game must drop it.
    if (pick() % 2 == 0)
      stopped += answerLine(answers[k]).substr(0, pick() % answerLine(answers[k]).size());
    const std::string part = folder.file("part" + std::to_string(trial));
    writeFile(part, stopped);
    const Played resumed = playOn(typed(answers, k), RecordingMode::Resume, part);
    SCOPED_TRACE("trial " + std::to_string(trial) + ", resumed after answer " + std::to_string(k));
    // Comparing against the direct game is enough because the recorded game was shown above to
    // match it.
    expectResumedLikeWhole(direct, wholeFile, resumed, contentsOf(part));
  }
}

// A player who looks around, fights, opens the inventory, saves, rests and loads.
const std::vector<std::string> kScript = {
    "Ann", "30", "0", "Y", "1",                           // set-up
    "4",   "5",  "1", "1", "1", "1", "1", "1", "1", "1",  // look around, a fight
    "3",   "1",  "1",                                     // the inventory: first item, equip
    "7",   "6",  "3", "8",                                // save, rest, load
    "5",   "1",  "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"};

std::string scriptInput() {
  std::string input;
  for (const std::string& answer : kScript) input += answer + "\n";
  return input;
}

TEST(RecordedGame, ResumedAtEachKindOfMomentItEndsAsTheWholeGame) {
  TempFolder folder;
  // A fixed seed makes each cut below land at the same moment of the game every run.
  const std::uint64_t seed = 2024;
  const std::string whole = folder.file("whole");
  const Played direct = playOn(scriptInput(), RecordingMode::Record, whole, seed);
  const std::string wholeFile = contentsOf(whole);
  // The file keeps every scripted answer exactly, so the answer counts in the cases index straight
  // into kScript.
  ASSERT_EQ(answersOf(wholeFile), kScript) << direct.output;

  struct Case {
    const char* moment;
    std::size_t answers;  // how many were recorded when the game stopped
    const char* shown;    // the prompt the resumed game shows
  };
  // Each count keeps the first answers of kScript: 5 keeps "Ann", "30", "0", "Y", "1", the whole
  // set-up; 21 stops just before the "8" that loads.
  const Case cases[] = {
      {"before the name", 0, "Enter your name: "},
      {"after set-up", 5, "| 8 = Load | Lvl: "},
      {"inside a fight", 8, "1 = Attack | 2 = Block | 3 = Retreat"},
      {"inside the inventory", 17, "Enter an item number and then 1 to equip or 2 to trash it.\n "},
      {"after a save, before the load", 21, "| 8 = Load | Lvl: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    const std::string part = folder.file(std::string("part ") + c.moment);
    writeFile(part, cutAt(wholeFile, c.answers));
    const Played resumed = playOn(typed(kScript, c.answers), RecordingMode::Resume, part);
    expectResumedLikeWhole(direct, wholeFile, resumed, contentsOf(part));
    // The prompt only has to appear somewhere in the output, since the resumed game may show more
    // of the screen than the prompt.
    const std::size_t shownAt = resumed.output.find(c.shown);
    EXPECT_NE(shownAt, std::string::npos) << resumed.output.substr(0, 600);
  }
}

TEST(RecordedGame, AnEndedGameIsNotResumedAndItsFileIsUntouched) {
  TempFolder folder;
  const std::string path = folder.file("ended");
  // Dead at once: every answer after set-up retreats or rests too long.
  std::string answers = "Ann\n25\n3\nY\n1\n";
  for (int i = 0; i < 400; ++i) answers += "5\n1\n";
  // After death "x" and then "J" are typed; the file must end with the J line.
  answers += "x\nJ\n";
  const Played ended = playOn(answers, RecordingMode::Record, path, 7);
  ASSERT_NE(ended.output.find("Failure. Game over."), std::string::npos) << ended.output;
  const std::string file = contentsOf(path);
  ASSERT_TRUE(endsWith(file, "\nJ\n")) << file;

  // A resume of an ended game is refused with status 1, before any output or cue, and leaves the
  // file as it was.
  const Played resumed = playOn("1\n", RecordingMode::Resume, path);
  EXPECT_EQ(resumed.status, 1);
  EXPECT_EQ(resumed.errors,
            "gloam: '" + path + "': that game has ended; start a new one with --record\n");
  EXPECT_EQ(resumed.output, "");
  EXPECT_TRUE(resumed.cues.empty());
  EXPECT_EQ(contentsOf(path), file);

  // Watching an ended game is still allowed and shows the same game.
  const Played replayed = playOn("", RecordingMode::Replay, path);
  EXPECT_EQ(replayed.status, 0);
  EXPECT_EQ(replayed.output, ended.output);
}

TEST(RecordedGame, AReplayEndsWhereTheRecordingDoesAndReadsNoInput) {
  TempFolder folder;
  const std::string path = folder.file("short");
  // The file holds only two answers, so the replay must stop at the difficulty prompt and ignore
  // the typed input.
  writeFile(path, recordingHead("0.9", 5) + "Ann\n30\n");
  const Played replayed = playOn("2\nY\n1\n", RecordingMode::Replay, path);
  EXPECT_EQ(replayed.status, 0);
  EXPECT_TRUE(
      endsWith(replayed.output, "\nEnter difficulty. 0=normal, 1=hard, 2=harder, 3=hardest. "))
      << replayed.output;
}

TEST(RecordedGame, ANewRecordingNeverOverwritesAFile) {
  TempFolder folder;
  const std::string path = folder.file("taken");
  writeFile(path, "my notes\n");
  // The refusal has status 2, writes no output and leaves only the original file in the folder.
  const Played refused = playOn("Ann\n", RecordingMode::Record, path, 1);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.errors,
            "gloam: '" + path + "': already exists; go on with that game with --resume\n");
  EXPECT_EQ(refused.output, "");
  EXPECT_EQ(contentsOf(path), "my notes\n");
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()),
                    std::filesystem::directory_iterator()),
      1)
      << "no file is left behind";
}

TEST(RecordedGame, ANewRecordingWithoutASeedWritesTheOneItDrew) {
  TempFolder folder;
  const std::string path = folder.file("fresh");
  // With no seed given the game draws its own; the replay below matches only if the seed written
  // in the head is the one that was played.
  const Played played = playOn("Ann\n30\n", RecordingMode::Record, path, std::nullopt);
  EXPECT_EQ(played.status, 0);
  const std::string file = contentsOf(path);
  const Result<Recording> parsed = parseRecording(file);
  ASSERT_TRUE(parsed) << file;
  EXPECT_EQ(parsed->answers, (std::vector<std::string>{"Ann", "30"}));
  EXPECT_EQ(playOn("", RecordingMode::Replay, path).output, played.output);
}

TEST(RecordedGame, ABadFileGetsOneLineAndNoGame) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: no such file
    const char* problem;
  };
  const std::string head = recordingHead("1.0.0", 3);
  const Case cases[] = {
      {"missing", std::nullopt, "does not exist"},
      {"empty", "", "is empty"},
      {"words", "Dear diary,\n", "is not a gloam recording (its first line is wrong)"},
      {"noise", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "is not a gloam recording (its first line is wrong)"},
      {"seedless", "gloam-recording 1 1.0.0\n", "has no seed line"},
      {"bad seed", "gloam-recording 1 1.0.0\nseed x\n",
       "line 2 is not \"seed\" and a whole number from 0 to 18446744073709551615"},
      {"long line", head + "Ann\n" + std::string(300, '7') + "\n",
       "line 4 is longer than any answer can be (more than 256 bytes)"},
  };
  // Each bad file is tried under both Resume and Replay, and each must give status 2, one exact
  // line, no output, and leave the file as it was.
  for (RecordingMode mode : {RecordingMode::Resume, RecordingMode::Replay}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const std::string path = folder.file(c.name);
      // The missing case writes nothing, so that file must still not exist afterwards.
      if (c.bytes) writeFile(path, *c.bytes);
      const Played played = playOn("Ann\n30\n0\n", mode, path);
      EXPECT_EQ(played.status, 2);
      EXPECT_EQ(played.errors, "gloam: '" + path + "': " + c.problem + "\n");
      EXPECT_EQ(played.output, "");
      if (c.bytes) {
        EXPECT_EQ(contentsOf(path), *c.bytes);
      }
      EXPECT_EQ(std::filesystem::exists(path), c.bytes.has_value());
    }
    // An empty name gives the folder itself.
    const Played folderPlayed = playOn("", mode, folder.file(""));
    EXPECT_EQ(folderPlayed.status, 2);
    EXPECT_TRUE(endsWith(folderPlayed.errors, ": is a directory\n")) << folderPlayed.errors;
    // Reading this special file from its start fails with an input/output error, the text the
    // expected line ends with.
    const Played unreadable = playOn("", mode, "/proc/self/mem");
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_TRUE(endsWith(unreadable.errors, ": cannot be read: Input/output error\n"))
        << unreadable.errors;
  }
}

TEST(RecordedGame, ASecondGameOnTheSameFileIsRefused) {
  TempFolder folder;
  const std::string path = folder.file("busy");
  const std::string file = recordingHead("1.0.0", 3) + "Ann\n";
  writeFile(path, file);
  // Another open file holding an exclusive lock stands for a second game already playing this
  // file.
  const int other = open(path.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  const Played refused = playOn("30\n", RecordingMode::Resume, path);
  // The lock is released before the checks, so the replay below does not depend on it.
  close(other);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors, "gloam: '" + path + "': is being played by another game\n");
  EXPECT_EQ(refused.output, "");
  EXPECT_EQ(contentsOf(path), file);
  // Watching it needs no lock.
  EXPECT_EQ(playOn("", RecordingMode::Replay, path).status, 0);
}

TEST(RecordedGame, AResumedGameHoldsAndShowsNoMoreThanTheScreen) {
  TempFolder folder;
  const std::string path = folder.file("asking");
  // Twenty thousand requests for the instructions at the ready question, and no status block
  // since the start: megabytes of output while catching up.
  std::string answers = "Ann\n30\n0\n";
  // Each "I" answers the ready question with a request for the instructions, so catching up prints
  // the instructions twenty thousand times.
  for (int i = 0; i < 20000; ++i) answers += "I\n";
  writeFile(path, recordingHead("1.0.0", 3) + answers);
  // Only "Y" and "1" are typed; the output must stay under 40000 bytes yet still hold the screen
  // reached after "Y".
  const Played resumed = playOn("Y\n1\n", RecordingMode::Resume, path);
  EXPECT_EQ(resumed.status, 0) << resumed.errors;
  EXPECT_LT(resumed.output.size(), 40000u);
  EXPECT_NE(resumed.output.find("Hint: LOOK AROUND.\n\nVery well! "), std::string::npos);
}

TEST(RecordedGame, AnEndedGameWaitingForItsKeyKeepsOnlyTheKey) {
  TempFolder folder;
  const std::string path = folder.file("ended");
  std::string answers = "Ann\n25\n3\nY\n1\n";
  for (int i = 0; i < 400; ++i) answers += "5\n1\n";
  const std::string dead = answers;
  // Five thousand lines of other keys are typed while the ended game waits for J, then J and one
  // more line.
  for (int i = 0; i < 5000; ++i) answers += "x y z\n";
  const Played ended = playOn(answers + "J\nafter\n", RecordingMode::Record, path, 7);
  ASSERT_NE(ended.output.find("Failure. Game over."), std::string::npos) << ended.output;
  const std::string file = contentsOf(path);
  // None of the typed lines before J is kept, and the file ends with the J line.
  EXPECT_TRUE(endsWith(file, "\n\nJ\n")) << file.substr(file.size() - 40);
  EXPECT_EQ(file.find('x'), std::string::npos);

  // The old kind of recording, with every key before J kept, ends the same.
  const std::string old = file.substr(0, file.size() - 2) + "x\ny\nJ\n";
  writeFile(path, old);
  EXPECT_EQ(playOn("", RecordingMode::Replay, path).output, ended.output);
  // A resume of the older file is still refused as an ended game.
  EXPECT_EQ(playOn("", RecordingMode::Resume, path).status, 1);
}

}  // namespace
}  // namespace gloam
