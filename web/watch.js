// The pace of a watched game. The game's own watch (gloam --watch) decides how long to wait
// before each answer; the page holds that wait on its own clock, so its controls can pause it,
// scale it, or skip every wait to the end.

export const kSpeeds = [0.25, 0.5, 1, 2, 4, 8, 16];
const kNormalSpeed = kSpeeds.indexOf(1);
// Skipping to the end yields to the browser now and then, so a long game never freezes the page.
const kSkipsBetweenYields = 50;

const browserClock = {
  now: () => performance.now(),
  setTimeout: (f, ms) => setTimeout(f, ms),
  clearTimeout: (t) => clearTimeout(t),
};

export class Pacer {
  constructor(clock = browserClock) {
    this.clock = clock;
    this.step = kNormalSpeed;
    this.paused = false;
    this.skipping = false;
    this.pending = null;  // { left (ms at speed 1), resolve, since, timer }
    this.skips = 0;
    this.onChange = () => {};
  }

  get speed() {
    return kSpeeds[this.step];
  }

  // Resolves once `ms` (at speed 1) have passed at the chosen speed, not counting paused time.
  wait(ms) {
    if (this.skipping) {
      if (++this.skips % kSkipsBetweenYields !== 0) return Promise.resolve();
      return new Promise((resolve) => this.clock.setTimeout(resolve, 0));
    }
    return new Promise((resolve) => {
      this.pending = { left: Math.max(0, ms), resolve, since: 0, timer: null };
      if (!this.paused) this.run();
    });
  }

  run() {
    const p = this.pending;
    if (p === null) return;
    p.since = this.clock.now();
    p.timer = this.clock.setTimeout(() => this.finish(), p.left / this.speed);
  }

  // Stops the clock on the wait under way and notes how much of it is left.
  hold() {
    const p = this.pending;
    if (p === null || p.timer === null) return;
    this.clock.clearTimeout(p.timer);
    p.timer = null;
    p.left = Math.max(0, p.left - (this.clock.now() - p.since) * this.speed);
  }

  finish() {
    const p = this.pending;
    this.pending = null;
    if (p !== null) p.resolve();
  }

  changed(update) {
    this.hold();
    update();
    if (this.skipping) {
      this.finish();
    } else if (!this.paused) {
      this.run();
    }
    this.onChange();
  }

  pause() {
    this.changed(() => { this.paused = true; });
  }

  play() {
    this.changed(() => { this.paused = false; });
  }

  toggle() {
    if (this.paused) this.play(); else this.pause();
  }

  faster() {
    this.changed(() => { this.step = Math.min(this.step + 1, kSpeeds.length - 1); });
  }

  slower() {
    this.changed(() => { this.step = Math.max(this.step - 1, 0); });
  }

  toEnd() {
    this.changed(() => {
      this.skipping = true;
      this.paused = false;
    });
  }
}

// How a speed reads on the page: 0.25×, 1×, 16×.
export const speedText = (speed) => `${speed}\u00d7`;
