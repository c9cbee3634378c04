'use strict';
// Plays the web page in Debian's headless Chromium and holds it to the console game: the same
// seed and the same answers must give the same text, byte for byte.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const support = require('./support.js');

const { root, consoleGame, settled, send, paste, gameText, typedText } = support;

const SEED = '7';
// A start-up, a look around, the inventory, a fight to its end, and junk on the way: a word,
// numbers out of range, an empty line and a number written as a word.
const START = ['Tester', 'thirty', '30', '', '1', 'Y', '1'];
const TURNS = ['4', '99', 'look', '3', '1', '2', '5', '1', '5', '1', '2', '1', '3'];

const browser = new support.Browser();
before(() => browser.start());
after(() => browser.stop());

// Opens the page in a context of its own (own storage), with an optional hook before any script.
const open = (query = '', prepare = async () => {}) => browser.open(query, prepare);

async function answer(page, text) {
  await page.type('#line', text);
  await page.keyboard.press('Enter');
  await settled(page);
}

const trace = (page) => page.evaluate(() => gloamPage.trace);

function onConsole(args, input) {
  const run = support.onConsole(args, input);
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

test('a seeded game reads in the page as on the console, byte for byte', async () => {
  const { page, context, errors } = await open(`?seed=${SEED}`);
  // The start-up is pasted as one page of lines, the turns are typed.
  await paste(page, `${START.join('\r\n')}\r\n`);
  for (const text of TURNS) await answer(page, text);
  const expected = onConsole(['--seed', SEED, '--mute'], [...START, ...TURNS].join('\n') + '\n');
  assert.equal(await gameText(page), expected);
  assert.equal(await typedText(page), [...START, ...TURNS].map((t) => `${t}\n`).join(''));
  assert.match(expected, /You killed Cockroach/, 'the answers must reach a fight');
  assert.deepEqual(errors, []);
  await context.close();
});

test('every stored transcript, pasted as one page, reads as the console wrote it', async () => {
  const folder = path.join(root, 'tests/transcripts');
  const names = fs.readdirSync(folder).filter((f) => f.endsWith('.in')).map((f) => f.slice(0, -3));
  assert.ok(names.length > 0);
  for (const name of names) {
    const args = fs.readFileSync(path.join(folder, `${name}.args`), 'utf8').trim().split(/\s+/);
    assert.equal(args[0], '--seed', `${name}.args`);
    const { page, context, errors } = await open(`?seed=${args[1]}&mute`);
    await paste(page, fs.readFileSync(path.join(folder, `${name}.in`), 'utf8'));
    assert.equal(await gameText(page), fs.readFileSync(path.join(folder, `${name}.out`), 'utf8'),
      name);
    assert.deepEqual(errors, [], name);
    await context.close();
  }
});

test('an unseeded game in the page still reads the clock below the millisecond', async () => {
  // Picks by the clock's remainder (the closing mark of a found item among them) would always
  // come out the same from the browser's whole milliseconds. Without storage the game is not
  // recorded, so nothing seeds it and the page's own clock decides.
  const noStorage = (p) => p.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('denied', 'SecurityError'); },
    });
  });
  const marks = new Set();
  for (let game = 0; game < 40 && marks.size < 2; ++game) {
    const { page, context, errors } = await open('?mute', noStorage);
    await send(page, ['Clock', '25', '0', 'Y', '1', '4']);
    for (const [, mark] of (await gameText(page)).matchAll(/(?:Torch|Gloamcoin)([!.])\n/g)) {
      marks.add(mark);
    }
    assert.deepEqual(errors, []);
    await context.close();
  }
  assert.deepEqual([...marks].sort(), ['!', '.']);
});

test('the opening cue waits for the first key, and a synchronous cue holds the game', async () => {
  const { page, context } = await open(`?seed=${SEED}`);
  let events = await trace(page);
  assert.deepEqual(events.filter((e) => e.what === 'cue').map((e) => [e.path, e.sync]),
    [['data/1.wav', false]]);
  assert.equal(events.filter((e) => e.what === 'cue-start').length, 0, 'no sound before a key');

  await answer(page, START[0]);
  await page.waitForFunction(() => gloamPage.trace.some((e) => e.what === 'cue-start'));
  events = await trace(page);
  assert.equal(events.find((e) => e.what === 'cue-start').path, 'data/1.wav');

  for (const text of [...START.slice(1), ...TURNS]) await answer(page, text);
  events = await trace(page);
  const held = events.findIndex((e) => e.what === 'cue' && e.sync);
  assert.ok(held >= 0, 'the fight plays a synchronous cue');
  const start = events.slice(held).find((e) => e.what === 'cue-start');
  const end = events.slice(held).find((e) => e.what === 'cue-end' && e.path === start.path);
  assert.ok(end.at - start.at >= start.duration * 1000 - 50, 'the cue sounded to its end');
  const next = events.slice(held + 1).find((e) => e.what === 'write' || e.what === 'wait');
  assert.ok(next.at >= end.at, 'nothing is written or read while the cue holds the game');
  await context.close();
});

test('a missing cue is silent and shows nothing', async () => {
  const { page, context, errors } = await open(`?seed=${SEED}`, async (p) => {
    await p.setRequestInterception(true);
    p.on('request', (r) => (r.url().includes('/data/') ? r.respond({ status: 404 }) : r.continue()));
  });
  for (const text of [...START, ...TURNS]) await answer(page, text);
  const events = await trace(page);
  assert.ok(events.some((e) => e.what === 'cue' && e.sync));
  assert.equal(events.filter((e) => e.what === 'cue-start').length, 0);
  assert.equal(await page.$eval('#note', (n) => n.textContent), '');
  assert.equal(await page.$$eval('#log .quiet', (q) => q.length), 0);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a death ends in the pause, which takes any key, and then J', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`);
  // Bare fists at the hardest difficulty, always fighting: one answer a line.
  const start = ['Bob', '25', '3', 'Y', '1'];
  await send(page, start);
  const round = ['1', '5', '1', '1', '1', '1', '1', '1', '1', '1'];
  const fights = [];
  while ((await page.evaluate(() => gloamPage.waiting)) === 'line') {
    const next = round[fights.length % round.length];
    await send(page, [next]);
    fights.push(next);
    assert.ok(fights.length < 20000, 'the player never died');
  }
  assert.equal(await page.evaluate(() => gloamPage.waiting), 'key');
  await page.keyboard.press('x');
  await settled(page);
  assert.equal(await page.evaluate(() => gloamPage.waiting), 'line', 'one key ends the pause');
  await answer(page, 'J');
  assert.ok(await page.evaluate(() => gloamPage.over));
  assert.equal(await page.$eval('#line', (l) => l.disabled), true);
  // The console reads one character for the pause where the page takes a key.
  const text = await gameText(page);
  const expected = onConsole(['--seed', SEED, '--mute'], `${[...start, ...fights].join('\n')}\nx\nJ\n`);
  assert.equal(text, expected);
  assert.match(text, /Failure\. Game over\.\nPress any key to continue \. \. \. \n$/);
  await context.close();
});

test('the end of input ends the game, and an open page then stays idle', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`);
  await send(page, START);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  // Waiting for a line costs nothing.
  const before = await busy();
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const waiting = await busy() - before;
  assert.ok(waiting < 0.1, `the page worked ${waiting} s in 2 s of waiting`);

  await page.focus('#line');
  await page.keyboard.down('Control');
  await page.keyboard.press('d');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => gloamPage.over);
  assert.equal(await gameText(page), onConsole(['--seed', SEED, '--mute'], START.join('\n') + '\n'));
  await context.close();
});

const offers = (page) => page.$$eval('#log .quiet', (q) => q.filter((s) => /Go on with it/.test(s.textContent)).length);
const kept = (page) => page.evaluate(() => localStorage.getItem('gloam.game'));

test('a game in progress is offered after a reload and goes on where it stood', async () => {
  const first = [...START, ...TURNS.slice(0, 5)];
  const rest = TURNS.slice(5);
  const { page, context, errors } = await open(`?seed=${SEED}&mute`);
  await send(page, first);
  const keptFirst = await kept(page);
  await page.reload();
  await settled(page);
  assert.equal(await offers(page), 1);
  assert.equal(await gameText(page), '');
  await send(page, ['3', '1']);  // the offer takes 1 or 2 only
  assert.equal(await offers(page), 2);
  await send(page, rest);

  // The console, recording the same answers and resuming there, writes the same file and text.
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-web-')), 'game.rec');
  onConsole(['--seed', SEED, '--mute', '--record', file], `${first.join('\n')}\n`);
  assert.equal(keptFirst, fs.readFileSync(file, 'utf8'));
  const expected = onConsole(['--mute', '--resume', file], `${rest.join('\n')}\n`);
  assert.match(expected, /You killed Cockroach/);
  assert.equal(await gameText(page), expected);
  assert.equal(await kept(page), fs.readFileSync(file, 'utf8'));

  // A game that is over is not offered again.
  await page.focus('#line');
  await page.keyboard.down('Control');
  await page.keyboard.press('d');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => gloamPage.over);
  assert.equal(await kept(page), null);
  await page.reload();
  await settled(page);
  assert.equal(await offers(page), 0);
  assert.match(await gameText(page), /Enter your name: $/);
  assert.deepEqual(errors, []);
  await context.close();
});

test('starting anew drops the kept game; full storage plays on without it, said once', async () => {
  const { page, context, errors } = await open(`?seed=${SEED}&mute`);
  await send(page, START);
  await page.reload();
  await settled(page);
  await send(page, ['2']);
  assert.match(await gameText(page), /^[^]*Enter your name: $/);
  assert.doesNotMatch(await kept(page), new RegExp(START[0]), 'the old game is gone');
  await send(page, ['Anew']);
  assert.match(await kept(page), /\nAnew\n$/);

  const full = await open(`?seed=${SEED}&mute`, (p) => p.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  }));
  await send(full.page, START);
  const note = await full.page.$eval('#note', (n) => n.textContent);
  assert.equal(note.match(/storage is full/g).length, 1);
  assert.match(await gameText(full.page), /What would you like to do\?/);
  assert.deepEqual([...errors, ...full.errors], []);
  await full.context.close();
  await context.close();
});

test('mute is remembered; without storage the game plays on and says so once', async () => {
  let { page, context } = await open(`?seed=${SEED}`);
  await page.click('#mute');
  await page.reload();
  await settled(page);
  assert.equal(await page.$eval('#mute', (m) => m.checked), true);
  await answer(page, START[0]);
  let events = await trace(page);
  assert.equal(events.filter((e) => e.what === 'cue-start').length, 0, 'muted pages are silent');
  await context.close();

  ({ page, context } = await open(`?seed=${SEED}`, (p) => p.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('denied', 'SecurityError'); },
    });
  })));
  await page.click('#mute');
  await page.click('#mute');
  await send(page, START);
  const note = await page.$eval('#note', (n) => n.textContent);
  assert.match(note, /keeps nothing/);
  assert.equal(note.match(/keeps nothing/g).length, 1);
  assert.match(await gameText(page), /What would you like to do\?/);
  await page.reload();
  await settled(page);
  assert.equal(await offers(page), 0, 'no game is offered without storage');
  await context.close();
});

test('a bad option in the address is refused in one line, as on the console', async () => {
  const { page, context } = await open('?seed=many');
  await page.waitForFunction(() => gloamPage.over);
  const said = await page.$$eval('#log .quiet', (q) => q.map((s) => s.textContent).join(''));
  const run = spawnSync(consoleGame, ['--seed', 'many'], { encoding: 'utf8' });
  assert.notEqual(run.status, 0);
  assert.equal(said, run.stderr);
  assert.equal(await gameText(page), '');
  await context.close();
});

test('the first prompt comes soon after the page opens', async () => {
  const { page, context } = await open();
  const events = await trace(page);
  const first = events.find((e) => e.what === 'wait');
  assert.match(await gameText(page), /Enter your name: $/);
  console.log(`first prompt ${first.at.toFixed(0)} ms after the page was opened`);
  assert.ok(first.at < 5000);
  await context.close();
});
