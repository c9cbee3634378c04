// What happened when, for the browser tests: reads, writes, keys, cues and the panel.
export const trace = [];

export function mark(what, details) {
  trace.push({ what, at: performance.now(), ...details });
}
