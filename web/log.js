// The log the game writes to. Writes wait in a batch and go in together at the next pause of
// the game or turn of the event loop, each batch as a block of its own, so a long run of text
// costs one layout per batch and never a layout of the whole log.
import { mark } from './trace.js';

const log = document.getElementById('log');
const decoder = new TextDecoder();

const pending = [];  // [kind, text]: kind null for the game's own text
let flushing = false;
let block = null;  // the block the log's last line is in, while that line is unfinished
let following = true;  // whether the end of the log stays in view

// Names the player gave with direction marks in them: the log isolates them, so that a mark
// in a name cannot turn the game's own lines and numbers around.
const marked = /[\u200E\u200F\u202A-\u202E\u2066-\u2069]/;
const isolated = [];

export function isolateName(name) {
  if (marked.test(name) && !isolated.includes(name)) isolated.push(name);
}

function gameNodes(text) {
  if (isolated.length === 0 || !marked.test(text)) return [text];
  const nodes = [];
  let rest = text;
  for (;;) {
    let at = -1;
    let name = '';
    for (const candidate of isolated) {
      const found = rest.indexOf(candidate);
      if (found >= 0 && (at < 0 || found < at)) {
        at = found;
        name = candidate;
      }
    }
    if (at < 0) break;
    if (at > 0) nodes.push(rest.slice(0, at));
    const bdi = document.createElement('bdi');
    bdi.textContent = name;
    nodes.push(bdi);
    rest = rest.slice(at + name.length);
  }
  if (rest !== '') nodes.push(rest);
  return nodes;
}

// Puts every waiting write into the log, and the end of the log in view if it follows.
export function flush() {
  if (pending.length === 0) return;
  const nodes = [];
  let last = '';
  for (const [kind, text] of pending) {
    if (kind === null) {
      nodes.push(...gameNodes(text));
    } else {
      const span = document.createElement('span');
      span.className = kind;
      span.textContent = text;
      nodes.push(span);
    }
    last = text;
  }
  pending.length = 0;
  if (block === null) {
    block = document.createElement('div');
    log.append(block);
  }
  block.append(...nodes);
  if (last.endsWith('\n')) block = null;
  if (following) log.scrollTop = log.scrollHeight;
}

// The batch goes in once the game yields to the browser, whatever it waits for.
const tick = new MessageChannel();
tick.port1.onmessage = () => {
  flushing = false;
  flush();
};

function add(kind, text) {
  if (text === '') return;
  pending.push([kind, text]);
  if (!flushing) {
    flushing = true;
    tick.port2.postMessage(null);
  }
}

// The game's text, as UTF-8 bytes or a string; it goes in as plain text.
export function write(bytes) {
  const text = typeof bytes === 'string' ? bytes : decoder.decode(bytes, { stream: true });
  if (text === '') return;
  mark('write', { size: text.length });
  add(null, text);
}

// What the player typed, and the page's own remarks, go in spans of their own, so the game's
// words alone are the log's text outside them.
export const echo = (text) => add('typed', text);
export const aside = (text) => add('quiet', text);

// Answering brings the end of the log into view, as on a terminal; scrolling back stops it
// following until then.
export function followEnd() {
  following = true;
  log.scrollTop = log.scrollHeight;
}

log.addEventListener('scroll', () => {
  following = log.scrollHeight - log.scrollTop - log.clientHeight < 40;
}, { passive: true });

// A shrinking window or phone keyboard keeps the end in view when it was.
new ResizeObserver(() => {
  if (following) log.scrollTop = log.scrollHeight;
}).observe(log);
