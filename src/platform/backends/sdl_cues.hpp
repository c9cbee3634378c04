#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cue_paths.hpp"
#include "platform/cues.hpp"

namespace gloam {

// The names SDL2 and SDL2_mixer are loaded by, each list tried in order until one loads.
struct SdlLibraries {
  std::vector<std::string> sdl;
  std::vector<std::string> mixer;
};

// Where this system keeps them.
SdlLibraries sdlLibraries();

// Plays cues through SDL2_mixer on one voice, so a new cue cuts off the one still sounding.
// The game links no audio library: a background thread loads SDL2 and SDL2_mixer and opens the
// device, so start-up never waits for either. A cue asked for before the device is open is
// skipped (the latest asynchronous one is played late if the wait was short), and where the
// libraries or the device are missing every call returns at once, silently.
class SdlCuePlayer final : public CuePlayer {
 public:
  explicit SdlCuePlayer(std::vector<std::filesystem::path> roots = cueRoots(),
                        SdlLibraries libraries = sdlLibraries());
  ~SdlCuePlayer() override;
  SdlCuePlayer(const SdlCuePlayer&) = delete;
  SdlCuePlayer& operator=(const SdlCuePlayer&) = delete;

  void play(std::string_view path, CueMode mode) override;
  void stop() override;
  void settle() override;

  // Waits at most `limit` for the libraries to load and the device to open, or for either to
  // fail; true when the device is open.
  bool waitUntilOpen(std::chrono::milliseconds limit);
  // Whether a cue is sounding now.
  bool sounding();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace gloam
