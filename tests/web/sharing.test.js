'use strict';
// The page's watch, share, list of games and today's labyrinth, played in headless Chromium and
// held to the console game: a watched recording shows what `gloam --watch` shows, its bare text
// what `gloam --replay` shows.

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {
  root, Browser, settled, send, paste, gameText, typedText, quietText, keptRecording, onConsole, tempFolder,
} = require('./support.js');

const browser = new Browser();
before(() => browser.start());
after(() => browser.stop());

const transcript = (name) => fs.readFileSync(path.join(root, 'tests/transcripts', `${name}.in`), 'utf8');
const START = ['Tester', '30', '1', 'Y', '1'];
const TURNS = ['4', '3', '1', '2', '5', '1', '5', '1', '2', '1', '3'];

// Waits until a watch has begun (its controls show) or the page has refused what it was given.
const watching = (page) => page.waitForFunction(
  () => !document.getElementById('watching').hidden || (window.gloamPage && gloamPage.over),
  { timeout: 20000, polling: 20 });

async function watchToEnd(page) {
  await watching(page);
  await page.click('#watch-end');
  await page.waitForFunction(() => gloamPage.over, { timeout: 60000, polling: 50 });
}

// A recording made by the console game, in a file of its own.
function consoleRecording(seed, input) {
  const file = path.join(tempFolder(), `seed-${seed}.rec`);
  const run = onConsole(['--seed', String(seed), '--mute', '--record', file], input);
  assert.equal(run.status, 0, run.stderr);
  return file;
}

function replayed(file) {
  const run = onConsole(['--replay', file, '--mute']);
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

const wholeLog = (page) => page.$eval('#log', (log) => log.textContent);

// Opens a file in the page by its file picker; the page goes on to watch it.
async function pick(page, file) {
  const input = await page.$('#open');
  await Promise.all([page.waitForNavigation(), input.uploadFile(file)]);
}

test('a game finished here is listed; its link, opened afresh, shows what the console shows of the saved file', async () => {
  const { page, context, errors } = await browser.open('?seed=1&mute');
  await paste(page, transcript('victory'));
  await page.waitForFunction(() => gloamPage.over);
  await page.click('#games summary');
  const listed = await page.$$eval('#games-list li', (items) => items.map((i) => i.textContent));
  assert.equal(listed.length, 1);
  assert.match(listed[0], / · Finder · 25 levels · normal · won Watch Share$/);

  // "Save recording" downloads the .rec the console plays: the whole game the list keeps.
  const folder = tempFolder();
  const cdp = await browser.browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior',
    { behavior: 'allow', downloadPath: folder, browserContextId: context.id });
  await page.click('#save');
  const saved = path.join(folder, 'gloam-1.rec');
  for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 50));
  assert.equal(fs.readFileSync(saved, 'utf8'),
    await page.evaluate(() => JSON.parse(localStorage.getItem('gloam.games'))[0].recording));

  await page.click('#share');
  const link = await page.$eval('#share-link', (input) => input.value);
  assert.match(link, /#rec=[A-Za-z0-9_-]+$/);

  // The list's own Watch plays the kept recording; forgetting asks first, and keeps the rest.
  await Promise.all([page.waitForNavigation(), page.click('#games-list button')]);
  await watchToEnd(page);
  assert.equal(await gameText(page), replayed(saved));
  await page.click('#games summary');
  page.once('dialog', (dialog) => dialog.dismiss());
  await page.click('#games-forget');
  assert.equal(await page.$$eval('#games-list li', (items) => items.length), 1);
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('#games-forget');
  assert.equal(await page.$$eval('#games-list li', (items) => items.length), 0);
  assert.equal(await page.evaluate(() => localStorage.getItem('gloam.games')), null);
  assert.deepEqual(errors, []);
  await context.close();

  const fresh = await browser.open(link, async () => {}, watching);
  await watchToEnd(fresh.page);
  assert.equal(await gameText(fresh.page), replayed(saved));
  const watch = onConsole(['--watch', saved, '--mute', '--speed', '16']);
  assert.equal(watch.status, 0, watch.stderr);
  assert.equal(await wholeLog(fresh.page), watch.stdout, 'the answers show where the console shows them');
  assert.ok((await typedText(fresh.page)).startsWith('Finder\n25\n0\nY\n'));
  assert.deepEqual(fresh.errors, []);
  await fresh.context.close();
});

test('a recording made by the console opens by the file picker and by a drop', async () => {
  const file = consoleRecording(7, `${[...START, ...TURNS].join('\n')}\n`);
  const { page, context, errors } = await browser.open('?mute');
  await pick(page, file);
  await watchToEnd(page);
  assert.equal(await gameText(page), replayed(file));
  assert.match(await gameText(page), /You killed/);

  const dropped = await browser.open('?mute');
  await Promise.all([dropped.page.waitForNavigation(), dropped.page.evaluate((text) => {
    const data = new DataTransfer();
    data.items.add(new File([text], 'dropped.rec'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, fs.readFileSync(file, 'utf8'))]);
  await watchToEnd(dropped.page);
  assert.equal(await gameText(dropped.page), replayed(file));
  assert.deepEqual([...errors, ...dropped.errors], []);
  await context.close();
  await dropped.context.close();
});

test('a name holding a terminal escape or markup is shown as text, watched and listed', async () => {
  // The game keeps no control byte in a name it reads, but a file from elsewhere may hold one,
  // as the file's format writes it.
  const file = path.join(tempFolder(), 'escape.rec');
  fs.writeFileSync(file, 'gloam-recording 1 1.0.0\nseed 7\n\\x1B]0;PWN\\x07\n25\n0\nY\n1\n4\n');
  const { page, context } = await browser.open('?mute');
  await pick(page, file);
  await watchToEnd(page);
  const shown = await wholeLog(page);
  assert.doesNotMatch(shown, /[\x00-\x08\x0b-\x1f\x7f]/);
  assert.match(shown, /Greetings, \?\]0;PWN\?, are you ready/);
  assert.equal(await gameText(page), replayed(file));
  await context.close();

  // The victory's answers with a name of markup: the game is the same, the name only text.
  const markup = '<b>Hi</b>';
  const played = await browser.open('?seed=1&mute');
  await paste(played.page, transcript('victory').replace(/^Finder\n/, `${markup}\n`));
  await played.page.waitForFunction(() => gloamPage.over);
  await played.page.click('#games summary');
  const listed = await played.page.$eval('#games-list li', (item) => item.textContent);
  assert.match(listed, / · <b>Hi<\/b> · 25 levels · normal · won /);
  assert.equal(await played.page.$$eval('#log b, #games b', (b) => b.length), 0);
  await played.context.close();
});

test('bad links and files are refused in one line, and nothing kept is lost', async () => {
  const { packRecording } = await import('../../web/share.js');
  const good = await packRecording(fs.readFileSync(consoleRecording(7, `${START.join('\n')}\n`), 'utf8'));
  const links = [
    ['nonsense', /^gloam: the link's recording: is not in this link\n$/],
    ['rec=<img src=x onerror=alert(1)>', /damaged/],
    [good.slice(0, -8), /damaged/],
    [`${good.slice(0, 40)}${good[40] === 'x' ? 'y' : 'x'}${good.slice(41)}`, /damaged/],
    [await packRecording('<script>alert(1)</script>\n'), /not a recording/],
    [await packRecording('gloam-recording 99 1.0.0\nseed 1\nKim\n'), /^gloam: [^\n]*\n$/],
    [await packRecording('gloam-recording 1 1.0.0\nseed minus one\nKim\n'), /^gloam: [^\n]*seed[^\n]*\n$/],
  ];
  // A page that plays nothing, so that nothing of its own is kept over what the test keeps.
  const refused = (p) => p.waitForFunction(() => window.gloamPage && gloamPage.over);
  const { page, context, errors } = await browser.open('?mute#nonsense', async () => {}, refused);
  const kept = { 'gloam.games': JSON.stringify([{ at: new Date().toISOString(), name: 'Kept',
    levels: 25, difficulty: 0, won: true, level: 25, recording: 'gloam-recording 1 1.0.0\nseed 1\n' }]),
  'gloam.game.kept': JSON.stringify({ saved: Date.now(), recording: 'gloam-recording 1 1.0.0\nseed 5\nHalfway\n' }) };
  await page.evaluate((items) => Object.entries(items).forEach(([k, v]) => localStorage.setItem(k, v)), kept);
  const storage = () => page.evaluate(() => ({ ...localStorage }));
  const before = await storage();
  for (const [fragment, line] of links) {
    await page.goto('about:blank');
    await page.goto(`${browser.base}?mute#${fragment}`);
    await page.waitForFunction(() => window.gloamPage && gloamPage.over, { timeout: 20000 });
    const said = await quietText(page);
    assert.match(said, line, fragment.slice(0, 40));
    assert.equal(said.split('\n').length, 2, said);
    assert.equal(await gameText(page), '', fragment.slice(0, 40));
    assert.deepEqual(await storage(), before);
    assert.equal(await page.$$eval('#log img, #log script', (found) => found.length), 0);
  }

  // A file too large, or not a recording, under a hostile name: refused where it was opened.
  await page.goto(`${browser.base}?mute`);
  await settled(page);
  const folder = tempFolder();
  const huge = path.join(folder, 'huge.rec');
  fs.writeFileSync(huge, `gloam-recording 1 1.0.0\nseed 1\n${'1\n'.repeat(200000)}`);
  const hostile = path.join(folder, '<img src=x onerror=alert(1)>.rec');
  fs.writeFileSync(hostile, '\x89PNG\r\n\x1a\n');
  for (const [file, line] of [[huge, /^gloam: huge\.rec: is larger than any recording/],
    [hostile, /^gloam: <img src=x onerror=alert\(1\)>\.rec: is not a recording/]]) {
    await page.evaluate(() => document.querySelectorAll('#log .quiet').forEach((q) => q.remove()));
    await (await page.$('#open')).uploadFile(file);
    await page.waitForFunction(() => document.querySelector('#log .quiet'));
    assert.match(await quietText(page), line);
    assert.equal(await page.$$eval('#log img', (found) => found.length), 0);
  }
  assert.equal(await page.evaluate(() => gloamPage.waiting), 'line', 'the game in play goes on');
  assert.deepEqual(await storage(), before, 'the kept game is still offered, the list as it was');
  assert.deepEqual(errors, []);
  await context.close();
});

test('the watch keeps the console pace; its keys pause, speed up and skip it', async () => {
  const file = consoleRecording(7, `${[...START, ...TURNS].join('\n')}\n`);
  const { packRecording } = await import('../../web/share.js');
  const link = `${browser.base}?mute#${await packRecording(fs.readFileSync(file, 'utf8'))}`;
  const { page, context, errors } = await browser.open(link, async () => {}, watching);
  const typed = () => page.$$eval('#log .typed', (spans) => spans.length);
  // Timed by the page's own clock from its start: the watch waits a second before the first
  // answer, however long the page took to load before the watch began.
  await page.waitForFunction(() => document.querySelector('#log .typed'), { polling: 10 });
  const first = await page.evaluate(() => performance.now());
  assert.ok(first >= 1000 && first < 4000, `the first answer came ${first} ms after the start`);
  assert.equal(await page.$eval('#log .typed', (s) => s.textContent), 'Tester\n');

  // Keyboard alone: the pause button has the focus; Space pauses and plays.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'watch-toggle');
  await page.keyboard.press('Space');
  assert.match(await page.$eval('#watch-state', (s) => s.textContent), /^Paused at 1×/);
  const held = await typed();
  await new Promise((r) => setTimeout(r, 1500));
  assert.equal(await typed(), held, 'nothing moves while paused');
  await page.keyboard.press('Space');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');  // Slower, then Faster
  assert.equal(await page.evaluate(() => document.activeElement.id), 'watch-faster');
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Enter');
  assert.match(await page.$eval('#watch-state', (s) => s.textContent), /^Playing at 16×/);
  const fast = Date.now();
  await page.waitForFunction(() => gloamPage.over, { timeout: 20000, polling: 20 });
  assert.ok(Date.now() - fast < 8000, 'sixteen times as fast');
  assert.equal(await gameText(page), replayed(file));

  // Play this world yourself: the recording's seed, a fresh game.
  await Promise.all([page.waitForNavigation(), page.click('#watch-yourself')]);
  await settled(page);
  assert.match(page.url(), /\?mute&seed=7$/);
  await send(page, START);
  assert.equal(await gameText(page), onConsole(['--seed', '7', '--mute'], `${START.join('\n')}\n`).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

test('axe finds no violation while a game is watched, at desktop and phone widths', async () => {
  const file = consoleRecording(7, `${[...START, ...TURNS].join('\n')}\n`);
  const { packRecording } = await import('../../web/share.js');
  const link = `${browser.base}#${await packRecording(fs.readFileSync(file, 'utf8'))}`;
  const axe = require.resolve('axe-core/axe.min.js');
  for (const [width, height] of [[1280, 800], [390, 844]]) {
    const { page, context } = await browser.open(link, (p) => p.setViewport({ width, height }), watching);
    await page.waitForFunction(() => document.querySelectorAll('#log .typed').length >= 2);
    await page.click('#games summary');
    await page.click('#share');
    await page.addScriptTag({ path: axe });
    const results = await page.evaluate(() => axe.run(document));
    console.log(`axe at ${width}x${height}: ${results.violations.length} violations, ` +
      `${results.passes.length} rules passed, ${results.incomplete.length} to review`);
    assert.deepEqual(results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
    await context.close();
  }
});

test("today's labyrinth is the seed of the UTC date, in the page as on the console", async () => {
  const { dailySeed } = await import('../../web/daily.js');
  const moment = Date.UTC(2026, 11, 13, 23, 59, 59, 900);  // 2026-12-13 23:59:59.9 UTC
  const { page, context, errors } = await browser.open('?daily&mute', (p) => p.evaluateOnNewDocument((at) => {
    Date.now = () => at;
  }, moment));
  assert.equal(dailySeed(new Date(moment)), 20261213);
  assert.equal(await page.$eval('#daily', (a) => a.textContent), "Today's labyrinth (20261213)");
  await send(page, START);
  const recording = await keptRecording(page);
  assert.match(recording, /^gloam-recording [^\n]*\nseed 20261213\n/);
  assert.equal(await gameText(page), onConsole(['--seed', '20261213', '--mute'], `${START.join('\n')}\n`).stdout);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a full storage keeps the game off the list, says so once, and the game ends as usual', async () => {
  const { page, context, errors } = await browser.open('?seed=1&mute', (p) => p.evaluateOnNewDocument(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key === 'gloam.games') throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  }));
  await paste(page, transcript('victory'));
  await page.waitForFunction(() => gloamPage.over);
  const note = await page.$eval('#note', (n) => n.textContent);
  assert.equal(note.match(/storage is full, so this game is not added/g).length, 1);
  assert.match(await gameText(page), /Congratulations/);
  assert.equal(await keptRecording(page), null);
  assert.deepEqual(errors, []);
  await context.close();
});
