#include "platform/backends/sdl_cues.hpp"

namespace gloam {

template <>
CuePlayer& defaultOf<CuePlayer>() {
  // Made on the first cue, and only then are the audio libraries loaded: a game that installs
  // another player first never touches them. Never destroyed: closing the device would hold up
  // the game's exit, and the system closes it with the process anyway.
  static SdlCuePlayer* player = new SdlCuePlayer();
  return *player;
}

}  // namespace gloam
