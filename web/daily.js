// Today's labyrinth: the seed is the UTC date written as the number YYYYMMDD, as the console's
// --daily computes it, so a player in any time zone plays the world of the same day.

export function dailySeed(date) {
  return date.getUTCFullYear() * 10000 + (date.getUTCMonth() + 1) * 100 + date.getUTCDate();
}
