'use strict';
// Plays the unpacked web download in headless Chromium as a player gets it, for
// scripts/try-release:
//   node page_try.js ADDRESS INDEX_FILE SEED ANSWERS OUTPUT
// ADDRESS is the folder served by a static server: the seeded game is played there, muted, its
// answers pasted as one page and the input ended with Ctrl-D, and the game's text is written to
// OUTPUT. The licence and a cue
// must be served beside the page. INDEX_FILE is the same page opened from the disk, which must
// say how to serve it.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require(path.join(__dirname, '../web/node_modules/puppeteer-core'));

const [address, indexFile, seed, answersFile, outputFile] = process.argv.slice(2);

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.GLOAM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-try-')),
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${address}?seed=${seed}&mute`);
    await page.waitForFunction(() => window.gloamPage && gloamPage.waiting !== null,
      { timeout: 30000 });
    await page.focus('#line');
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      document.getElementById('line').dispatchEvent(
        new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, fs.readFileSync(answersFile, 'utf8'));
    // The game has read every pasted line when it waits for the next one (or is over).
    await page.waitForFunction(() => gloamPage.waiting !== null || gloamPage.over,
      { timeout: 60000, polling: 20 });
    // The game's own words: the log's text without what the player typed.
    const text = await page.$eval('#log', (log) => {
      const copy = log.cloneNode(true);
      copy.querySelectorAll('.typed, .quiet').forEach((span) => span.remove());
      return copy.textContent;
    });
    fs.writeFileSync(outputFile, text);
    console.log(`  played ${address}?seed=${seed}&mute: ${text.length} characters`);

    // What the page links and plays must be in the folder.
    const served = await page.evaluate(async () => Promise.all(
      [document.querySelector('a[href$="LICENSE.txt"]').href, 'data/1.wav'].map(async (url) => {
        const response = await fetch(url);
        return `${url.replace(location.origin, '')} ${response.status} ${(await response.arrayBuffer()).byteLength} bytes`;
      })));
    for (const line of served) console.log(`  served: ${line}`);
    if (!served.every((line) => / 200 [1-9]/.test(line))) throw new Error('a file is missing');
    if (errors.length) throw new Error(`the page failed: ${errors.join('; ')}`);

    // Opened from the disk, the page cannot fetch the game: it says so in one line.
    const disk = await browser.newPage();
    // The page stops its own loading there, which the navigation reports as aborted.
    await disk.goto(pathToFileURL(indexFile).href).catch(() => {});
    const note = await disk.$eval('#note', (n) => n.textContent);
    console.log(`  from the disk: ${note}`);
    if (!/static web server/.test(note)) throw new Error('the page opened from the disk says nothing');
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`page_try: ${error.message}`);
  process.exit(1);
});
