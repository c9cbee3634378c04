// The page's surfaces around a game: watching a recording (from a link, a file or the list of
// games) through the game's own watch, sharing and saving the recording, today's labyrinth,
// and the games finished in this browser. start.js calls `begin` once the game is loaded and
// `over` when it ends; the game tells `ended` itself. All text goes in as text, never as markup.

import { dailySeed } from './daily.js';
import { GameList, describe } from './games.js';
import { aside, echo } from './log.js';
import { setNote } from './notes.js';
import { packRecording, readRecordingFile, recordingSeed, unpackRecording } from './share.js';
import { Pacer, speedText } from './watch.js';

const $ = (id) => document.getElementById(id);
const watchedFile = '/watch/shared.rec';

// A name from elsewhere (a dropped file's) as one line of plain characters.
const plain = (text) => text.replace(/[\u0000-\u001f\u007f-\u009f]/g, '?');

let page = null;  // what start.js lends: fs, recordingPath, mute
let watched = null;  // the text of the recording being watched
let ending = null;
export const pacer = new Pacer();

// storage.js already says once that storage is disabled; the list says it in its own place.
const storageSaid = {
  disabled: null,
  full: "The browser's storage is full, so this game is not added to your games.",
  unreadable: 'The list of your games cannot be read, so it is left as it is and not added to.',
};
let noStorage = false;
const games = new GameList(() => localStorage, (what) => {
  if (what === 'disabled') noStorage = true;
  if (storageSaid[what]) setNote('games', storageSaid[what]);
});

// A refusal, in the page as the console writes it on its standard error.
function refuse(name, problem) {
  aside(`gloam: ${name}: ${problem}\n`);
}

function currentRecording() {
  if (watched !== null) return watched;
  try {
    return page.fs.readFile(page.recordingPath, { encoding: 'utf8' });
  } catch {
    return null;
  }
}

// The address of a fresh page: of this page's options only ?mute, with `changes` added.
function freshAddress(changes = {}) {
  const url = new URL(location.pathname, location.href);
  if (page.mute) url.searchParams.set('mute', '');
  for (const [key, value] of Object.entries(changes)) url.searchParams.set(key, value);
  return url.href.replace(/=(?=&|$)/g, '');
}

async function linkFor(text) {
  return `${freshAddress()}#${await packRecording(text)}`;
}

// Opens a watch of `text` in a fresh page, whose address is its link.
async function watchInFreshPage(text) {
  history.pushState(null, '', await linkFor(text));
  location.reload();
}

// ---- share and save ----

async function share(text) {
  const box = $('shared');
  if (text === null) {
    setNote('games', 'This game is not recorded (the browser keeps nothing for this page), so it ' +
      'cannot be shared or saved.');
    return;
  }
  const link = await linkFor(text);
  $('share-link').value = link;
  $('share-size').textContent = `${link.length} characters`;
  box.hidden = false;
  $('share-link').focus();
  $('share-link').select();
  try {
    await navigator.clipboard.writeText(link);
    $('share-said').textContent = 'Copied.';
  } catch {
    $('share-said').textContent = 'Copy it from here.';
  }
}

function save(text) {
  if (text === null) {
    share(null);
    return;
  }
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  a.download = `gloam-${recordingSeed(text) ?? 'game'}.rec`;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

async function open(file) {
  const read = await readRecordingFile(file);
  if (read.problem) {
    refuse(plain(file.name), read.problem);
    return;
  }
  await watchInFreshPage(read.text);
}

// ---- your games ----

function showGames() {
  const list = $('games-list');
  const shown = games.shown();
  list.replaceChildren(...shown.map((game) => {
    const item = document.createElement('li');
    const text = describe(game);
    const words = document.createElement('span');
    words.textContent = text;
    const button = (label, act) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = label;
      b.setAttribute('aria-label', `${label}: ${text}`);
      b.addEventListener('click', act);
      return b;
    };
    item.append(words, ' ', button('Watch', () => watchInFreshPage(game.recording)),
      ' ', button('Share', () => share(game.recording)));
    return item;
  }));
  $('games-none').textContent = noStorage ? 'This browser keeps nothing for this page, so no game is listed.'
    : 'No game finished in this browser yet.';
  $('games-none').hidden = shown.length > 0;
  $('games-forget').hidden = shown.length === 0;
}

// ---- the watch's controls ----

function showPace() {
  const toggle = $('watch-toggle');
  toggle.textContent = pacer.paused ? 'Play' : 'Pause';
  $('watch-slower').disabled = pacer.skipping || pacer.step === 0;
  $('watch-faster').disabled = pacer.skipping || pacer.speed === 16;
  toggle.disabled = pacer.skipping;
  $('watch-end').disabled = pacer.skipping;
  $('watch-state').textContent = pacer.skipping ? 'Skipping to the end.'
    : `${pacer.paused ? 'Paused' : 'Playing'} at ${speedText(pacer.speed)}.`;
}

function startWatch(text) {
  watched = text;
  $('watching').hidden = false;
  $('entry').hidden = true;
  pacer.onChange = showPace;
  showPace();
  const seed = recordingSeed(text);
  $('watch-yourself').hidden = seed === null;
  $('watch-yourself').addEventListener('click', () => location.assign(freshAddress({ seed })));
  $('watch-toggle').addEventListener('click', () => pacer.toggle());
  $('watch-slower').addEventListener('click', () => pacer.slower());
  $('watch-faster').addEventListener('click', () => pacer.faster());
  $('watch-end').addEventListener('click', () => pacer.toEnd());
  $('watch-toggle').focus();
}

// ---- start and end ----

function wire() {
  const today = dailySeed(new Date(Date.now()));
  const daily = $('daily');
  daily.href = freshAddress({ daily: '' });
  daily.textContent = `Today's labyrinth (${today})`;
  $('share').addEventListener('click', () => share(currentRecording()));
  $('save').addEventListener('click', () => save(currentRecording()));
  $('open').addEventListener('change', (event) => {
    const [file] = event.target.files;
    event.target.value = '';
    if (file) open(file);
  });
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer && [...event.dataTransfer.types].includes('Files')) event.preventDefault();
  });
  document.addEventListener('drop', (event) => {
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file) return;
    event.preventDefault();
    open(file);
  });
  $('games').addEventListener('toggle', () => { if ($('games').open) showGames(); });
  $('games-forget').addEventListener('click', () => {
    const count = games.shown().length;
    if (confirm(`Forget the ${count} games finished in this browser?`) && games.forget()) showGames();
  });
  // Another tab finished a game or forgot them all.
  addEventListener('storage', (event) => {
    if (event.key === null || event.key === 'gloam.games') showGames();
  });
  // A link pasted into the address of an open page.
  addEventListener('hashchange', () => location.reload());
  showGames();
}

// What to run: { watch: file } for a recording in the address, { refused: true } for one that
// cannot be watched (its line is in the log), or { play: true }.
export async function begin(lent) {
  page = lent;
  wire();
  const fragment = location.hash.slice(1);
  if (fragment === '') return { play: true };
  const unpacked = await unpackRecording(fragment);
  if (unpacked.problem) {
    refuse("the link's recording", unpacked.problem);
    return { refused: true };
  }
  page.fs.mkdirTree('/watch');
  page.fs.writeFile(watchedFile, unpacked.text);
  startWatch(unpacked.text);
  return { watch: watchedFile };
}

export function ended(told) {
  if (watched === null) ending = told;
}

// The game is over: a game played here to its end joins the list, with its whole recording.
export function over() {
  if (watched !== null) {
    pacer.toEnd();
    $('watch-state').textContent = 'The recorded game is over.';
    return;
  }
  const text = currentRecording();
  if (ending === null || text === null) return;
  games.add({ at: new Date().toISOString(), ...ending, recording: text });
  showGames();
}

export const skipping = () => pacer.skipping;

// An answer a watch shows where the player typed it.
export const showTyped = (bytes) => echo(new TextDecoder().decode(bytes));
