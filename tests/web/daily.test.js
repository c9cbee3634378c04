'use strict';
// Today's labyrinth in the page: the same formula as the console's, for the same moments.

const { test } = require('node:test');
const assert = require('node:assert/strict');

test('the seed is the UTC date as YYYYMMDD, whatever the time zone', async () => {
  const { dailySeed } = await import('../../web/daily.js');
  const day = 86400000;
  const at = (y, m, d) => Date.UTC(y, m - 1, d);
  // The console's own cases (tests/records/daily_test.cpp), in milliseconds.
  const cases = [
    [0, 19700101],
    [-1, 19691231],
    [at(2026, 12, 13), 20261213],
    [at(2026, 12, 13) + day - 1, 20261213],
    [at(2026, 12, 14), 20261214],
    [at(2024, 2, 29), 20240229],
    [at(2000, 2, 29), 20000229],
    [at(1900, 3, 1) - 1, 19000228],
    [at(2100, 3, 1) - 1, 21000228],
    [at(2099, 12, 31) + day, 21000101],
  ];
  for (const [millis, seed] of cases) assert.equal(dailySeed(new Date(millis)), seed, `${millis}`);
});
