'use strict';
// The page around the game: the log it writes to, the input line it reads from, the key that
// ends its closing pause, and its cues through Web Audio. The game (gloam.js, built from the same
// sources as the console game) calls `gloamPage`; everything here waits on events, never on a
// timer loop, so an open page is idle while the game waits for the player. The game in progress
// is recorded to an in-memory file and kept in the browser's storage whenever the game waits,
// so that a closed page can be resumed.

(() => {
  const log = document.getElementById('log');
  const form = document.getElementById('entry');
  const line = document.getElementById('line');
  const muteSwitch = document.getElementById('mute');
  const note = document.getElementById('note');
  const address = new URLSearchParams(location.search);

  // What happened when, for the browser tests: reads, writes, keys and cues.
  const trace = [];
  const mark = (what, details) => trace.push({ what, at: performance.now(), ...details });

  // ---- the log ----

  const decoder = new TextDecoder();

  function follow(add) {
    const atEnd = log.scrollHeight - log.scrollTop - log.clientHeight < 40;
    add();
    if (atEnd) log.scrollTop = log.scrollHeight;
  }

  // The game's text goes in as plain text nodes; what the player typed and the page's own
  // remarks go in spans, so the game's words alone are the log's bare text.
  function write(bytes) {
    const text = typeof bytes === 'string' ? bytes : decoder.decode(bytes, { stream: true });
    if (text === '') return;
    mark('write', { size: text.length });
    follow(() => log.append(text));
  }

  function addSpan(kind, text) {
    const span = document.createElement('span');
    span.className = kind;
    span.textContent = text;
    follow(() => log.append(span));
  }

  // A quiet remark below the input line, said once.
  const said = new Set();
  function remark(text) {
    if (said.has(text)) return;
    said.add(text);
    note.textContent = note.textContent ? `${note.textContent} ${text}` : text;
  }

  // ---- input ----

  const encoder = new TextEncoder();
  const lines = [];
  let ended = false;
  let lineWanted = null;
  let keyWanted = null;
  let over = false;
  let taken = new Uint8Array(0);
  let lastLine = '';

  function take() {
    const text = lines.shift();
    lastLine = text;
    addSpan('typed', `${text}\n`);
    taken = encoder.encode(`${text}\n`);
    mark('read', { text });
    return taken.length;
  }

  function send(text) {
    lines.push(text);
    if (lineWanted) {
      const resolve = lineWanted;
      lineWanted = null;
      resolve(take());
    }
  }

  function endInput() {
    ended = true;
    if (lineWanted) lineWanted(-1);
    if (keyWanted) keyWanted();
    lineWanted = keyWanted = null;
  }

  function keyPressed() {
    const resolve = keyWanted;
    keyWanted = null;
    line.placeholder = '';
    mark('key');
    resolve();
  }

  const modifiers = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock']);

  document.addEventListener('keydown', (event) => {
    unlockAudio();
    if (keyWanted && !modifiers.has(event.key)) {
      event.preventDefault();
      keyPressed();
      return;
    }
    // Typing while the log has the focus (to scroll it) types into the line.
    const typing = event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
    if (typing && !line.disabled && (document.activeElement === log ||
        document.activeElement === document.body)) {
      line.focus();
    }
  }, true);
  document.addEventListener('pointerdown', unlockAudio, true);

  // Phone keyboards may send no usable key: any change to the line counts as a key, too.
  line.addEventListener('input', () => {
    if (keyWanted) {
      line.value = '';
      keyPressed();
    }
  });

  // Ctrl-D on an empty line ends the input, as on a terminal.
  line.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.key.toLowerCase() === 'd' && line.value === '') {
      event.preventDefault();
      endInput();
    }
  });

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (keyWanted) {
      keyPressed();
      return;
    }
    if (ended || line.disabled) return;
    send(line.value);
    line.value = '';
  });

  // A pasted page is several lines of input, as on a console.
  line.addEventListener('paste', (event) => {
    const text = event.clipboardData ? event.clipboardData.getData('text') : '';
    if (!/[\r\n]/.test(text) || ended || line.disabled) return;
    event.preventDefault();
    const whole =
      line.value.slice(0, line.selectionStart) + text + line.value.slice(line.selectionEnd);
    const parts = whole.split(/\r\n|\r|\n/);
    line.value = parts.pop();
    parts.forEach(send);
  });

  // ---- settings ----

  const noStorage = 'This browser keeps nothing for this page, so the game in progress and the ' +
    'mute switch are forgotten when it closes.';
  const storageFull =
    "The browser's storage is full, so this game cannot be resumed once the page closes.";

  function stored(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      remark(noStorage);
      return null;
    }
  }

  function store(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch {
      remark(noStorage);
    }
  }

  const mutedByAddress = address.has('mute');
  let muted = mutedByAddress || stored('gloam.mute') === '1';
  muteSwitch.checked = muted;
  muteSwitch.disabled = mutedByAddress;
  muteSwitch.addEventListener('change', () => {
    muted = muteSwitch.checked;
    store('gloam.mute', muted ? '1' : '0');
    if (muted) stopCue();
  });

  // ---- the game in progress, kept in storage ----

  const keptGame = 'gloam.game';
  const recording = '/game/recording';
  let keeping = false;  // whether the game being played is recorded and kept

  function forgetGame() {
    try {
      localStorage.removeItem(keptGame);
    } catch { /* nothing could be kept */ }
  }

  // Every answer is in the recording before the game acts on it, so a copy taken while the game
  // waits holds the whole game so far.
  function keepGame() {
    if (!keeping) return;
    try {
      localStorage.setItem(keptGame, Module.FS.readFile(recording, { encoding: 'utf8' }));
    } catch {
      keeping = false;
      remark(storageFull);
      forgetGame();
    }
  }
  addEventListener('pagehide', keepGame);

  // Asks, in the page's own words, whether to go on with the kept game; null once the input ends.
  async function resumeWanted() {
    for (;;) {
      addSpan('quiet', 'A game in progress was kept. Go on with it (1) or start anew (2)? ');
      if (await gloamPage.nextLine() < 0) return null;
      const choice = lastLine.trim();
      if (choice === '1' || choice === '2') return choice === '1';
    }
  }

  // ---- cues: one voice through Web Audio ----

  let audio = null;  // made at the first key press, as browsers ask
  let voice = null;
  let generation = 0;
  let waitingCue = null;  // the last cue asked for before audio could start
  const decoded = new Map();

  function unlockAudio() {
    if (audio !== null) return;
    try {
      audio = new AudioContext();
    } catch {
      audio = undefined;
      return;
    }
    const cue = waitingCue;
    waitingCue = null;
    audio.resume().then(() => {
      if (cue !== null && cue.generation === generation) sound(cue.path, generation);
    }, () => {});
  }

  function cueBuffer(path) {
    if (!decoded.has(path)) {
      decoded.set(path, fetch(path)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject()))
        .then((bytes) => audio.decodeAudioData(bytes))
        .catch(() => null));
    }
    return decoded.get(path);
  }

  function stopCue() {
    ++generation;
    waitingCue = null;
    if (voice !== null) {
      const sounding = voice;
      voice = null;
      try { sounding.stop(); } catch { /* it has ended already */ }
    }
  }

  // Starts the cue unless a newer one was asked for meanwhile; resolves when it ends, or at once
  // when it cannot sound.
  async function sound(path, asked) {
    if (!audio || audio.state !== 'running' || muted) return;
    const buffer = await cueBuffer(path);
    if (buffer === null || asked !== generation || muted) return;
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(audio.destination);
    // A stopped or never-ending source must not hold the game longer than the cue's length.
    const ended = new Promise((resolve) => {
      source.onended = resolve;
      setTimeout(resolve, buffer.duration * 1000 + 500);
    });
    voice = source;
    source.start();
    mark('cue-start', { path, duration: buffer.duration });
    await ended;
    if (voice === source) voice = null;
    mark('cue-end', { path });
  }

  async function playCue(path, sync) {
    stopCue();
    mark('cue', { path, sync });
    if (muted || (surfaces && surfaces.skipping())) return;
    if (!audio) {
      if (!sync) waitingCue = { path, generation };
      return;
    }
    const sounding = sound(path, generation);
    if (sync) await sounding;
  }

  // ---- the game ----

  window.gloamPage = {
    trace,
    get over() {
      return over;
    },
    // What the game waits for now: 'line', 'key', or null while it runs or once it is over.
    get waiting() {
      if (lineWanted) return 'line';
      if (keyWanted) return 'key';
      return null;
    },
    nextLine() {
      if (lines.length > 0) return Promise.resolve(take());
      if (ended) return Promise.resolve(-1);
      keepGame();
      mark('wait');
      return new Promise((resolve) => { lineWanted = resolve; });
    },
    takeLine(into) {
      into.set(taken);
    },
    lineWaiting: () => lines.length > 0,
    nextKey() {
      if (ended) return Promise.resolve();
      keepGame();
      line.placeholder = 'Press any key';
      mark('wait-key');
      return new Promise((resolve) => { keyWanted = resolve; });
    },
    write,
    playCue: (path, sync) => playCue(path, sync),
    stopCue,
    // Watching and the list of games (web/sharing.js).
    watchPause: (millis) => surfaces.pacer.wait(millis),
    writeTyped: (bytes) => addSpan('typed', new TextDecoder().decode(bytes)),
    ended: (told) => surfaces.ended(told),
  };

  // The address's options are the game's command line, ?seed=N and ?mute, and the game is
  // recorded, or resumed from its recording.
  function commandLine(resume) {
    const args = ['gloam'];
    if (address.has('seed') && !resume) args.push('--seed', address.get('seed'));
    if (address.has('daily') && !resume) args.push('--daily');
    if (mutedByAddress) args.push('--mute');
    if (keeping) args.push(resume ? '--resume' : '--record', recording);
    return args;
  }

  function gameOver(finished = true) {
    if (keeping && finished) forgetGame();
    keeping = false;
    over = true;
    endInput();
    line.disabled = true;
    line.placeholder = 'The game is over. Reload the page to play again.';
    if (surfaces) surfaces.over();
    mark('over');
  }

  // Watching, sharing, today's labyrinth and the list of games live in web/sharing.js.
  let surfaces = null;
  async function startSurfaces() {
    surfaces = await import('./sharing.js');
    return surfaces.begin({ addSpan, remark, fs: Module.FS, recordingPath: recording, address });
  }

  async function start() {
    const plan = await startSurfaces();
    if (plan.refused) {
      gameOver(false);
      return;
    }
    if (plan.watch) {
      await run(['gloam', ...(mutedByAddress ? ['--mute'] : []), '--watch', plan.watch]);
      gameOver(false);
      return;
    }
    line.disabled = false;
    line.placeholder = '';
    line.focus();
    let kept = null;
    let storage = true;
    try {
      kept = localStorage.getItem(keptGame);
    } catch {
      storage = false;
      remark(noStorage);
    }
    let resume = false;
    if (kept !== null) {
      resume = await resumeWanted();
      if (resume === null) {
        gameOver(false);
        return;
      }
      if (!resume) forgetGame();
    }
    keeping = storage;
    if (keeping) {
      Module.FS.mkdir('/game');
      if (resume) Module.FS.writeFile(recording, kept);
    }
    await run(commandLine(resume));
    gameOver();
  }

  async function run(args) {
    const argv = Module._malloc(4 * (args.length + 1));
    args.forEach((arg, i) => {
      const text = Module.allocateUTF8(arg);
      Module.HEAPU32[(argv >> 2) + i] = text;
    });
    Module.HEAPU32[(argv >> 2) + args.length] = 0;
    try {
      await Module.ccall('main', 'number', ['number', 'number'], [args.length, argv],
        { async: true });
    } catch (error) {
      addSpan('quiet', `\nThe game stopped: ${error}\n`);
    }
  }

  window.Module = {
    print: (text) => write(`${text}\n`),
    printErr: (text) => addSpan('quiet', `${text}\n`),
    onRuntimeInitialized: start,
    onAbort: () => remark('The game could not be started in this browser.'),
  };
})();
