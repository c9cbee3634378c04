#pragma once

#include <string_view>

#include "platform/console.hpp"
#include "platform/cue_table.hpp"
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
  // Waits a moment at most until a cue can sound. A game shown faster than anyone types (a
  // replay) would otherwise be over before a player that opens its device late is ready.
  virtual void settle() {}
};

// Plays nothing and never blocks.
class SilentCuePlayer final : public CuePlayer {
 public:
  void play(std::string_view, CueMode) override {}
  void stop() override {}
};

template <>
CuePlayer& defaultOf<CuePlayer>();

// The game plays cues by name; the player gets the file's path.
inline void playCue(Cue cue, CueMode mode = CueMode::Async) {
  // A synchronous cue holds the game, so what was written before it is on the screen meanwhile.
  if (mode == CueMode::Sync) flushOutput();
  current<CuePlayer>().play(cuePath(cue), mode);
}
inline void stopCues() {
  current<CuePlayer>().stop();
}

}  // namespace gloam
