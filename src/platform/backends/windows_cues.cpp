#include <windows.h>
// mmsystem.h needs the types of windows.h first.
#include <mmsystem.h>

#include <optional>
#include <string>

#include "platform/cue_paths.hpp"
#include "platform/cues.hpp"

namespace gloam {

namespace {

// Plays cues through the system's own player, which keeps one cue at a time.
class SystemCuePlayer final : public CuePlayer {
 public:
  void play(std::string_view path, CueMode mode) override {
    std::optional<std::filesystem::path> found = findCue(path, roots_);
    // The wide path: a folder named outside the system's code page still reaches the player.
    std::filesystem::path file = found ? *found : std::filesystem::path(path);
    // SND_NODEFAULT: a missing or unplayable file stays silent instead of sounding the
    // system's default beep.
    DWORD flags = SND_FILENAME | SND_NODEFAULT;
    if (mode == CueMode::Async) flags |= SND_ASYNC;
    PlaySoundW(file.c_str(), nullptr, flags);
  }
  void stop() override { PlaySoundW(nullptr, nullptr, SND_PURGE | SND_ASYNC); }

 private:
  std::vector<std::filesystem::path> roots_ = cueRoots();
};

}  // namespace

template <>
CuePlayer& defaultOf<CuePlayer>() {
  static SystemCuePlayer player;
  return player;
}

}  // namespace gloam
