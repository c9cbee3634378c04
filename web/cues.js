// The game's cues through Web Audio, one voice at a time. A synchronous cue holds the game for
// its length and a short grace at most, and for a short deadline while it loads; Mute or a newer
// cue releases it at once. A cue that could not be fetched is tried again a little later; one
// the server does not have, or that cannot be decoded, stays silent.
import { flush } from './log.js';
import { mark } from './trace.js';

const graceMs = 500;
const loadDeadlineMs = 3000;
const fetchDeadlineMs = 10000;
const retryAfterMs = 15000;

let audio = null;  // made at the first key or tap, as browsers ask
let voice = null;
let generation = 0;
let waitingCue = null;  // the last cue asked for before audio could start
let release = null;  // ends the hold of a synchronous cue
let muted = false;
const buffers = new Map();  // path -> promise of a buffer, or null for silence
const failedAt = new Map();  // path -> when fetching it last failed

function within(promise, ms) {
  return Promise.race([promise, new Promise((resolve) => setTimeout(resolve, ms, null))]);
}

function cueBuffer(path) {
  if (failedAt.has(path) && performance.now() - failedAt.get(path) < retryAfterMs) {
    return Promise.resolve(null);
  }
  if (!buffers.has(path)) {
    const loading = (async () => {
      let bytes;
      try {
        const response = await fetch(path, { signal: AbortSignal.timeout(fetchDeadlineMs) });
        if (!response.ok) return null;
        bytes = await response.arrayBuffer();
      } catch {
        failedAt.set(path, performance.now());
        buffers.delete(path);
        return null;
      }
      failedAt.delete(path);
      return within(audio.decodeAudioData(bytes).catch(() => null), fetchDeadlineMs);
    })();
    buffers.set(path, loading);
  }
  return buffers.get(path);
}
addEventListener('online', () => failedAt.clear());

// Starts the cue unless a newer one was asked for meanwhile; `started` learns its length.
// Resolves when it ends, or at once when it cannot sound.
async function sound(path, asked, started = () => {}) {
  if (!audio || audio.state !== 'running' || muted) return;
  const buffer = await cueBuffer(path);
  if (buffer === null || asked !== generation || muted) return;
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.destination);
  const ended = new Promise((resolve) => { source.onended = resolve; });
  voice = source;
  source.start();
  started(buffer.duration);
  mark('cue-start', { path, duration: buffer.duration });
  await ended;
  if (voice === source) voice = null;
  mark('cue-end', { path });
}

export function stopCue() {
  ++generation;
  waitingCue = null;
  if (release !== null) release();
  release = null;
  if (voice !== null) {
    const sounding = voice;
    voice = null;
    try { sounding.stop(); } catch { /* it has ended already */ }
  }
}

export async function playCue(path, sync) {
  stopCue();
  mark('cue', { path, sync });
  if (muted) return;
  if (!audio) {
    if (!sync) waitingCue = { path, generation };
    return;
  }
  if (!sync) {
    sound(path, generation);
    return;
  }
  flush();
  await new Promise((resolve) => {
    release = resolve;
    let deadline = setTimeout(resolve, loadDeadlineMs);
    sound(path, generation, (seconds) => {
      clearTimeout(deadline);
      deadline = setTimeout(resolve, seconds * 1000 + graceMs);
    }).then(resolve);
  });
  release = null;
}

export function setMuted(value) {
  muted = value;
  if (muted) stopCue();
}

// At every key or tap: makes the audio context at the first, and resumes one the browser
// suspended since.
export function wake() {
  if (audio === undefined) return;
  if (audio !== null) {
    if (audio.state !== 'running' && audio.state !== 'closed') audio.resume().catch(() => {});
    return;
  }
  try {
    audio = new AudioContext();
  } catch {
    audio = undefined;
    return;
  }
  const cue = waitingCue;
  waitingCue = null;
  audio.resume().then(() => {
    if (cue !== null && cue.generation === generation) sound(cue.path, generation);
  }, () => {});
}
