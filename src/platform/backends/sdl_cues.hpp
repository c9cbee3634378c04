#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/cue_paths.hpp"
#include "platform/cues.hpp"

namespace gloam {

// Plays cues through SDL2_mixer on one voice, so a new cue cuts off the one still sounding.
// The device opens on a background thread: start-up never waits for it, a cue asked for before
// it is open is skipped (the latest asynchronous one is played late if the wait was short), and
// with no device at all every call returns at once.
class SdlCuePlayer final : public CuePlayer {
 public:
  explicit SdlCuePlayer(std::vector<std::filesystem::path> roots = cueRoots());
  ~SdlCuePlayer() override;
  SdlCuePlayer(const SdlCuePlayer&) = delete;
  SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

  void play(std::string_view path, CueMode mode) override;
  void stop() override;

  // Waits at most `limit` for the device to open or fail; true when it is open.
  bool waitUntilOpen(std::chrono::milliseconds limit);
  // Whether a cue is sounding now.
  bool sounding();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace gloam
