// Every name the game calls in the page, in one place: the game (web_platform.cpp) finds them
// as `Module.page`, and calls nothing else of the page's.
import { playCue, stopCue } from './cues.js';
import { linesWaiting, nextKey, nextLine, takeLine } from './input.js';
import { write } from './log.js';
import { ended, pacer, showTyped, skipping } from './sharing.js';
import { showLevel, showStatus } from './status.js';

export const gameCalls = Object.freeze({
  nextLine,  // async: the next line's length in bytes
  takeLine,  // copies that line into the game's memory
  linesWaiting,
  nextKey,  // async: the closing pause's key
  write,
  // async when the cue holds the game; a watch skipping to its end sounds none
  playCue: (path, sync) => (skipping() ? stopCue() : playCue(path, sync)),
  stopCue,
  showLevel,
  showStatus,
  watchPause: (millis) => pacer.wait(millis),  // async: a watch's pause before an answer
  writeTyped: showTyped,  // the answer a watch shows, as the player's line
  ended,  // how a game played here ended: name, levels, difficulty, won, level
});
