#include "platform/backends/sdl_cues.hpp"

namespace gloam {

template <>
CuePlayer& defaultOf<CuePlayer>() {
  // Never destroyed: closing the device would hold up the game's exit, and the system closes it
  // with the process anyway.
  static SdlCuePlayer* player = new SdlCuePlayer();
  return *player;
}

}  // namespace gloam
