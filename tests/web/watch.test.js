'use strict';
// The pace of a watched game on a clock the test turns by hand.

const { test } = require('node:test');
const assert = require('node:assert/strict');

// A clock whose time moves only when the test says, firing the timers that fall due.
function handClock() {
  let now = 0;
  let next = 1;
  const timers = new Map();
  return {
    now: () => now,
    setTimeout(f, ms) {
      timers.set(next, { f, due: now + ms });
      return next++;
    },
    clearTimeout: (id) => timers.delete(id),
    async advance(ms) {
      now += ms;
      for (const [id, t] of [...timers]) {
        if (t.due <= now) {
          timers.delete(id);
          t.f();
        }
      }
      await new Promise((resolve) => setImmediate(resolve));
    },
    get pending() { return timers.size; },
  };
}

async function setUp() {
  const { Pacer, kSpeeds } = await import('../../web/watch.js');
  const clock = handClock();
  const pacer = new Pacer(clock);
  let done = false;
  const waiting = (ms) => {
    done = false;
    pacer.wait(ms).then(() => { done = true; });
  };
  return { pacer, clock, waiting, isDone: () => done, kSpeeds };
}

test('a wait lasts its time at speed 1, and is scaled by the speed', async () => {
  const { pacer, clock, waiting, isDone } = await setUp();
  waiting(1000);
  await clock.advance(999);
  assert.equal(isDone(), false);
  await clock.advance(1);
  assert.equal(isDone(), true);

  pacer.faster();
  pacer.faster();  // 4x
  assert.equal(pacer.speed, 4);
  waiting(1000);
  await clock.advance(249);
  assert.equal(isDone(), false);
  await clock.advance(1);
  assert.equal(isDone(), true);
});

test('a change of speed in the middle of a wait applies to what is left of it', async () => {
  const { pacer, clock, waiting, isDone } = await setUp();
  waiting(1000);
  await clock.advance(500);  // half of it at 1x
  pacer.slower();  // 0.5x: the other 500 ms take 1000
  await clock.advance(999);
  assert.equal(isDone(), false);
  await clock.advance(1);
  assert.equal(isDone(), true);
});

test('a paused watch holds until played again, keeping what was left', async () => {
  const { pacer, clock, waiting, isDone } = await setUp();
  waiting(1000);
  await clock.advance(300);
  pacer.toggle();
  assert.equal(pacer.paused, true);
  await clock.advance(60000);
  assert.equal(isDone(), false);
  pacer.toggle();
  await clock.advance(699);
  assert.equal(isDone(), false);
  await clock.advance(1);
  assert.equal(isDone(), true);

  // Paused between waits: the next wait does not start its clock.
  pacer.pause();
  waiting(10);
  await clock.advance(1000);
  assert.equal(isDone(), false);
  pacer.play();
  await clock.advance(10);
  assert.equal(isDone(), true);
});

test('to the end ends the wait under way and every later one, paused or not', async () => {
  const { pacer, clock, waiting, isDone } = await setUp();
  pacer.pause();
  waiting(1000);
  pacer.toEnd();
  await clock.advance(0);
  assert.equal(isDone(), true);
  assert.equal(pacer.paused, false);
  // Every wait ends at once; some yield to the browser through a timer of 0 ms.
  const all = Promise.all(Array.from({ length: 120 }, () => pacer.wait(1000)));
  await clock.advance(0);
  await all;
  assert.equal(clock.pending, 0);
});

test('the speed stays within its steps', async () => {
  const { pacer, kSpeeds } = await setUp();
  for (let i = 0; i < 20; ++i) pacer.slower();
  assert.equal(pacer.speed, kSpeeds[0]);
  for (let i = 0; i < 20; ++i) pacer.faster();
  assert.equal(pacer.speed, kSpeeds[kSpeeds.length - 1]);
  assert.deepEqual([kSpeeds[0], kSpeeds[kSpeeds.length - 1]], [0.25, 16]);
});
