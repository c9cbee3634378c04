// The input line: answers typed, submitted or pasted wait in a queue that the game reads a line
// at a time; a key ends the closing pause. A long paste is read in slices, with the browser
// given its turn between them, so the page stays responsive however many lines come.
import { echo, flush, followEnd } from './log.js';
import { wake } from './cues.js';
import { mark } from './trace.js';

const form = document.getElementById('entry');
const line = document.getElementById('line');
const encoder = new TextEncoder();

const queue = [];
let head = 0;  // the next line of the queue to read
let lineWanted = null;
let keyWanted = null;
let taken = new Uint8Array(0);
let lastLine = '';
let hooks = { waiting: () => {}, answered: () => {} };
const sliceMs = 12;  // how long reading queued lines may hold the browser
let sliceStart = performance.now();

const turn = new MessageChannel();
const yieldToBrowser = () => new Promise((resolve) => {
  turn.port1.onmessage = resolve;
  turn.port2.postMessage(null);
});

// What the rest of the page does when the game waits (keep the game) and when it has read an
// answer.
export function onInput(given) {
  hooks = { ...hooks, ...given };
}

export const lastAnswer = () => lastLine;
export const waiting = () => (lineWanted ? 'line' : keyWanted ? 'key' : null);
export const linesWaiting = () => head < queue.length;

function take() {
  const text = queue[head];
  queue[head++] = undefined;
  if (head === queue.length) {
    queue.length = 0;
    head = 0;
  }
  lastLine = text;
  echo(`${text}\n`);
  taken = encoder.encode(`${text}\n`);
  mark('read', { text });
  hooks.answered(text);
  return taken.length;
}

function send(text) {
  queue.push(text);
  if (lineWanted) {
    const resolve = lineWanted;
    lineWanted = null;
    sliceStart = performance.now();
    resolve(take());
  }
}

// The length of the next line in UTF-8 bytes, line break included.
export async function nextLine() {
  if (linesWaiting()) {
    if (performance.now() - sliceStart > sliceMs) {
      await yieldToBrowser();
      sliceStart = performance.now();
    }
    return take();
  }
  flush();
  hooks.waiting();
  mark('wait');
  return new Promise((resolve) => { lineWanted = resolve; });
}

export function takeLine(into) {
  into.set(taken);
}

export function nextKey() {
  flush();
  hooks.waiting();
  line.placeholder = 'Press any key';
  mark('wait-key');
  return new Promise((resolve) => { keyWanted = resolve; });
}

function keyPressed() {
  const resolve = keyWanted;
  keyWanted = null;
  line.placeholder = '';
  followEnd();
  mark('key');
  resolve();
}

export function enable() {
  line.disabled = false;
  form.querySelector('button').disabled = false;
  line.placeholder = '';
  line.focus();
}

export function disable(placeholder) {
  lineWanted = keyWanted = null;
  line.disabled = true;
  form.querySelector('button').disabled = true;
  line.placeholder = placeholder;
}

const modifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock', 'Tab']);

document.addEventListener('keydown', (event) => {
  wake();
  // The browser's own shortcuts (bookmark, reload, find) stay the browser's.
  const shortcut = event.ctrlKey || event.metaKey || event.altKey;
  if (keyWanted && !shortcut && !modifiers.has(event.key)) {
    event.preventDefault();
    keyPressed();
    return;
  }
  // Typing while the log has the focus (to scroll it) types into the line.
  const typing = event.key.length === 1 && !shortcut;
  if (typing && !line.disabled && (document.activeElement === document.getElementById('log') ||
      document.activeElement === document.body)) {
    line.focus();
  }
}, true);
document.addEventListener('pointerdown', wake, true);

// Phone keyboards may send no usable key: any change to the line counts as a key, too.
line.addEventListener('input', () => {
  if (keyWanted) {
    line.value = '';
    keyPressed();
  }
});

form.addEventListener('submit', (event) => {
  event.preventDefault();
  followEnd();
  if (!line.disabled) line.focus();
  if (keyWanted) {
    keyPressed();
    return;
  }
  if (line.disabled) return;
  send(line.value);
  line.value = '';
});

// A tap on the Enter button leaves the focus (and a phone's keyboard) on the line.
form.querySelector('button').addEventListener('pointerdown', (event) => event.preventDefault());

// A pasted page is several lines of input, as on a console.
line.addEventListener('paste', (event) => {
  const text = event.clipboardData ? event.clipboardData.getData('text') : '';
  if (!/[\r\n]/.test(text) || line.disabled) return;
  event.preventDefault();
  const whole =
    line.value.slice(0, line.selectionStart) + text + line.value.slice(line.selectionEnd);
  const parts = whole.split(/\r\n|\r|\n/);
  line.value = parts.pop();
  followEnd();
  for (const part of parts) send(part);
});
