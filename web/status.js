// The status panel: the player's state kept in view above the log, from the values the game
// hands over where it shows its status lines. It is plain text for screen readers, not a live
// region, so an update is read when asked for rather than at every turn.
import { isolateName } from './log.js';
import { mark } from './trace.js';

const panel = document.getElementById('status');
const field = (name) => panel.querySelector(`[data-field="${name}"]`);
const bar = (name) => panel.querySelector(`[data-bar="${name}"]`);

function fill(name, value, top) {
  const share = top > 0 ? Math.min(100, Math.max(0, (100 * value) / top)) : 0;
  bar(name).style.inlineSize = `${share}%`;
}

export function showLevel(level, last) {
  field('level').textContent = `${level} of ${last}`;
  mark('level', { level, last });
}

export function showStatus(status) {
  isolateName(status.name);
  field('name').textContent = status.name;
  field('hp').textContent = `${status.hp} of ${status.maxHp}`;
  fill('hp', status.hp, status.maxHp);
  field('attack').textContent = String(status.attack);
  field('defense').textContent = String(status.defense);
  field('equipped').textContent = status.equipped || 'nothing';
  for (const gauge of ['awake', 'stomach', 'gloamy']) {
    field(gauge).textContent = `${status[gauge]} of ${status.gaugeCeiling}`;
    fill(gauge, status[gauge], status.gaugeCeiling);
  }
  panel.hidden = false;
  mark('status', { ...status });
}
