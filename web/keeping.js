// Kept games, the way the console keeps recordings: one entry for each game, written while the
// game waits and once it has had its first answer, dropped only when the game ends. A tab
// holds a lock on the game it plays, so two tabs never play, offer or overwrite the same one.
import * as storage from './storage.js';

const prefix = 'gloam.game.';
const oldSlot = 'gloam.game';  // the single game pages kept before

// The seed a recording plays, from its second line.
export const seedOf = (recording) => /^[^\n]*\nseed (\d+)\n/.exec(recording)?.[1] ?? null;
// Whether a recording holds an answer: anything past its two head lines.
const answered = (recording) => recording.split('\n').length > 3;

function entries() {
  const found = [];
  for (const key of storage.keys()) {
    if (!key.startsWith(prefix)) continue;
    try {
      const game = JSON.parse(storage.read(key));
      if (typeof game.recording === 'string' && typeof game.saved === 'number') {
        found.push({ id: key.slice(prefix.length), ...game });
      }
    } catch { /* not one of ours */ }
  }
  return found;
}

// Moves the single kept game of earlier pages into an entry of its own.
function adoptOldSlot() {
  const recording = storage.read(oldSlot);
  if (recording === null) return;
  if (storage.write(prefix + newId(), JSON.stringify({ saved: Date.now(), recording }))) {
    storage.remove(oldSlot);
  }
}

function newId() {
  return `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
}

// Takes the lock of a game for this tab until it closes; false when another tab has it.
function claim(id) {
  if (!navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    navigator.locks.request(prefix + id, { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock === null ? undefined : new Promise(() => {});
    }).catch(() => resolve(true));
  });
}

// The newest kept game no other tab plays, of the seed asked for if any; null when none.
export async function offer(seed) {
  adoptOldSlot();
  const games = entries()
    .filter((game) => seed === null || seedOf(game.recording) === seed)
    .sort((a, b) => b.saved - a.saved);
  for (const game of games) {
    if (await claim(game.id)) return game;
  }
  return null;
}

// The game this tab plays: a kept one resumed, or a new one.
export class KeptGame {
  constructor(resumed = null) {
    this.id = resumed ? resumed.id : newId();
    this.keeping = storage.usable();
    if (!resumed) claim(this.id);
  }

  // Copies the recording to storage; nothing is kept before the first answer.
  keep(recording) {
    if (!this.keeping || !answered(recording)) return;
    const kept = storage.write(prefix + this.id, JSON.stringify({ saved: Date.now(), recording }));
    if (!kept) {
      this.keeping = false;
      this.forget();
    }
  }

  forget() {
    storage.remove(prefix + this.id);
  }
}

export function forget(game) {
  storage.remove(prefix + game.id);
}
