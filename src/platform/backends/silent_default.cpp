#include "platform/cues.hpp"

namespace gloam {

// Linked where nothing should sound: the unit tests and builds without an audio library.
template <>
CuePlayer& defaultOf<CuePlayer>() {
  static SilentCuePlayer player;
  return player;
}

}  // namespace gloam
