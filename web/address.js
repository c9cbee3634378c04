// What the address asks for: ?seed=N plays world N (a whole number from 0 to 2^64 - 1), and
// ?mute, ?mute=1 (or yes, true, on) plays without cues, ?mute=0 (or no, false, off) with them,
// and ?daily plays today's labyrinth (not with ?seed, as on the console).
// A parameter given twice counts once when it says the same both times; two different values
// are refused, as is a value the page cannot read. Other parameters are left to other parts of
// the page.

const largestSeed = 2n ** 64n - 1n;
const yes = ['', '1', 'yes', 'true', 'on'];
const no = ['0', 'no', 'false', 'off'];

function single(params, name) {
  const values = [...new Set(params.getAll(name))];
  if (values.length > 1) {
    return { problem: `The address gives ${name} more than once (${values.join(', ')}).` };
  }
  return { value: values.length === 0 ? null : values[0] };
}

// { seed, mute, daily } or { problem }: one sentence in the page's words.
export function readAddress(search) {
  const params = new URLSearchParams(search);
  const seed = single(params, 'seed');
  if (seed.problem) return seed;
  if (seed.value !== null && (!/^\d{1,20}$/.test(seed.value) || BigInt(seed.value) > largestSeed)) {
    return {
      problem: `The address asks for the world "${seed.value}", but a seed is a whole number ` +
        `from 0 to ${largestSeed}.`,
    };
  }
  const mute = single(params, 'mute');
  if (mute.problem) return mute;
  const value = mute.value?.toLowerCase() ?? null;
  if (value !== null && !yes.includes(value) && !no.includes(value)) {
    return { problem: `The address says mute="${mute.value}"; the page knows mute=1 and mute=0.` };
  }
  const daily = params.has('daily');
  if (daily && seed.value !== null) {
    return { problem: `The address asks for today's labyrinth and the world ${seed.value}; it can play one.` };
  }
  return { seed: seed.value, mute: value !== null && yes.includes(value), daily };
}

// The same address without the page's own parameters: a plain new game.
export function plainAddress(location) {
  const params = new URLSearchParams(location.search);
  params.delete('seed');
  params.delete('mute');
  params.delete('daily');
  const rest = params.toString();
  return location.pathname + (rest ? `?${rest}` : '');
}
