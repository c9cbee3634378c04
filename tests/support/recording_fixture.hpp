#pragma once

// Games played with a recording in process: a temporary folder for the files, and the game run
// on a scripted console with the real closing pause, so that its key is an answer as well.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "main/game.hpp"
#include "main/recorded_game.hpp"
#include "main/recording.hpp"
#include "platform/pause.hpp"
#include "records/seeding.hpp"
#include "support/doubles.hpp"

namespace gloam::testing {

// A folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gloam-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The answers a recording holds; none when it is not one.
inline std::vector<std::string> answersOf(const std::string& file) {
  Result<Recording> parsed = parseRecording(file);
  return parsed ? parsed->answers : std::vector<std::string>{};
}

// The answers from the `from`-th on, typed as lines.
inline std::string typed(const std::vector<std::string>& answers, std::size_t from = 0) {
  std::string input;
  for (std::size_t i = from; i < answers.size(); ++i) input += answers[i] + "\n";
  return input;
}

// One whole game with every draw and clock count taken from the seed.
inline int seededPlay(std::uint64_t seed) {
  Seeding seeded(seed);
  return exitCode(play());
}

struct Played {
  std::string output;
  int status = -1;
  std::string errors;
  std::vector<CueEvent> cues;
};

// Plays on `input`: directly when no mode is given, otherwise with the recording at `path`.
inline Played playOn(const std::string& input, std::optional<RecordingMode> mode = std::nullopt,
                     const std::string& path = "", std::optional<std::uint64_t> seed = 0) {
  Harness h(input);
  PromptPause pause;
  Use<ConsolePause> usePause(pause);
  Played played;
  if (mode) {
    Result<int, RecordingRefusal> result = playRecording({*mode, path}, seed, "test", seededPlay);
    played.status = result ? result.value() : exitCode(result.problem().status);
    if (!result) played.errors = result.problem().line + "\n";
  } else {
    played.status = seededPlay(seed.value_or(0));
  }
  played.output = h.text();
  played.cues = h.cues.events;
  return played;
}

}  // namespace gloam::testing
