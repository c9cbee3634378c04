// Every name the game calls in the page, in one place: the game (web_platform.cpp) finds them
// as `Module.page`, and calls nothing else of the page's.
import { playCue, stopCue } from './cues.js';
import { linesWaiting, nextKey, nextLine, takeLine } from './input.js';
import { write } from './log.js';
import { showLevel, showStatus } from './status.js';

export const gameCalls = Object.freeze({
  nextLine,  // async: the next line's length in bytes
  takeLine,  // copies that line into the game's memory
  linesWaiting,
  nextKey,  // async: the closing pause's key
  write,
  playCue,  // async when the cue holds the game
  stopCue,
  showLevel,
  showStatus,
});
