'use strict';
// The list of games finished in this browser, over a storage the test controls.

const { test } = require('node:test');
const assert = require('node:assert/strict');

const load = () => import('../../web/games.js');

// A Storage that may refuse to write (full) or to be had at all (disabled).
function storage() {
  const items = new Map();
  const s = {
    full: false,
    disabled: false,
    getItem: (k) => (items.has(k) ? items.get(k) : null),
    setItem(k, v) {
      if (s.full) throw new Error('QuotaExceededError');
      items.set(k, String(v));
    },
    removeItem: (k) => items.delete(k),
  };
  return s;
}

function game(n, extra = {}) {
  return { at: new Date(Date.UTC(2026, 11, 13, 8, n)).toISOString(), name: `P${n}`, levels: 25,
    difficulty: n % 4, won: n % 2 === 0, level: 2 + (n % 20), recording: `rec ${n}`, ...extra };
}


async function lists(s) {
  const { GameList } = await load();
  const said = [];
  const make = () => new GameList(() => {
    if (s.disabled) throw new Error('SecurityError');
    return s;
  }, (what) => said.push(what));
  return { said, make };
}

test('games are listed newest first, at most 100, across two tabs', async () => {
  const { kMostGames } = await load();
  const s = storage();
  const { make, said } = await lists(s);
  const [tabA, tabB] = [make(), make()];
  for (let n = 0; n < 60; ++n) assert.ok((n % 2 ? tabA : tabB).add(game(n)));
  for (let n = 60; n < 105; ++n) tabA.add(game(n));
  const shown = tabB.shown();
  assert.equal(shown.length, kMostGames);
  assert.deepEqual(shown.slice(0, 3).map((g) => g.name), ['P104', 'P103', 'P102']);
  assert.equal(shown.at(-1).name, 'P5');
  assert.deepEqual(said, []);
  assert.ok(tabB.forget());
  assert.deepEqual(tabA.shown(), []);
});

test('full, disabled or unreadable storage is said, and nothing kept is lost', async () => {
  const { kGamesKey } = await load();
  const s = storage();
  const { make, said } = await lists(s);
  const list = make();
  list.add(game(1));
  s.full = true;
  assert.equal(list.add(game(2)), false);
  assert.deepEqual(list.shown().map((g) => g.name), ['P1']);
  s.full = false;
  s.disabled = true;
  assert.equal(list.add(game(3)), false);
  assert.deepEqual(list.shown(), []);
  s.disabled = false;
  assert.deepEqual(list.shown().map((g) => g.name), ['P1']);
  s.setItem(kGamesKey, '{"not": "a list"');
  assert.equal(list.add(game(4)), false);
  assert.equal(s.getItem(kGamesKey), '{"not": "a list"', 'an unreadable list is left as it was');
  assert.deepEqual(said, ['full', 'disabled', 'disabled', 'unreadable']);
});

test('entries of another shape are kept but not shown', async () => {
  const { kGamesKey } = await load();
  const s = storage();
  const { make } = await lists(s);
  const odd = [null, 7, { name: 'x' }, game(1, { levels: '25' }), game(2, { difficulty: 9 }),
    game(3, { at: 'yesterday' }), game(4, { won: 'yes' }), game(5, { recording: 5 })];
  s.setItem(kGamesKey, JSON.stringify([game(0), ...odd]));
  const list = make();
  assert.deepEqual(list.shown().map((g) => g.name), ['P0']);
  list.add(game(6));
  assert.equal(JSON.parse(s.getItem(kGamesKey)).length, odd.length + 2);
});

test('a game reads as its date, name, levels, difficulty and how it ended', async () => {
  const { describe } = await load();
  const line = (g) => describe(g, 'en-GB').replace(/^.*? · /, '');
  assert.equal(line(game(0, { name: '<b>x</b>', won: true, difficulty: 0 })),
    '<b>x</b> · 25 levels · normal · won');
  assert.equal(line(game(3, { won: false, level: 7, levels: 150 })),
    'P3 · 150 levels · hardest · ended on level 7');
});
