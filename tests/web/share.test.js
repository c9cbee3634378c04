'use strict';
// Links that carry a recording, and the stranger's input they may hold instead.

const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const load = () => import('../../web/share.js');
const aRecording = 'gloam-recording 1 1.0.0\nseed 42\nKim\n25\n0\nY\n1\n4\n';

test('a recording packed in a link comes back whole', async () => {
  const { packRecording, unpackRecording, recordingSeed } = await load();
  const transcript = fs.readFileSync(path.join(__dirname, '../transcripts/arsenal.in'), 'utf8');
  for (const text of [aRecording, `gloam-recording 1 1.0.0\nseed 18446744073709551615\n${transcript}`,
    'gloam-recording 1 1.0.0\nseed 1\n\\x1B]0;PWN\\x07\n<b>ü</b>\n']) {
    const fragment = await packRecording(text);
    assert.match(fragment, /^rec=[A-Za-z0-9_-]+$/);
    assert.deepEqual(await unpackRecording(fragment), { text });
  }
  assert.equal(recordingSeed(aRecording), '42');
  assert.equal(recordingSeed('gloam-recording 1 1.0.0\r\nseed 7\r\nKim\r\n'), '7');
  assert.equal(recordingSeed('gloam-recording 1 1.0.0\nseed x\n'), null);
});

test('a link that is not a whole recording is refused with what is wrong', async () => {
  const { packRecording, unpackRecording, kLargestRecording } = await load();
  const good = (await packRecording(aRecording)).slice('rec='.length);
  const flip = (text, at) => text.slice(0, at) + (text[at] === 'A' ? 'B' : 'A') + text.slice(at + 1);
  const zeros = await packRecording(`gloam-recording 1 1.0.0\nseed 1\n${'0\n'.repeat(kLargestRecording)}`);
  const cases = [
    ['', /not in this link/],
    ['seed=42', /not in this link/],
    ['rec=', /damaged/],
    ['rec=<script>', /damaged/],
    ['rec=A', /damaged/],
    [`rec=${good.slice(0, good.length - 6)}`, /damaged/],  // cut short
    [`rec=${flip(good, Math.floor(good.length / 2))}`, /damaged/],  // altered
    [await packRecording('just some text\n'), /not a recording/],
    [await packRecording('\u00ff\u00fe'), /not a recording/],
    [zeros, /larger than any recording/],  // a small link that unpacks to a flood
  ];
  assert.ok(zeros.length < 4000, `${zeros.length}`);
  for (const [fragment, problem] of cases) {
    const unpacked = await unpackRecording(fragment);
    assert.equal(unpacked.text, undefined, fragment.slice(0, 40));
    assert.match(unpacked.problem, problem, fragment.slice(0, 40));
  }
});

test('a file is read only when it is a recording of a sensible size', async () => {
  const { readRecordingFile, kLargestRecording } = await load();
  const file = (bytes) => new Blob([bytes]);
  assert.deepEqual(await readRecordingFile(file(aRecording)), { text: aRecording });
  assert.match((await readRecordingFile(file(new Uint8Array([0x67, 0xff, 0x0a])))).problem, /not text/);
  assert.match((await readRecordingFile(file('GIF89a'))).problem, /not a recording/);
  const huge = { size: kLargestRecording + 1, arrayBuffer: () => assert.fail('a huge file is read') };
  assert.match((await readRecordingFile(huge)).problem, /larger than any recording/);
});
