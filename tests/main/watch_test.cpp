#include "main/watch.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "main/recording.hpp"
#include "platform/sleeper.hpp"
#include "support/game_fixture.hpp"
#include "support/recording_fixture.hpp"

namespace gloam {
namespace {

using std::chrono::milliseconds;
using testing::answersOf;
using testing::contentsOf;
using testing::Harness;
using testing::Played;
using testing::playOn;
using testing::TempFolder;
using testing::writeFile;

// Notes each wait and how much of the game had been shown when it began, instead of waiting.
class NotedSleeper final : public Sleeper {
 public:
  explicit NotedSleeper(const std::ostringstream& shown) : shown_(shown) {}
  void sleep(milliseconds span) override { waits.push_back({span, shown_.str().size()}); }

  struct Wait {
    milliseconds span;
    std::size_t shown;
  };
  std::vector<Wait> waits;

 private:
  const std::ostringstream& shown_;
};

struct Watched : Played {
  std::vector<NotedSleeper::Wait> waits;
  bool keyboardRead = false;
};

// Watches the recording at `path` in process, with keys typed that the watch must leave alone.
Watched watchOn(const std::string& path, Watch watch = {}) {
  Harness h("1\n2\nJ\n");
  PromptPause pause;
  Use<ConsolePause> usePause(pause);
  NotedSleeper sleeper(h.output);
  Use<Sleeper> useSleeper(sleeper);
  Watched watched;
  const Result<int, RecordingRefusal> result =
      playRecording({RecordingMode::Replay, path}, std::nullopt, "test",
                    gloam::watched(watch, testing::seededPlay));
  watched.status = result ? result.value() : exitCode(result.problem().status);
  if (!result) watched.errors = result.problem().line + "\n";
  watched.output = h.text();
  watched.cues = h.cues.events;
  watched.waits = sleeper.waits;
  watched.keyboardRead = h.in.tellg() != 0;
  return watched;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Answers of a whole game of seed 1 that ends in death, the closing pause and its J.
const std::string kDeath = fileText(std::string(GLOAM_SOURCE_DIR) + "/tests/transcripts/death.in");
// A short game that opens the inventory, picks an item and equips it.
const std::string kInventory = "Kim\n25\n0\nI\nY\n1\n4\n3\n2\n1\n";

class WatchTest : public ::testing::Test {
 protected:
  // Records `input` as a game of `seed` and returns the file's path.
  std::string recorded(const std::string& input, std::uint64_t seed) {
    const std::string path = folder_.file("game" + std::to_string(count_++) + ".rec");
    Played played = playOn(input, RecordingMode::Record, path, seed);
    EXPECT_EQ(played.status, 0) << played.errors;
    return path;
  }
  std::string file(const std::string& name) const { return folder_.file(name); }

 private:
  TempFolder folder_;
  int count_ = 0;
};

// With each answer taken back out where the watch showed it, what is left is the replay, byte
// for byte: the answers stand where the player typed them, after the text that asked.
TEST_F(WatchTest, ShowsEachAnswerAfterItsPromptAndOtherwiseTheReplay) {
  for (const auto& [input, seed] : {std::pair{kDeath, 1}, std::pair{kInventory, 0}}) {
    const std::string path = recorded(input, static_cast<std::uint64_t>(seed));
    const std::vector<std::string> answers = answersOf(contentsOf(path));
    const Played replayed = playOn("", RecordingMode::Replay, path, std::nullopt);
    const Watched watched = watchOn(path);
    EXPECT_EQ(watched.status, 0) << watched.errors;
    EXPECT_FALSE(watched.keyboardRead);
    ASSERT_EQ(watched.waits.size(), answers.size());

    std::string withoutAnswers;
    std::size_t from = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const std::size_t at = watched.waits[i].shown;
      ASSERT_LE(from, at) << i;
      withoutAnswers += watched.output.substr(from, at - from);
      // The closing pause reads its key unechoed; every other answer is echoed with its Enter.
      const bool pauseKey = withoutAnswers.ends_with(kPausePrompt);
      const std::string echo = pauseKey ? "" : answers[i] + "\n";
      EXPECT_EQ(watched.output.substr(at, echo.size()), echo) << i;
      from = at + echo.size();
    }
    withoutAnswers += watched.output.substr(from);
    EXPECT_EQ(withoutAnswers, replayed.output);
  }
}

TEST_F(WatchTest, StartUpReadsAsOnATerminal) {
  const Watched watched = watchOn(recorded(kInventory, 0));
  EXPECT_TRUE(watched.output.starts_with(
      "You have entered the game.\nEnter your name: Kim\n \n\n"
      "Enter the number of levels, from between 25 to 150. 25\n\n"
      "Enter difficulty. 0=normal, 1=hard, 2=harder, 3=hardest. 0\n\n"
      "Greetings, Kim, are you ready to begin your quest? (Y/N) | (help = I): I\n"))
      << watched.output.substr(0, 400);
}

// About a second before an answer to new text, less before a menu's next key, all scaled.
TEST_F(WatchTest, PausesFollowTheTextAndTheSpeed) {
  const std::string path = recorded(kInventory, 0);
  struct Case {
    double speed;
    milliseconds answer;
    milliseconds nextKey;
  };
  const Case cases[] = {
      {1.0, milliseconds(1000), milliseconds(400)},
      {4.0, milliseconds(250), milliseconds(100)},
      {0.25, milliseconds(4000), milliseconds(1600)},
      {16.0, milliseconds(63), milliseconds(25)},
  };
  for (const Case& c : cases) {
    const Watched watched = watchOn(path, Watch{c.speed});
    std::vector<milliseconds> spans;
    for (const auto& wait : watched.waits) spans.push_back(wait.span);
    // Name, levels, difficulty, I, Y, 1, look around, inventory, the item's number after the
    // list, and its 1 to equip, which follows the number with nothing shown between.
    const std::vector<milliseconds> expected = {c.answer, c.answer, c.answer, c.answer, c.answer,
                                                c.answer, c.answer, c.answer, c.answer, c.nextKey};
    EXPECT_EQ(spans, expected) << c.speed;
  }
}

TEST_F(WatchTest, CuesSoundAsInPlayUnlessMuted) {
  const Played live = playOn(kDeath, std::nullopt, "", 1);
  const std::string path = recorded(kDeath, 1);
  const Watched watched = watchOn(path);
  ASSERT_EQ(watched.cues.size(), live.cues.size());
  ASSERT_FALSE(live.cues.empty());
  for (std::size_t i = 0; i < live.cues.size(); ++i) {
    EXPECT_EQ(watched.cues[i].path, live.cues[i].path) << i;
    EXPECT_EQ(watched.cues[i].mode, live.cues[i].mode) << i;
  }

  Harness h;
  NotedSleeper sleeper(h.output);
  Use<Sleeper> useSleeper(sleeper);
  Options options{
      .mute = true, .recording = RecordingRequest{RecordingMode::Replay, path}, .watch = Watch{}};
  EXPECT_EQ(play(options), ExitStatus::Played);
  EXPECT_TRUE(h.cues.events.empty());
  EXPECT_FALSE(sleeper.waits.empty());
}

// A stranger's recording whose name is a terminal escape: no escape reaches the screen.
TEST_F(WatchTest, NameHoldingAnEscapeIsShownMended) {
  const std::string path = file("escape.rec");
  writeFile(path, recordingHead("test", 0) + "\\x1B]0;PWN\\x07\n25\n0\nY\n1\n");
  const Played replayed = playOn("", RecordingMode::Replay, path, std::nullopt);
  const Watched watched = watchOn(path);
  for (const Played* played : {static_cast<const Played*>(&watched), &replayed}) {
    EXPECT_EQ(played->status, 0) << played->errors;
    EXPECT_EQ(played->output.find_first_of("\x1B\x07"), std::string::npos) << played->output;
    EXPECT_NE(played->output.find("Greetings, ?]0;PWN?, are you ready"), std::string::npos);
  }
  EXPECT_NE(watched.output.find("Enter your name: ?]0;PWN?\n"), std::string::npos);
}

TEST_F(WatchTest, BadFileIsRefusedAsByTheReplay) {
  const std::string path = file("bad.rec");
  writeFile(path, "not a recording\n");
  for (const std::string& name : {path, file("missing.rec")}) {
    const Played replayed = playOn("", RecordingMode::Replay, name, std::nullopt);
    const Watched watched = watchOn(name);
    EXPECT_EQ(watched.status, 2);
    EXPECT_EQ(watched.errors, replayed.errors);
    EXPECT_EQ(watched.output, "");
    EXPECT_TRUE(watched.waits.empty());
  }
}

}  // namespace
}  // namespace gloam
