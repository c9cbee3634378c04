// Start-up: reads the address, loads the game with its progress in view, watches the recording
// a link carries or offers a kept game, then runs the game with the address's options as its
// command line and says when it is over.
import { plainAddress, readAddress } from './address.js';
import { joined } from './bytes.js';
import { setMuted } from './cues.js';
import { dailySeed } from './daily.js';
import { gameCalls } from './game_calls.js';
import * as input from './input.js';
import { KeptGame, forget, offer, seedOf } from './keeping.js';
import { aside, flush } from './log.js';
import * as sharing from './sharing.js';
import * as storage from './storage.js';
import { mark, trace } from './trace.js';

const notice = document.getElementById('notice');
const muteSwitch = document.getElementById('mute');
const line = document.getElementById('line');
const recordingPath = '/game/recording';
const stallMs = 20000;  // a download with no progress for this long has failed
const scriptDeadlineMs = 60000;  // the game's script, whose progress cannot be seen

let over = false;

// What the browser tests watch.
window.gloamPage = {
  trace,
  get over() { return over; },
  // What the game waits for now: 'line', 'key', or null while it runs or once it is over.
  get waiting() { return over ? null : input.waiting(); },
};

// One plain sentence in the notice area, announced, with an action when there is one.
function announce(text, { urgent = false, action = null, busy = false } = {}) {
  notice.setAttribute('role', urgent ? 'alert' : 'status');
  notice.replaceChildren(text);
  notice.setAttribute('aria-busy', String(busy));
  if (action) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = action.label;
    button.addEventListener('click', action.run);
    notice.append(' ', button);
    return button;
  }
  return null;
}

function refuse(text, label = 'Play a new game') {
  over = true;
  input.disable('');
  const button = announce(text, {
    urgent: true,
    action: { label, run: () => location.assign(plainAddress(location)) },
  });
  button.focus();
  mark('over');
}

function failedToLoad() {
  over = true;
  input.disable('');
  const button = announce('The game could not be loaded. Check the connection and try again.',
    { urgent: true, action: { label: 'Try again', run: () => location.reload() } });
  button.focus();
  mark('load-failed');
}

// The game's code, with the download's progress shown; throws when it cannot be had.
async function fetchGame() {
  const progress = document.createElement('progress');
  progress.id = 'loading';
  progress.setAttribute('aria-label', 'Loading the game');
  announce('Loading the game…', { busy: true });
  notice.append(' ', progress);
  const stop = new AbortController();
  let stalled = setTimeout(() => stop.abort(), stallMs);
  const response = await fetch('gloam.wasm', { signal: stop.signal });
  if (!response.ok) throw new Error(`gloam.wasm: ${response.status}`);
  const size = Number(response.headers.get('Content-Length')) || 0;
  if (size > 0) progress.max = size;
  const parts = [];
  let got = 0;
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    clearTimeout(stalled);
    stalled = setTimeout(() => stop.abort(), stallMs);
    parts.push(value);
    got += value.length;
    if (size > 0) progress.value = Math.min(got, size);
  }
  clearTimeout(stalled);
  return joined(parts, got);
}

async function load(errors) {
  let failed = false;
  // A script that never arrives fails like a download that stalls.
  const script = Promise.race([import('./gloam.js'), new Promise((resolve, reject) => {
    setTimeout(reject, scriptDeadlineMs, new Error('gloam.js stalled'));
  })]);
  const [{ default: createGame }, wasmBinary] = await Promise.all([script, fetchGame()]);
  const game = await createGame({
    wasmBinary,
    page: gameCalls,
    print: (text) => gameCalls.write(`${text}\n`),
    printErr: (text) => errors.push(text),
    onAbort: () => { failed = true; },
  });
  if (failed) throw new Error('the game aborted');
  notice.replaceChildren();
  notice.removeAttribute('aria-busy');
  return game;
}

// Asks, in the page's own words, whether to go on with the kept game.
async function resumeWanted(kept) {
  const when = new Intl.DateTimeFormat(undefined, { dateStyle: 'medium', timeStyle: 'short' })
    .format(new Date(kept.saved));
  for (;;) {
    aside(`A game in progress was kept (seed ${seedOf(kept.recording) ?? 'unknown'}, last played ` +
      `${when}). Go on with it (1) or start anew (2)? `);
    await input.nextLine();
    const choice = input.lastAnswer().trim();
    if (choice === '1' || choice === '2') return choice === '1';
  }
}

function setUpMute(address) {
  const muted = address.mute || storage.read('gloam.mute') === '1';
  muteSwitch.checked = muted;
  muteSwitch.disabled = address.mute;
  setMuted(muted);
  muteSwitch.addEventListener('change', () => {
    setMuted(muteSwitch.checked);
    storage.write('gloam.mute', muteSwitch.checked ? '1' : '0');
    if (!line.disabled) line.focus();
  });
}

// argv for main, written with the toolchain's own helpers.
function argvOf(game, args) {
  const argv = game._malloc(4 * (args.length + 1));
  args.forEach((arg, i) => {
    const size = game.lengthBytesUTF8(arg) + 1;
    const text = game._malloc(size);
    game.stringToUTF8(arg, text, size);
    game.setValue(argv + 4 * i, text, 'i32');
  });
  game.setValue(argv + 4 * args.length, 0, 'i32');
  return argv;
}

function gameOver(again = 'Play again') {
  over = true;
  flush();
  input.disable('The game is over.');
  sharing.over();
  const button = announce('The game is over.',
    { action: { label: again, run: () => location.reload() } });
  button.focus();
  mark('over');
}

// Runs the game's main with these arguments: its status, or -1 when it stopped abnormally.
async function run(game, args) {
  try {
    return await game.ccall('main', 'number', ['number', 'number'],
      [args.length, argvOf(game, args)], { async: true });
  } catch {
    return -1;
  }
}

// The game's own refusal lines, then the page's.
function stopped(errors, text, label) {
  flush();
  for (const error of errors) aside(`${error}\n`);
  refuse(text, label);
}

async function watch(game, address, file, errors) {
  const status = await run(game, ['gloam', ...(address.mute ? ['--mute'] : []), '--watch', file]);
  if (status === 0) gameOver('Watch again');
  else stopped(errors, 'The recording cannot be watched.', 'Play a new game');
}

async function main() {
  const address = readAddress(location.search);
  if (address.problem) {
    refuse(address.problem);
    return;
  }
  setUpMute(address);
  const errors = [];
  let game;
  try {
    game = await load(errors);
  } catch {
    failedToLoad();
    return;
  }
  const plan = await sharing.begin({ fs: game.FS, recordingPath, mute: address.mute });
  if (plan.refused) {
    refuse('The link holds no game that can be watched.');
    return;
  }
  if (plan.watch) {
    await watch(game, address, plan.watch, errors);
    return;
  }
  input.enable();
  let resumed = null;
  if (storage.usable()) {
    const today = address.daily ? String(dailySeed(new Date(Date.now()))) : null;
    const kept = await offer(today ?? address.seed);
    if (kept !== null) {
      if (await resumeWanted(kept)) resumed = kept;
      else forget(kept);
    }
  }
  const kept = new KeptGame(resumed);
  const args = ['gloam'];
  if (address.seed !== null && !resumed) args.push('--seed', address.seed);
  if (address.daily && !resumed) args.push('--daily');
  if (address.mute) args.push('--mute');
  if (kept.keeping) {
    game.FS.mkdir('/game');
    if (resumed) game.FS.writeFile(recordingPath, resumed.recording);
    args.push(resumed ? '--resume' : '--record', recordingPath);
    // Every answer is in the recording before the game acts on it, so a copy taken while the
    // game waits holds the whole game so far.
    const keep = () => kept.keeping && kept.keep(game.FS.readFile(recordingPath, { encoding: 'utf8' }));
    input.onInput({ waiting: keep });
    addEventListener('pagehide', () => { if (!over) keep(); });
  }
  const status = await run(game, args);
  if (status === 0) {
    kept.forget();
    gameOver();
  } else if (resumed) {
    kept.forget();
    refuse('The kept game could not be read, so it cannot go on.');
  } else {
    stopped(errors, 'The game stopped and cannot go on.', 'Start again');
  }
}

main();
