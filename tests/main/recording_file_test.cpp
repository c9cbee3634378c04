/*
 * Checks how a recording file is made and kept: what refuses a name, the mode a new file gets,
 * side files left by killed games, writes that fail partway, files changed by another program
 * mid-game, paths that are no file, and the size ceiling. Most tests play through playOn; two set
 * up a FileWriter or a Console with Use, and one calls playRecording directly. Each checks the
 * exit status, the exact line refusedLine builds and which names are left in the folder.
 */
#include "platform/recording_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <istream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "main/recorded_game.hpp"
#include "main/recording.hpp"
#include "support/recording_fixture.hpp"

// How a recording file is made and kept: what stands in the way of a new one, who may read it,
// what a killed game leaves, and what happens when writing fails or another program changes it.

namespace gloam {
namespace {

using testing::contentsOf;
using testing::Played;
using testing::playOn;
using testing::TempFolder;
using testing::writeFile;

namespace fs = std::filesystem;

// Five set-up answers followed by two more "4" answers.
const std::string kFirstAnswers = "Ann\n30\n0\nY\n1\n4\n4\n";

// Names are sorted so comparisons do not depend on the order the directory lists them.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string refusedLine(const std::string& path, const std::string& problem) {
  return "gloam: '" + path + "': " + problem + "\n";
}

TEST(RecordingFile, ANameThatIsNotFreeIsRefusedForWhatStandsThere) {
  TempFolder folder;
  const std::string base = folder.file("");
  fs::create_directory(base + "room");
  fs::create_symlink(base + "nowhere", base + "dangling");
  // A link that names itself, so following it never ends.
  fs::create_symlink(base + "loop", base + "loop");
  fs::create_symlink(base + "room", base + "to room");
  ASSERT_EQ(mkfifo((base + "pipe").c_str(), 0600), 0);
  writeFile(base + "taken", "notes\n");
  struct Case {
    std::string name;
    int status;
    std::string problem;
  };
  const Case cases[] = {
      {"room", 2, "is a directory"},
      {"to room", 2, "is a directory"},
      {"dangling", 2, "is a symbolic link to nothing"},
      {"loop", 2, "is a loop of symbolic links"},
      {"pipe", 2, "already exists and is no file"},
      {"taken", 2, "already exists; go on with that game with --resume"},
      {"no folder/x.rec", 2, "cannot be created: its folder does not exist"},
  };
  // The names present before any attempt; after each refusal the folder must hold exactly these.
  const std::vector<std::string> before = namesIn(base);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Played played = playOn(kFirstAnswers, RecordingMode::Record, base + c.name, 1);
    EXPECT_EQ(played.status, c.status);
    EXPECT_EQ(played.errors, refusedLine(base + c.name, c.problem));
    EXPECT_EQ(played.output, "");
    EXPECT_EQ(namesIn(base), before) << "a file was left behind";
  }
  EXPECT_EQ(contentsOf(base + "taken"), "notes\n");
}

TEST(RecordingFile, AnyNameTheFolderTakesIsRecordedAndNothingElseIsLeft) {
  TempFolder folder;
  // 255 bytes is the longest single name most Linux file systems take.
  const std::string path = folder.file(std::string(255, 'r'));
  const Played played = playOn(kFirstAnswers, RecordingMode::Record, path, 1);
  EXPECT_EQ(played.status, 0) << played.errors;
  // Only the recording itself is left, so no side file survives a finished game.
  EXPECT_EQ(namesIn(folder.file("")), std::vector<std::string>{std::string(255, 'r')});
  EXPECT_EQ(playOn("", RecordingMode::Replay, path).output, played.output);
}

TEST(RecordingFile, ANewRecordingIsReadableAsTheUmaskSays) {
  TempFolder folder;
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    const std::string path = folder.file("mask" + std::to_string(mask));
    // The mask is restored right after the game, so it stays set for that one run only.
    const mode_t saved = umask(mask);
    const Played played = playOn("Ann\n", RecordingMode::Record, path, 1);
    umask(saved);
    EXPECT_EQ(played.status, 0) << played.errors;
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mode is 0666 less the masked bits: 077 gives 0600, 022 gives 0644 and 002 gives 0664.
    EXPECT_EQ(info.st_mode & 0777u, 0666u & ~mask);
  }
}

TEST(RecordingFile, ASideFileLeftByAKilledGameIsClearedButOneInUseIsNot) {
  TempFolder folder;
  const std::string path = folder.file("game.rec");
  const std::string side = sideFileOf(path);
  EXPECT_EQ(fs::path(side).parent_path(), fs::path(path).parent_path());

  // A side file cut off mid-head and not locked stands for one a killed game left; the new
  // recording must clear it.
  writeFile(side, "gloam-recording 2 1.0.0 rules 1\nse");
  const Played cleared = playOn("Ann\n", RecordingMode::Record, path, 1);
  EXPECT_EQ(cleared.status, 0) << cleared.errors;
  EXPECT_EQ(namesIn(folder.file("")), std::vector<std::string>{"game.rec"});

  const std::string other = folder.file("other.rec");
  writeFile(sideFileOf(other), "");
  // A locked side file stands for another game making the same recording, so this one is refused
  // with status 1 and creates no file.
  const int held = open(sideFileOf(other).c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const Played refused = playOn("Ann\n", RecordingMode::Record, other, 1);
  close(held);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.errors, refusedLine(other, "is being made by another game"));
  EXPECT_FALSE(fs::exists(other));
}

// Writes the first `good` calls in full, then `partly` bytes of the next, then fails as a full
// disk does.
class FailingWriter final : public FileWriter {
 public:
  FailingWriter(int good, long partly) : good_(good), partly_(partly) {}
  long write(int fd, const char* bytes, std::size_t count) override {
    // Post-decrement lets exactly good calls through: good = 1 passes the first write and fails
    // the second.
    if (good_-- > 0) return static_cast<long>(::write(fd, bytes, count));
    // A partial write is made only when partly is smaller than the request; partly is then zeroed
    // so the following call fails.
    if (partly_ > 0 && static_cast<std::size_t>(partly_) < count) {
      const long n = static_cast<long>(::write(fd, bytes, static_cast<std::size_t>(partly_)));
      partly_ = 0;
      return n;
    }
    // ENOSPC is what makes the message end "No space left on device".
    errno = ENOSPC;
    return -1;
  }

 private:
  int good_;
  long partly_;
};

TEST(RecordingFile, AWriteThatFailsStopsTheGameWithEveryAnswerItTookAndNoMore) {
  TempFolder folder;
  const std::string head = recordingHead("test", 1);
  struct Case {
    const char* name;
    int good;
    long partly;
    int status;
    const char* problem;
    std::string kept;  // empty: no file at all
  };
  // With good = 3 the head, "Ann" and "30" are written and one byte of the third line; the kept
  // file ends after "30", so the half line is not kept.
  const Case cases[] = {
      {"the head fails", 0, 0, 2, "cannot be written: No space left on device", ""},
      {"half the head is written", 0, 10, 2, "cannot be written: No space left on device", ""},
      {"the first answer fails", 1, 0, 1, "cannot take the answer: No space left on device", head},
      {"the third answer is half written", 3, 1, 1,
       "cannot take the answer: No space left on device", head + "Ann\n30\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    FailingWriter writer(c.good, c.partly);
    // The game writes through writer for this case, so the failures above happen inside the played
    // game.
    Use<FileWriter> failing(writer);
    const Played played = playOn(kFirstAnswers, RecordingMode::Record, path, 1);
    EXPECT_EQ(played.status, c.status);
    EXPECT_EQ(played.errors, refusedLine(path, c.problem));
    if (c.kept.empty()) {
      EXPECT_FALSE(fs::exists(path));
    } else {
      EXPECT_EQ(contentsOf(path), c.kept);
    }
  }
  // Only the two cases that kept a file leave a name; the cases where the head failed leave
  // nothing, not even a side file.
  EXPECT_EQ(namesIn(folder.file("")).size(), 2u) << "a side file was left behind";
}

// Input handed to the game a line at a time; `before(k)` runs when line k is first asked for,
// after the game took every answer before it.
class LineByLine final : public std::streambuf {
 public:
  LineByLine(std::vector<std::string> lines, std::function<void(std::size_t)> before)
      : lines_(std::move(lines)), before_(std::move(before)) {}

 protected:
  int_type underflow() override {
    // Running out of lines reports end of input rather than waiting.
    if (next_ == lines_.size()) return traits_type::eof();
    // The game asks for more only once its buffer is empty, so the callback runs after every
    // earlier line has been read.
    before_(next_);
    line_ = lines_[next_++] + "\n";
    // The line is held in a member so the buffer handed to setg stays valid while the game reads
    // from it.
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::function<void(std::size_t)> before_;
  std::size_t next_ = 0;
  std::string line_;
};

TEST(RecordingFile, AFileChangedByAnotherProgramWhileRecordingStopsTheGame) {
  TempFolder folder;
  struct Case {
    const char* name;
    std::function<void(const std::string&)> change;
    const char* problem;
  };
  const Case cases[] = {
      {"deleted", [](const std::string& path) { fs::remove(path); },
       "the file was deleted by another program"},
      {"replaced",
       [](const std::string& path) {
         writeFile(path + ".new", "mine\n");
         fs::rename(path + ".new", path);
       },
       "the file was replaced by another program"},
      {"cut short", [](const std::string& path) { fs::resize_file(path, 10); },
       "the file was changed by another program (it holds 10 bytes, not 48)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    testing::Harness h;
    LineByLine lines({"Ann", "30", "0", "Y", "1", "4"}, [&](std::size_t k) {
      if (k == 3) c.change(path);
    });
    std::istream in(&lines);
    Console console{in, h.output};
    Use<Console> useConsole(console);
    Result<int, RecordingRefusal> played =
        playRecording({RecordingMode::Record, path}, 1, "1.0.0", testing::seededPlay);
    ASSERT_FALSE(played);
    EXPECT_EQ(played.problem().status, ExitStatus::CannotGoOn);
    EXPECT_EQ(played.problem().line + "\n",
              refusedLine(path, std::string("cannot take the answer: ") + c.problem));
  }
}

TEST(RecordingFile, AGameGoesOnOnlyInAFileButIsShownFromAPipe) {
  TempFolder folder;
  const std::string whole = folder.file("whole.rec");
  const Played played = playOn(kFirstAnswers, RecordingMode::Record, whole, 1);
  ASSERT_EQ(played.status, 0) << played.errors;
  const std::string pipe = folder.file("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Devices are not regular files, so a resume there is refused with status 2.
  for (const char* device : {"/dev/zero", "/dev/null"}) {
    const Played resumed = playOn("", RecordingMode::Resume, device);
    EXPECT_EQ(resumed.status, 2);
    EXPECT_EQ(resumed.errors, refusedLine(device, "is not a file; a game goes on only in a file"));
  }
  const Played resumed = playOn("", RecordingMode::Resume, pipe);
  EXPECT_EQ(resumed.errors, refusedLine(pipe, "is not a file; a game goes on only in a file"));
  // Shown from a pipe, a recording is read as `cat` would: to the writer's end.
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << contentsOf(whole); });
  const Played replayed = playOn("", RecordingMode::Replay, pipe);
  writer.join();
  EXPECT_EQ(replayed.status, 0) << replayed.errors;
  EXPECT_EQ(replayed.output, played.output);
}

TEST(RecordingFile, ARecordingStopsTakingAnswersAtItsCeiling) {
  TempFolder folder;
  const std::string path = folder.file("full.rec");
  // Numbers out of range at the levels question, each kept, until one more would not fit.
  std::string file = recordingHead("1.0.0", 3) + "Ann\n";
  // Each long answer takes 250 bytes with its newline, and 1 with 248 leading zeros is still a
  // number for the levels question.
  const std::string longOne = std::string(248, '0') + "1\n";
  while (file.size() + longOne.size() + 2 <= kLargestRecording) file += longOne;
  while (file.size() + 2 <= kLargestRecording) file += "1\n";
  writeFile(path, file);
  // The file is filled so that the two bytes of "1\n" no longer fit, so the typed answer is
  // refused with status 1 and the file is left as it was.
  const Played resumed = playOn("1\n", RecordingMode::Resume, path);
  EXPECT_EQ(resumed.status, 1);
  EXPECT_EQ(
      resumed.errors,
      refusedLine(path, "cannot take the answer: the recording is full (it holds at most 1 MiB)"));
  EXPECT_EQ(contentsOf(path), file);
  EXPECT_EQ(playOn("", RecordingMode::Replay, path).status, 0);
}

}  // namespace
}  // namespace gloam
