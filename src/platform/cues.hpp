#pragma once

#include <string_view>

#include "platform/seam.hpp"

namespace gloam {

// Asynchronous cues play on beside the game; a synchronous one holds the game until it ends.
// A new cue of either mode cuts off one still sounding.
enum class CueMode { Async, Sync };

class CuePlayer {
 public:
  virtual ~CuePlayer() = default;
  // A missing or unplayable file is never an error: the game goes on as if it had played.
  virtual void play(std::string_view path, CueMode mode) = 0;
  virtual void stop() = 0;
};

// Plays nothing and never blocks.
class SilentCuePlayer final : public CuePlayer {
 public:
  void play(std::string_view, CueMode) override {}
  void stop() override {}
};

template <>
CuePlayer& defaultOf<CuePlayer>();

inline void playCue(std::string_view path, CueMode mode = CueMode::Async) {
  current<CuePlayer>().play(path, mode);
}
inline void stopCues() {
  current<CuePlayer>().stop();
}

}  // namespace gloam
