'use strict';
// Plays the web page in Debian's headless Chromium and holds it to the console game: the same
// seed and the same answers must give the same text, byte for byte.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { root, consoleGame, Browser, settled, send, paste, gameText, typedText } = require('./support.js');

const SEED = '7';
// A start-up, a look around, the inventory, a fight to its end, and junk on the way: a word,
// numbers out of range, an empty line and a number written as a word.
const START = ['Tester', 'thirty', '30', '', '1', 'Y', '1'];
const TURNS = ['4', '99', 'look', '3', '1', '2', '5', '1', '5', '1', '2', '1', '3'];

const browser = new Browser();
before(() => browser.start());
after(() => browser.stop());

// Opens the page in a context of its own (own storage), with an optional hook before any script.
const open = (query = '', prepare = undefined) => browser.open(query, prepare);

async function answer(page, text) {
  await page.type('#line', text);
  await page.keyboard.press('Enter');
  await settled(page);
}

const trace = (page) => page.evaluate(() => gloamPage.trace);

function onConsole(args, input) {
  const run = spawnSync(consoleGame, args, { input, encoding: 'utf8', timeout: 20000 });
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

// Bare fists at the hardest difficulty, always fighting, one answer a line, until the pause.
async function playToDeath(page) {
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
  return { start, fights };
}

test('a death ends in the pause, which takes any key, and then J', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`);
  const { start, fights } = await playToDeath(page);
  assert.equal(await page.evaluate(() => gloamPage.waiting), 'key');
  await page.keyboard.press('x');
  await settled(page);
  assert.equal(await page.evaluate(() => gloamPage.waiting), 'line', 'one key ends the pause');
  await answer(page, 'J');
  assert.ok(await page.evaluate(() => gloamPage.over));
  assert.equal(await page.$eval('#line', (l) => l.disabled), true);
  // The end is said, and the focus goes to playing again; the ended game is kept no longer.
  assert.equal(await page.$eval('#notice', (n) => n.getAttribute('role')), 'status');
  assert.match(await page.$eval('#notice', (n) => n.textContent), /The game is over\./);
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Play again');
  assert.equal(await page.$eval('#entry button', (b) => b.disabled), true);
  assert.deepEqual(await keptGames(page), {});
  // The console reads one character for the pause where the page takes a key.
  const text = await gameText(page);
  const expected = onConsole(['--seed', SEED, '--mute'], `${[...start, ...fights].join('\n')}\nx\nJ\n`);
  assert.equal(text, expected);
  assert.match(text, /Failure\. Game over\.\nPress any key to continue \. \. \. \n$/);
  await context.close();
});

test('a waiting page stays idle, and Ctrl-D is the browser\'s, never the end of the game', async () => {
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

  const keptBefore = await kept(page);
  await page.focus('#line');
  await page.keyboard.down('Control');
  await page.keyboard.press('d');
  await page.keyboard.up('Control');
  await settled(page);
  assert.equal(await page.evaluate(() => gloamPage.over), false);
  assert.equal(await kept(page), keptBefore, 'the kept game stays as the console would keep it');
  const written = (await gameText(page)).length;
  await answer(page, TURNS[0]);
  assert.ok((await gameText(page)).length > written, 'the game answers the next line');
  await context.close();
});

const offers = (page) => page.$$eval('#log .quiet', (q) => q.filter((s) => /Go on with it/.test(s.textContent)).length);
// The recordings of the kept games, by key.
const keptGames = (page) => page.evaluate(() => Object.fromEntries(Object.keys(localStorage)
  .filter((k) => k.startsWith('gloam.game.')).map((k) => [k, JSON.parse(localStorage.getItem(k))])));
// The one kept game's recording, or null when none is kept.
async function kept(page) {
  const games = Object.values(await keptGames(page));
  assert.ok(games.length <= 1, `one kept game at most, not ${games.length}`);
  return games.length === 0 ? null : games[0].recording;
}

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
  assert.equal(await kept(page), null, 'the old game is gone, and the new one has no answer yet');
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

test('an address the page cannot read is refused in its words, with a plain game offered', async () => {
  const cases = [
    ['?seed=many', /seed is a whole number from 0 to 18446744073709551615/],
    ['?seed=18446744073709551616', /seed is a whole number/],
    ['?seed=7&seed=8', /gives seed more than once \(7, 8\)/],
    ['?mute=loud', /knows mute=1 and mute=0/],
    ['?daily&seed=7', /today's labyrinth and the world 7; it can play one/],
  ];
  for (const [query, said] of cases) {
    const { page, context } = await open(query);
    assert.equal(await page.$eval('#notice', (n) => n.getAttribute('role')), 'alert', query);
    assert.match(await page.$eval('#notice', (n) => n.textContent), said, query);
    assert.equal(await gameText(page), '', query);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Play a new game');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('Enter')]);
    await settled(page);
    assert.equal(new URL(page.url()).search, '', query);
    assert.match(await gameText(page), /Enter your name: $/, query);
    await context.close();
  }
  // The same seed twice is one seed; mute=0 plays the cues.
  const { page, context } = await open('?seed=7&seed=7&mute=0');
  await answer(page, START[0]);
  assert.equal(await page.$eval('#mute', (m) => m.checked), false);
  await page.waitForFunction(() => gloamPage.trace.some((e) => e.what === 'cue-start'));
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

// ---- what a demanding player and an adversary found ----

test('a pasted thousand lines are read in slices: the page stays responsive and follows', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`, (p) => p.evaluateOnNewDocument(() => {
    window.longestGap = 0;
    let last = performance.now();
    setInterval(() => {
      const now = performance.now();
      window.longestGap = Math.max(window.longestGap, now - last);
      last = now;
    }, 20);
  }));
  await send(page, START);
  const started = Date.now();
  await paste(page, '4\n'.repeat(1000));
  await page.waitForFunction(() => gloamPage.trace.filter((e) => e.what === 'read').length >= 1000 + 5,
    { timeout: 120000, polling: 200 });
  await settled(page);
  const gap = await page.evaluate(() => window.longestGap);
  console.log(`1000 pasted lines read in ${Date.now() - started} ms; longest freeze ${gap.toFixed(0)} ms`);
  assert.ok(gap < 1000, `the page froze for ${gap} ms`);
  assert.ok(await page.$eval('#log', (l) => l.scrollHeight - l.scrollTop - l.clientHeight < 2));
  await context.close();
});

test('a cue that never arrives holds the game only until its deadline, and Mute frees it at once', async () => {
  const stall = async (p) => {
    await p.setRequestInterception(true);
    p.on('request', (r) => { if (!r.url().endsWith('/data/13.wav')) r.continue(); });
  };
  for (const release of ['deadline', 'mute']) {
    const { page, context } = await open(`?seed=${SEED}`, stall);
    await answer(page, 'Tester');
    await send(page, ['30', '1', 'Y', '1', '4', '5']);
    // The first blow of the fight plays the stalled cue synchronously.
    await page.evaluate(() => { document.getElementById('line').value = '1'; document.getElementById('entry').requestSubmit(); });
    const asked = Date.now();
    await page.waitForFunction(() => gloamPage.trace.some((e) => e.what === 'cue' && e.path === 'data/13.wav' && e.sync));
    if (release === 'mute') await page.click('#mute');
    await settled(page);
    const held = Date.now() - asked;
    assert.ok(held < (release === 'mute' ? 1500 : 6000), `${release}: held ${held} ms`);
    if (release === 'mute') {
      assert.equal(await page.evaluate(() => document.activeElement.id), 'line', 'focus goes back to the line');
    }
    await context.close();
  }
});

test('two tabs keep two games; nothing is kept before the first answer; the offer names its seed', async () => {
  const context = await browser.browser.createBrowserContext();
  const tab = async (query) => {
    const page = await context.newPage();
    await page.goto(browser.base + query);
    await settled(page);
    return page;
  };
  const idle = await tab('?seed=9&mute');
  await idle.close({ runBeforeUnload: true });
  const a = await tab('?seed=7&mute');
  const b = await tab('?seed=8&mute');
  assert.equal(await offers(b), 0, 'a page that was only opened keeps nothing');
  await send(a, START);
  await send(b, START);
  await a.close({ runBeforeUnload: true });
  // Both tabs keep their game as they close, maybe in the same millisecond; a pause makes b's newer.
  await new Promise((resolve) => setTimeout(resolve, 100));
  await b.close({ runBeforeUnload: true });
  const c = await tab('?mute');
  const games = Object.values(await keptGames(c));
  assert.deepEqual(games.map((g) => /\nseed (\d+)\n/.exec(g.recording)[1]).sort(), ['7', '8']);
  assert.match(await c.$eval('#log', (l) => l.textContent), /kept \(seed 8, last played [^)]+\)/);
  // Another tab meanwhile is offered the other game, never the same one.
  const d = await tab('?mute');
  assert.match(await d.$eval('#log', (l) => l.textContent), /kept \(seed 7, /);
  await context.close();
});

test('the view follows the answers after the log shrinks or was scrolled back', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`, (p) => p.setViewport({ width: 400, height: 800 }));
  await send(page, [...START, '4', '4', '3', '0']);
  const below = () => page.$eval('#log', (l) => l.scrollHeight - l.scrollTop - l.clientHeight);
  await page.setViewport({ width: 400, height: 380 });  // a phone's keyboard opens
  await answer(page, '4');
  assert.ok(await below() < 2, `${await below()} px below after shrinking`);
  await page.$eval('#log', (l) => { l.scrollTop = 0; });
  await answer(page, '4');
  assert.ok(await below() < 2, `${await below()} px below after scrolling back`);
  await context.close();
});

test('the focus goes back to the line after Enter or Mute is used', async () => {
  const { page, context } = await open(`?seed=${SEED}`);
  await send(page, START);
  await page.type('#line', '4');
  await page.click('#entry button');
  await settled(page);
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  await settled(page);
  const reads = (await trace(page)).filter((e) => e.what === 'read').map((e) => e.text);
  assert.deepEqual(reads.slice(-2), ['4', '5']);
  await page.click('#mute');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'line');
  await page.keyboard.press('Space');
  assert.equal(await page.$eval('#mute', (m) => m.checked), true, 'Space types, it does not unmute');
  await context.close();
});

test('a failed load says so in one announced sentence and offers to try again', async () => {
  const failures = {
    'no game code': (r) => r.url().endsWith('/gloam.wasm') && r.respond({ status: 404 }),
    'no game script': (r) => r.url().endsWith('/gloam.js') && r.respond({ status: 404 }),
    'a bad module': (r) => r.url().endsWith('/gloam.wasm') &&
      r.respond({ status: 200, contentType: 'application/wasm', body: Buffer.from('not a module') }),
    'a broken connection': (r) => r.url().endsWith('/gloam.wasm') && r.abort('connectionreset'),
  };
  for (const [name, fail] of Object.entries(failures)) {
    const { page, context } = await open('', async (p) => {
      await p.setRequestInterception(true);
      p.on('request', (r) => fail(r) || r.continue());
    });
    await page.waitForFunction(() => gloamPage.trace.some((e) => e.what === 'load-failed'));
    assert.equal(await page.$eval('#notice', (n) => n.getAttribute('role')), 'alert', name);
    assert.equal(await page.$eval('#notice', (n) => n.firstChild.data),
      'The game could not be loaded. Check the connection and try again.', name);
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Try again', name);
    assert.equal(await page.$eval('#log', (l) => l.textContent), '', name);
    await context.close();
  }
});

test('a corrupt kept game is said in the page\'s words and a new game offered', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`);
  await page.evaluate(() => localStorage.setItem('gloam.game.broken',
    JSON.stringify({ saved: Date.now(), recording: 'gloam-recording 1 1.0.0\nseed 7\nzzz\n\\q\n' })));
  await page.reload();
  await settled(page);
  await send(page, ['1']);
  await page.waitForFunction(() => gloamPage.over);
  const said = await page.$eval('#notice', (n) => n.textContent);
  assert.match(said, /The kept game could not be read/);
  assert.doesNotMatch(await page.$eval('body', (b) => b.textContent), /\/game\//);
  assert.deepEqual(await keptGames(page), {});
  await context.close();
});

test('the status panel shows the values of the status lines, and a marked name stays isolated', async () => {
  const name = 'Te\u202Ester';
  const { page, context } = await open(`?seed=${SEED}&mute`);
  await send(page, [name, ...START.slice(1), ...TURNS.slice(0, 8)]);
  const text = await gameText(page);
  const blocks = [...text.matchAll(/HP: (\d+) \/ (\d+)\nAttack: (\d+) \| Defense: (\d+)\nAwake: (\d+) \| Stomach: (\d+) \| Gloamy: (\d+)\nEquipped: (.*)\n/g)];
  const lastBlock = blocks.at(-1);
  const field = (f) => page.$eval(`#status [data-field="${f}"]`, (e) => e.textContent);
  assert.equal(await field('hp'), `${lastBlock[1]} of ${lastBlock[2]}`);
  assert.equal(await field('attack'), lastBlock[3]);
  assert.equal(await field('defense'), lastBlock[4]);
  assert.equal(await field('awake'), `${lastBlock[5]} of 100`);
  assert.equal(await field('stomach'), `${lastBlock[6]} of 100`);
  assert.equal(await field('gloamy'), `${lastBlock[7]} of 100`);
  assert.equal(await field('equipped'), lastBlock[8] || 'nothing');
  assert.equal(await field('level'), `${[...text.matchAll(/Lvl: (\d+)/g)].at(-1)[1]} of 30`);
  assert.equal(await field('name'), name);
  // The panel is no live region: its updates are read when asked for.
  assert.equal(await page.$eval('#status', (s) => s.closest('[aria-live]')), null);
  // The name's mark is isolated in the log, so the rest of its line reads left to right.
  assert.ok(await page.$$eval('#log bdi', (b) => b.length > 0 && b.every((e) => e.textContent === 'Te\u202Ester')));
  await context.close();
});

// ---- accessibility ----

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function axeViolations(page) {
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe finds no violation at desktop and phone widths, while playing and at the end', async () => {
  for (const viewport of [{ width: 1280, height: 800 }, { width: 375, height: 667 }]) {
    const { page, context } = await open(`?seed=${SEED}&mute`, (p) => p.setViewport(viewport));
    await send(page, [...START, ...TURNS.slice(0, 8)]);
    const playing = await axeViolations(page);
    console.log(`axe at ${viewport.width} px while playing: ${playing.length} violations`);
    assert.deepEqual(playing, []);
    await context.close();
    const ended = await open(`?seed=${SEED}&mute`, (p) => p.setViewport(viewport));
    await playToDeath(ended.page);
    await ended.page.keyboard.press('x');
    await settled(ended.page);
    await answer(ended.page, 'J');
    const atEnd = await axeViolations(ended.page);
    console.log(`axe at ${viewport.width} px at the end: ${atEnd.length} violations`);
    assert.deepEqual(atEnd, []);
    await ended.context.close();
  }
});

// Relative luminance and contrast, as WCAG defines them.
function contrast(a, b) {
  const lum = (rgb) => {
    const [r, g, bl] = rgb.match(/\d+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

test('what axe cannot see: control edges, more contrast and forced colours', async () => {
  const { page, context } = await open(`?seed=${SEED}&mute`);
  await send(page, START);
  const edges = async () => page.evaluate(() => ['#line', '#entry button'].map((s) => {
    const e = document.querySelector(s);
    return [getComputedStyle(e).borderTopColor, getComputedStyle(e).backgroundColor,
      getComputedStyle(document.body).backgroundColor];
  }));
  for (const [edge, field, paper] of await edges()) {
    assert.ok(contrast(edge, field) >= 3, `edge ${edge} on ${field}`);
    assert.ok(contrast(edge, paper) >= 3, `edge ${edge} on ${paper}`);
  }
  const normal = await edges();
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-contrast', value: 'more' }] });
  assert.notDeepEqual(await edges(), normal, 'more contrast changes the colours');
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  const typed = await page.$eval('#log .typed', (s) => getComputedStyle(s).fontWeight);
  const game = await page.$eval('#log', (l) => getComputedStyle(l).fontWeight);
  assert.notEqual(typed, game, 'answers differ from the game by more than colour');
  await context.close();
});
