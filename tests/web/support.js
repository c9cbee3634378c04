'use strict';
// What the browser tests of the page's watch, share and list share: a static server for the
// built site, Chromium, pages in contexts of their own, and the console game to hold them to.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../..');
const site = process.env.GLOAM_SITE || path.join(root, 'build/web/site');
const consoleGame = process.env.GLOAM_CONSOLE || path.join(root, 'build/test/gloam');
const chromium = process.env.GLOAM_CHROMIUM || '/usr/bin/chromium';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.wav': 'audio/wav',
};

function serve(folder) {
  return new Promise((resolve) => {
    const s = http.createServer((request, response) => {
      const wanted = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(folder, wanted.endsWith('/') ? `${wanted}index.html` : wanted);
      if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'text/plain' });
      fs.createReadStream(file).pipe(response);
    });
    s.listen(0, '127.0.0.1', () => resolve(s));
  });
}

class Browser {
  async start() {
    assert.ok(fs.existsSync(path.join(site, 'gloam.wasm')), `no web build in ${site}`);
    assert.ok(fs.existsSync(consoleGame), `no console game at ${consoleGame}`);
    this.server = await serve(site);
    this.base = `http://127.0.0.1:${this.server.address().port}/`;
    this.browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-chromium-')),
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    });
  }

  async stop() {
    if (this.browser) await this.browser.close();
    if (this.server) this.server.close();
  }

  // A page in a context of its own (its own storage), an optional hook before any script, once
  // `ready` (by default: once the game waits for the player or is over).
  async open(address = '', prepare = async () => {}, ready = settled) {
    const context = await this.browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await prepare(page);
    await page.goto(address.startsWith('http') ? address : this.base + address);
    await ready(page);
    return { page, context, errors };
  }
}

// Waits until the game asks for a line or a key, or is over.
async function settled(page, timeout = 20000) {
  await page.waitForFunction(() => window.gloamPage && (gloamPage.waiting !== null || gloamPage.over),
    { timeout, polling: 20 });
}

// Sends lines as fast as the page takes them.
async function send(page, lines) {
  for (const text of lines) {
    await page.evaluate((t) => {
      document.getElementById('line').value = t;
      document.getElementById('entry').requestSubmit();
    }, text);
    await settled(page);
  }
}

// Hands the page many lines at once, as a paste would.
async function paste(page, text) {
  await page.focus('#line');
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.getElementById('line').dispatchEvent(
      new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
  await settled(page);
}

// The game's own words: the log's bare text, without what the player typed or the page said.
const gameText = (page) => page.$eval('#log', (log) => {
  const copy = log.cloneNode(true);
  copy.querySelectorAll('.typed, .quiet').forEach((span) => span.remove());
  return copy.textContent;
});
const typedText = (page) => page.$$eval('#log .typed', (spans) => spans.map((s) => s.textContent).join(''));
const quietText = (page) => page.$$eval('#log .quiet', (spans) => spans.map((s) => s.textContent).join(''));

// The console game's run: { status, stdout, stderr }.
function onConsole(args, input = '') {
  return spawnSync(consoleGame, args, { input, encoding: 'utf8', timeout: 60000 });
}

// The recording of the game this page keeps, or null.
const keptRecording = (page) => page.evaluate(() => {
  const key = Object.keys(localStorage).find((k) => k.startsWith('gloam.game.'));
  return key === undefined ? null : JSON.parse(localStorage.getItem(key)).recording;
});

function tempFolder() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'gloam-web-'));
}

module.exports = {
  root, consoleGame, Browser, settled, send, paste, gameText, typedText, quietText, keptRecording, onConsole,
  tempFolder,
};
