/*
 * Checks SdlCuePlayer against SDL's dummy audio driver, using tones of known length written into a
 * temporary CueFolder. Sync cues block for about their length, async cues return at once, a new
 * cue or stop() silences the one sounding, and unplayable files return at once. A bad driver or
 * missing libraries leave every call silent and immediate, with nothing printed to stderr. Timings
 * come from secondsTaken and are held within the kEarly and kLate margins. The game tests wrap the
 * player in TimedCues, installed through Use<CuePlayer>, so a real game or a replayed recording
 * can be timed cue by cue.
 */
#include "platform/backends/sdl_cues.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "combat/combat.hpp"
#include "main/game.hpp"
#include "platform/console.hpp"
#include "support/doubles.hpp"
#include "support/recording_fixture.hpp"

namespace gloam {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The dummy driver plays in real time; the margins allow for a busy two-core machine.
constexpr double kAtOnce = 0.15;
// A cue of length L passes if its call took between L − kEarly and L + kLate seconds; for
// short.wav that is 0.05 to 0.4 s.
constexpr double kEarly = 0.05;
constexpr double kLate = 0.3;

// Writes the low bytes bytes of value, lowest first, so putLE(out, 16, 2) writes 0x10 0x00.
void putLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// A mono 16-bit 22050 Hz tone of the given length.
void writeTone(const fs::path& file, double seconds) {
  // The file shape matches GoodWave in the cue-file test: PCM, mono, 16-bit at 22050 Hz.
  constexpr std::uint32_t kRate = 22050;
  // Truncated toward zero: 0.1 s gives 2205 frames, 4410 data bytes and a RIFF size of 4446.
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // 36 counts the bytes after this field up to the samples: "WAVE" (4), the fmt chunk (8 + 16) and
  // the data header (8).
  putLE(out, 36 + frames * 2, 4);
  out.write("WAVEfmt ", 8);
  putLE(out, 16, 4);
  putLE(out, 1, 2);  // PCM
  putLE(out, 1, 2);  // mono
  putLE(out, kRate, 4);
  // The byte rate is the sample rate times 2 bytes per mono 16-bit frame, and a block is those 2
  // bytes.
  putLE(out, kRate * 2, 4);
  putLE(out, 2, 2);
  putLE(out, 16, 2);
  out.write("data", 4);
  putLE(out, frames * 2, 4);
  // The level flips every 25 frames, so one period is 50 frames, or 441 Hz; 0xF800 read as a
  // signed 16-bit sample is −2048.
  for (std::uint32_t i = 0; i < frames; ++i) {
    // A quiet square wave of about 440 Hz.
    putLE(out, (i / 25) % 2 == 0 ? 0x0800u : 0xF800u, 2);
  }
}

// The steady clock cannot jump with wall-clock changes, so a measured duration stays non-negative.
template <class F>
double secondsTaken(F&& f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Used only to label failure messages.
const char* modeName(CueMode mode) {
  return mode == CueMode::Sync ? "sync" : "async";
}

// A folder of cues the test writes itself, removed afterwards.
class CueFolder {
 public:
  CueFolder() {
    std::string pattern = (fs::temp_directory_path() / "gloam-cues-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, which is why pattern is assigned to path_
    // only afterwards.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    writeTone(path_ / "short.wav", 0.1);
    writeTone(path_ / "middle.wav", 0.3);
    writeTone(path_ / "long.wav", 0.6);
    // A zero-byte file, then a text file with no RIFF header.
    std::ofstream(path_ / "empty.wav", std::ios::binary);
    std::ofstream(path_ / "garbage.wav", std::ios::binary) << "this is not a wave file at all";
    // A wave header that promises data the file does not hold.
    std::ofstream truncated(path_ / "truncated.wav", std::ios::binary);
    // Only the first 16 bytes of a header are written, ending right after the fmt chunk id, so the
    // declared sizes name bytes that are not there.
    truncated.write("RIFF\xff\xff\x00\x00WAVEfmt ", 16);
    // A directory with a cue's name, so play must handle a path that is not a regular file.
    fs::create_directory(path_ / "folder.wav");
  }
  ~CueFolder() {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, error);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Points standard error at a file for as long as it lives.
class CapturedStderr {
 public:
  explicit CapturedStderr(fs::path file) : file_(std::move(file)) {
    // Flushing first sends any stdio output already buffered to the old stderr, not into the
    // capture file.
    std::fflush(stderr);
    // saved_ keeps a duplicate of the original descriptor 2 so restore can put it back.
    saved_ = dup(STDERR_FILENO);
    int fd = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
      // After dup2, descriptor 2 refers to the file; fd is an extra reference and is closed.
      dup2(fd, STDERR_FILENO);
      close(fd);
    }
  }
  ~CapturedStderr() { restore(); }
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;

  // Puts standard error back and returns what was written to it.
  std::string restore() {
    // Setting saved_ to -1 makes a second call, such as the destructor after an explicit restore,
    // skip the dup2 and only read the file again.
    if (saved_ >= 0) {
      // Output still buffered by stdio goes to the file before descriptor 2 is switched back.
      std::fflush(stderr);
      dup2(saved_, STDERR_FILENO);
      close(saved_);
      saved_ = -1;
    }
    std::ifstream in(file_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path file_;
  int saved_ = -1;
};

class SdlCuePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver must be chosen before the player is built; the overwrite flag 1 replaces any
    // value already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // player is an optional so it can be built here, after the environment is set. Declared after
    // folder, it is destroyed first, before the tone files are removed.
    player.emplace(std::vector<fs::path>{folder.path()});
    ASSERT_TRUE(player->waitUntilOpen(5000ms)) << "the dummy audio driver did not open";
  }

  CueFolder folder;
  std::optional<SdlCuePlayer> player;
};

TEST_F(SdlCuePlayerTest, SyncCueHoldsTheGameForItsLength) {
  struct Case {
    const char* file;
    double seconds;
  };
  for (const Case& c : {Case{"short.wav", 0.1}, Case{"middle.wav", 0.3}, Case{"long.wav", 0.6}}) {
    double taken = secondsTaken([&] { player->play(c.file, CueMode::Sync); });
    EXPECT_GE(taken, c.seconds - kEarly) << c.file;
    EXPECT_LE(taken, c.seconds + kLate) << c.file;
    // Once a sync play has returned, its cue has finished and nothing is left sounding.
    EXPECT_FALSE(player->sounding()) << c.file;
  }
}

TEST_F(SdlCuePlayerTest, AsyncCueReturnsAtOnceAndEndsByItself) {
  EXPECT_LT(secondsTaken([&] { player->play("long.wav", CueMode::Async); }), kAtOnce);
  EXPECT_TRUE(player->sounding());
  // The 0.6 s tone plus a 300 ms margin.
  std::this_thread::sleep_for(0.6s + 300ms);
  EXPECT_FALSE(player->sounding());
}

TEST_F(SdlCuePlayerTest, NewCueOfEitherModeCutsOffTheSoundingOne) {
  for (CueMode mode : {CueMode::Async, CueMode::Sync}) {
    auto start = std::chrono::steady_clock::now();
    // Timing starts before the long cue. At 300 ms its 0.6 s would still be sounding, so silence
    // shows the second cue cut it off and then ended within its own 0.1 s.
    player->play("long.wav", CueMode::Async);
    player->play("short.wav", mode);
    // Long before the first cue would end, the short one is over too.
    std::this_thread::sleep_until(start + 300ms);
    EXPECT_FALSE(player->sounding()) << modeName(mode);
  }
}

TEST_F(SdlCuePlayerTest, StopSilencesTheSoundingCue) {
  player->play("long.wav", CueMode::Async);
  ASSERT_TRUE(player->sounding());
  player->stop();
  EXPECT_FALSE(player->sounding());
}

TEST_F(SdlCuePlayerTest, UnplayableCueReturnsAtOnceAsIfItHadPlayed) {
  // The empty path is included among the unplayable names.
  const char* paths[] = {"missing.wav",   "empty.wav",  "garbage.wav",
                         "truncated.wav", "folder.wav", ""};
  for (CueMode mode : {CueMode::Async, CueMode::Sync}) {
    for (const char* path : paths) {
      // Each path is tried right after long.wav starts. The expected silence shows the unplayable
      // cue still stopped long.wav, acting like a cue of no length.
      player->play("long.wav", CueMode::Async);
      EXPECT_LT(secondsTaken([&] { player->play(path, mode); }), kAtOnce)
          << "'" << path << "' " << modeName(mode);
      // Had it played, it would have cut off the cue before it.
      EXPECT_FALSE(player->sounding()) << "'" << path << "' " << modeName(mode);
    }
  }
}

TEST(SdlCuePlayerStartTest, AsyncCueAskedForWhileTheDeviceOpensStillPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CueFolder folder;
  SdlCuePlayer player({folder.path()});
  // The cue is asked for before waitUntilOpen. It sounding after the open shows that a request
  // made while the device opens is kept and played.
  player.play("long.wav", CueMode::Async);
  ASSERT_TRUE(player.waitUntilOpen(5000ms));
  EXPECT_TRUE(player.sounding());
}

TEST(SdlCuePlayerStartTest, WithoutAUsableDriverEveryCallReturnsAtOnce) {
  // An unknown driver name makes the open fail; waitUntilOpen reports false rather than waiting
  // out its timeout with a true.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  CueFolder folder;
  SdlCuePlayer player({folder.path()});
  EXPECT_FALSE(player.waitUntilOpen(5000ms));
  for (CueMode mode : {CueMode::Async, CueMode::Sync}) {
    EXPECT_LT(secondsTaken([&] { player.play("long.wav", mode); }), kAtOnce) << modeName(mode);
  }
  EXPECT_LT(secondsTaken([&] { player.stop(); }), kAtOnce);
  EXPECT_FALSE(player.sounding());
}

TEST(SdlCuePlayerStartTest, LeavesCtrlCAlone) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct sigaction before {};
  // The SIGINT disposition is read before and after the device opens; an unchanged handler shows
  // that opening audio installs none of its own.
  sigaction(SIGINT, nullptr, &before);
  CueFolder folder;
  SdlCuePlayer player({folder.path()});
  ASSERT_TRUE(player.waitUntilOpen(5000ms));
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST(SdlCuePlayerStartTest, KeepsAudioLibraryNoiseOffTheConsole) {
  // Without a sound card ALSA reports its failure on standard error; with one it stays quiet.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  CueFolder folder;
  // The capture starts before the player exists. The player is scoped so that it is destroyed
  // before restore, which captures output from both start-up and shutdown.
  CapturedStderr noise(folder.path() / "stderr.txt");
  {
    SdlCuePlayer player({folder.path()});
    // The result is ignored: with ALSA the device may or may not open, and only stderr is checked.
    player.waitUntilOpen(5000ms);
    player.play("short.wav", CueMode::Sync);
  }
  EXPECT_EQ(noise.restore(), "");
}

TEST(SdlCuePlayerStartTest, WithoutTheLibrariesEverythingIsSilentAndAtOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Each case swaps one library name for one that does not load or lacks the needed functions, and
  // keeps the usual name for the other.
  const SdlLibraries usual = sdlLibraries();
  struct Case {
    const char* what;
    SdlLibraries libraries;
  };
  const Case cases[] = {
      {"no SDL2", {{"libgloam-no-such-sdl.so.0"}, usual.mixer}},
      {"no SDL2_mixer", {usual.sdl, {"libgloam-no-such-mixer.so.0"}}},
      // A library that loads but holds none of the mixer's functions.
      {"functions missing", {usual.sdl, {"libm.so.6"}}},
  };
  for (const Case& c : cases) {
    CueFolder folder;
    CapturedStderr noise(folder.path() / "stderr.txt");
    {
      SdlCuePlayer player({folder.path()}, c.libraries);
      // This first call comes before waitUntilOpen, so a play made while loading is still failing
      // must also return at once.
      EXPECT_LT(secondsTaken([&] { player.play("long.wav", CueMode::Async); }), kAtOnce) << c.what;
      EXPECT_FALSE(player.waitUntilOpen(5000ms)) << c.what;
      for (CueMode mode : {CueMode::Async, CueMode::Sync}) {
        EXPECT_LT(secondsTaken([&] { player.play("long.wav", mode); }), kAtOnce)
            << c.what << " " << modeName(mode);
      }
      EXPECT_LT(secondsTaken([&] { player.stop(); }), kAtOnce) << c.what;
      EXPECT_FALSE(player.sounding()) << c.what;
    }
    EXPECT_EQ(noise.restore(), "") << c.what;
  }
}

// Passes the game's cues on to a real player, timing each one.
class TimedCues final : public CuePlayer {
 public:
  // seconds is how long the wrapped play call blocked its caller.
  struct Heard {
    std::string path;
    CueMode mode;
    double seconds;
  };

  explicit TimedCues(CuePlayer& player) : player_(player) {}
  void play(std::string_view path, CueMode mode) override {
    // Timing the inner call records how long each cue held the game, in the order the game asked
    // for the cues.
    heard.push_back({std::string(path), mode, secondsTaken([&] { player_.play(path, mode); })});
  }
  void stop() override { player_.stop(); }
  // stop and settle are passed straight through, so the wrapper changes nothing but the record it
  // keeps.
  void settle() override { player_.settle(); }

  std::vector<Heard> heard;

 private:
  CuePlayer& player_;
};

TEST(SdlCuePlayerInGame, StartUpCueAndFightCuesPlayThroughTheLoadedLibrary) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CueFolder folder;
  // cuePath names a file inside data/, so the folder must exist before the tones are written.
  fs::create_directory(folder.path() / "data");
  writeTone(folder.path() / cuePath(Cue::Opening), 0.6);
  writeTone(folder.path() / cuePath(Cue::Blow), 0.3);
  // A harness with no input, so the game ends as soon as it asks for an answer.
  testing::Harness h;
  SdlCuePlayer player({folder.path()});
  TimedCues timed(player);
  Use<CuePlayer> useTimed(timed);

  // The game asks for its opening cue while the libraries are still loading, and goes on.
  EXPECT_EQ(play(), ExitStatus::Played);
  ASSERT_FALSE(timed.heard.empty());
  EXPECT_EQ(timed.heard[0].path, cuePath(Cue::Opening));
  // The opening cue's call returned at once, even though the device had not yet opened.
  EXPECT_LT(timed.heard[0].seconds, kAtOnce);
  ASSERT_TRUE(player.waitUntilOpen(5000ms));
  // The opening tone lasts 0.6 s, so it is still sounding right after the open, once it has
  // started.
  EXPECT_TRUE(player.sounding()) << "the opening cue was not played once the device opened";

  // Bare fists against a foe of the player's own rating: each blow, given and taken, holds the
  // fight for its cue.
  timed.heard.clear();
  Player tess{"Tess", 100, 90, 90, 90, 100, 25, 15};
  std::vector<Level> levels(3);
  levels[2].enemies.push_back({"Ghoul", 1000, 15, 25});
  // The input is rearmed with one answer, and clear() resets the end-of-input state left by the
  // earlier play().
  h.in.str("1\n");
  h.in.clear();
  // Scripts the combat rolls to 0 and 0.
  h.random.script(Routine::Combat, {0, 0});
  // The fight takes "1". When it asks again the input is gone, and the reader's InputClosed ends
  // doCombat.
  EXPECT_THROW(doCombat(tess, levels, 2, kStartingHpRate), InputClosed);
  int blows = 0;
  for (const TimedCues::Heard& cue : timed.heard) {
    if (cue.path != cuePath(Cue::Blow)) continue;
    ++blows;
    // Each blow must be synchronous and block for about the 0.3 s length of its tone.
    EXPECT_EQ(cue.mode, CueMode::Sync);
    EXPECT_GE(cue.seconds, 0.3 - kEarly);
    EXPECT_LE(cue.seconds, 0.3 + kLate);
  }
  // Two blows: one given and one taken before the input ran out.
  EXPECT_EQ(blows, 2);
}

// A replay runs faster than anyone types: it waits for the device before its first cue, and then
// its cues sound and its synchronous cues hold it, as in play.
TEST(SdlCuePlayerInGame, AReplayWaitsForTheDeviceAndItsSynchronousCuesHold) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  CueFolder folder;
  fs::create_directory(folder.path() / "data");
  writeTone(folder.path() / cuePath(Cue::Opening), 0.6);
  writeTone(folder.path() / cuePath(Cue::Blow), 0.3);
  const std::string path = (folder.path() / "fights.rec").string();
  // The scripted answers for the recorded game: a name, setup answers, then repeated menu choices
  // to reach fights.
  std::string fights = "Tester\n25\n0\nY\n1\n";
  for (int i = 0; i < 30; ++i) fights += "1\n";
  for (int i = 0; i < 10; ++i) fights += "5\n1\n";
  {
    testing::Harness h(fights);
    // Recording happens in its own scope, so its Harness is gone before the replay's empty one is
    // built.
    ASSERT_TRUE(playRecording({RecordingMode::Record, path}, 3, "test", testing::seededPlay));
  }
  // The replay has no input, so every answer comes from the recording file.
  testing::Harness h;
  SdlCuePlayer player({folder.path()});
  TimedCues timed(player);
  Use<CuePlayer> useTimed(timed);
  ASSERT_TRUE(
      playRecording({RecordingMode::Replay, path}, std::nullopt, "test", testing::seededPlay));
  ASSERT_FALSE(timed.heard.empty());
  EXPECT_EQ(timed.heard[0].path, cuePath(Cue::Opening));
  int held = 0;
  for (const TimedCues::Heard& cue : timed.heard) {
    // Only blows whose call blocked for nearly their 0.3 s tone count as held.
    if (cue.path == cuePath(Cue::Blow) && cue.seconds >= 0.3 - kEarly) ++held;
  }
  EXPECT_GE(held, 2) << "the replay's blows did not hold it";
}

}  // namespace
}  // namespace gloam
