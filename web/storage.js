// The browser's storage for this page: the mute switch and the kept games. Storage may be
// denied (nothing is kept) or full (what is kept now is lost at closing); either is said once,
// in one note, and the page plays on.
import { setNote } from './notes.js';

const denied = 'This browser keeps nothing for this page, so the game in progress and the ' +
  'mute switch are forgotten when it closes.';
const full = "The browser's storage is full, so this game cannot be resumed once the page " +
  'closes, and the mute switch is not remembered.';

let state = 'usable';  // 'usable', 'denied' or 'full'

function failed(error) {
  const now = error && error.name === 'QuotaExceededError' && state !== 'denied' ? 'full' : 'denied';
  state = now;
  setNote('storage', now === 'full' ? full : denied);
}

function area() {
  try {
    return localStorage;
  } catch (error) {
    failed(error);
    return null;
  }
}

export const usable = () => area() !== null && state !== 'denied';

export function read(key) {
  try {
    return area()?.getItem(key) ?? null;
  } catch (error) {
    failed(error);
    return null;
  }
}

// Whether the value was kept.
export function write(key, value) {
  const place = area();
  if (place === null) return false;
  try {
    place.setItem(key, value);
    return true;
  } catch (error) {
    failed(error);
    return false;
  }
}

export function remove(key) {
  try {
    area()?.removeItem(key);
  } catch { /* nothing was kept */ }
}

export function keys() {
  try {
    const place = area();
    return place === null ? [] : Object.keys(place);
  } catch {
    return [];
  }
}
