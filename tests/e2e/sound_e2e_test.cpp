// The game links no audio library: it loads one by itself when the first cue is asked for, so it
// must end at once whatever the loader is doing, and play on where there is none.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/run_exe.hpp"

namespace gloam::testing {
namespace {

namespace fs = std::filesystem;

// Name, levels, difficulty, the greeting and the opening question, then forward to the first
// level with enemies and ten attacks: every blow holds the game for a synchronous cue.
const std::string kFights = "Tester\n25\n0\nY\n1\n" + [] {
  std::string moves;
  for (int i = 0; i < 30; ++i) moves += "1\n";
  for (int i = 0; i < 10; ++i) moves += "5\n1\n";
  return moves;
}();

TEST(SoundEndToEnd, InputThatEndsWhileTheLibraryLoadsEndsTheGameAtOnce) {
  // The input ends before the loading starts, while the libraries load, and about when the
  // device opens. An empty driver name is SDL's own choice: without a sound card it fails.
  for (const char* driver : {"", "dummy"}) {
    for (double delay : {0.0, 0.03, 0.06}) {
      for (int run = 0; run < 5; ++run) {
        ExeOptions options;
        options.environment = {std::string("SDL_AUDIODRIVER=") + driver};
        options.inputDelay = delay;
        ExeRun game = runExe("Bob\n", 5.0, options);
        SCOPED_TRACE(std::string("driver '") + driver + "', input after " + std::to_string(delay));
        EXPECT_FALSE(game.timedOut);
        EXPECT_EQ(game.status, 0);
        EXPECT_EQ(game.errors, "");
        EXPECT_LT(game.seconds, delay + 1.0);
      }
    }
  }
}

TEST(SoundEndToEnd, OnlyAMuteGameLoadsNoAudioLibrary) {
  for (bool mute : {false, true}) {
    ExeOptions options;
    // The loader reports every library it opens on standard error.
    options.environment = {"SDL_AUDIODRIVER=dummy", "LD_DEBUG=files"};
    if (mute) options.args = {"--mute"};
    // Time enough for the libraries to load, were they wanted.
    options.inputDelay = 0.3;
    ExeRun game = runExe("Bob\n", 5.0, options);
    SCOPED_TRACE(mute ? "--mute" : "with sound");
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(game.errors.find("file=libSDL2_mixer") != std::string::npos, !mute);
    EXPECT_EQ(game.errors.find("file=libSDL2-") != std::string::npos, !mute);
  }
}

// The SDL libraries the loader could find, by their real files.
std::set<fs::path> sdlLibraryFiles() {
  std::set<fs::path> files;
  std::error_code error;
  for (const char* top : {"/lib", "/lib64", "/usr/lib", "/usr/lib64", "/usr/local/lib"}) {
    std::vector<fs::path> folders{top};
    for (const auto& entry : fs::directory_iterator(top, error)) {
      if (entry.is_directory(error) && !entry.is_symlink(error)) folders.push_back(entry.path());
    }
    for (const fs::path& folder : folders) {
      for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("libSDL2") || name.find(".so") == std::string::npos) continue;
        const fs::path file = fs::canonical(entry.path(), error);
        if (!error && fs::is_regular_file(file, error)) files.insert(file);
      }
    }
  }
  return files;
}

TEST(SoundEndToEnd, PlaysSilentlyWhereTheSdlLibrariesAreMissing) {
  if (std::system("unshare -rm true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "this machine does not allow a private mount namespace";
  }
  const std::set<fs::path> libraries = sdlLibraryFiles();
  if (libraries.empty()) GTEST_SKIP() << "no SDL libraries installed to hide";
  // In a namespace of its own, every SDL library reads as an empty file before the game starts.
  std::string hide;
  for (const fs::path& file : libraries) {
    hide += "mount --bind /dev/null '" + file.string() + "' && ! test -s '" + file.string() +
            "' || exit 99; ";
  }
  ExeOptions options;
  options.environment = {"SDL_AUDIODRIVER=dummy"};
  options.launcher = {"unshare", "-rm", "sh", "-c", hide + "exec \"$0\""};
  // Time enough for the libraries to load and the device to open, were they there.
  options.inputDelay = 0.5;
  ExeRun game = runExe(kFights, 10.0, options);
  EXPECT_FALSE(game.timedOut);
  EXPECT_EQ(game.status, 0);
  EXPECT_EQ(game.errors, "");
  EXPECT_NE(game.output.find("\nYou hit "), std::string::npos) << game.output;
  // Ten rounds of synchronous cues take well over a second once anything sounds.
  EXPECT_LT(game.seconds, options.inputDelay + 0.5);
}

}  // namespace
}  // namespace gloam::testing
