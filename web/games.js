// The games finished in this browser, newest first, each with its recording, kept in the
// browser's storage under one key. Every change reads the list anew, so two tabs finishing
// games add to the same list rather than overwrite each other's.

export const kGamesKey = 'gloam.games';
export const kMostGames = 100;
export const kDifficulties = ['normal', 'hard', 'harder', 'hardest'];

const isCount = (n) => Number.isInteger(n) && n >= 0 && n <= 1000;

// Whether a kept entry has the shape the page writes; others (a newer page's, a hand-edited
// one) are left in the list but not shown.
export function wellFormed(game) {
  return game !== null && typeof game === 'object' && typeof game.at === 'string' &&
    !Number.isNaN(Date.parse(game.at)) && typeof game.name === 'string' &&
    isCount(game.levels) && isCount(game.level) && Number.isInteger(game.difficulty) &&
    game.difficulty >= 0 && game.difficulty < kDifficulties.length &&
    typeof game.won === 'boolean' && typeof game.recording === 'string';
}

// `storage` returns the Storage to use and may throw (storage disabled); `say` tells the
// player a problem, once per problem being the caller's business.
export class GameList {
  constructor(storage, say) {
    this.storage = storage;
    this.say = say;
  }

  // { games, readable }: an unreadable list is never written over.
  read() {
    let text;
    try {
      text = this.storage().getItem(kGamesKey);
    } catch {
      this.say('disabled');
      return { games: [], readable: false };
    }
    if (text === null) return { games: [], readable: true };
    try {
      const games = JSON.parse(text);
      if (Array.isArray(games)) return { games, readable: true };
    } catch { /* refused below */ }
    this.say('unreadable');
    return { games: [], readable: false };
  }

  shown() {
    return this.read().games.filter(wellFormed);
  }

  write(games) {
    try {
      this.storage().setItem(kGamesKey, JSON.stringify(games));
      return true;
    } catch {
      this.say('full');
      return false;
    }
  }

  add(game) {
    const { games, readable } = this.read();
    if (!readable) return false;
    return this.write([game, ...games].slice(0, kMostGames));
  }

  forget() {
    try {
      this.storage().removeItem(kGamesKey);
      return true;
    } catch {
      this.say('disabled');
      return false;
    }
  }
}

// One line about a game, the way the list shows it.
export function describe(game, locale = undefined) {
  const date = new Date(game.at).toLocaleString(locale, { dateStyle: 'medium', timeStyle: 'short' });
  const end = game.won ? 'won' : `ended on level ${game.level}`;
  return `${date} · ${game.name} · ${game.levels} levels · ${kDifficulties[game.difficulty]} · ${end}`;
}
