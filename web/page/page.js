'use strict';
// Runs the program on the terminal emulator: the emulator's bytes go to the
// program's key decoder, the program's frames go to the emulator, and the
// page says when the program has ended.

const terminal = new Terminal({
  cols: 80,
  rows: 25,
  scrollback: 0,
  fontFamily: 'monospace',
  fontSize: 16,
  cursorBlink: true,
  // The emulator keeps its rows in an accessibility tree for screen readers.
  screenReaderMode: true,
  // Light grey on black, the program's one colour pair.
  theme: {background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa'},
});
terminal.open(document.getElementById('terminal'));
terminal.focus();

const endedNote = document.getElementById('ended');
const endedText = document.getElementById('ended-text');
const againButton = document.getElementById('again');

// One run of the program: the bytes typed that it has not read yet, and
// where it stands. The program waits for input through nextInput, which
// Asyncify turns into a pause of the C++ code.
class Run {
  constructor() {
    this.queue = [];
    this.reader = null;       // the program's pending nextInput, if any
    this.waiting = null;      // 'line' or 'key' while the program waits
    this.writes = 0;          // frames the emulator has not parsed yet
    this.ended = false;
  }

  type(bytes) {
    if (this.ended) return;
    this.queue.push(bytes);
    if (this.reader) {
      const reader = this.reader;
      this.reader = null;
      clearTimeout(reader.timer);
      reader.resolve(this.take(reader.capacity));
    }
  }

  take(capacity) {
    const first = this.queue[0];
    if (first.length <= capacity) {
      this.queue.shift();
      return first;
    }
    this.queue[0] = first.subarray(capacity);
    return first.subarray(0, capacity);
  }

  // Called by the program. Resolves with bytes, or with null once
  // timeoutMs has passed (a negative timeout waits for ever).
  nextInput(capacity, timeoutMs) {
    if (this.queue.length > 0) return Promise.resolve(this.take(capacity));
    return new Promise((resolve) => {
      const reader = {capacity, resolve, forever: timeoutMs < 0, timer: 0};
      if (timeoutMs >= 0) {
        reader.timer = setTimeout(() => {
          if (this.reader === reader) this.reader = null;
          resolve(null);
        }, timeoutMs);
      }
      this.reader = reader;
    });
  }

  write(bytes) {
    this.writes += 1;
    terminal.write(bytes, () => {
      this.writes -= 1;
      timings.lastFrame = performance.now();
      if (timings.firstScreen === null) timings.firstScreen = timings.lastFrame;
    });
  }

  // Called by the program each time it waits.
  show(bytes, waiting) {
    this.waiting = waiting;
    this.write(bytes);
  }

  // Called by the program: the steps of the division on the screen, or
  // nothing when it goes on to the next root.
  steps(text) {
    window.synthdivStepsPanel.show(text);
  }

  // Called by the program as its last step: the last screen stays.
  end(bytes) {
    this.waiting = null;
    this.ended = true;
    this.queue = [];
    this.write(bytes);
    showEnded('The program has ended.');
  }

  // Nothing is left to do until the next key: the program waits for one
  // without a deadline, or has ended, and the emulator shows every frame.
  idle() {
    const waitingForKey = this.reader !== null && this.reader.forever && this.queue.length === 0;
    return this.writes === 0 && (this.ended || waitingForKey);
  }
}

let run = null;
// When the first screen stood in the emulator (from the page's start) and
// when the last key went down and the last frame was parsed, in ms.
const timings = {firstScreen: null, lastKey: null, lastFrame: null};
document.addEventListener('keydown', (event) => { timings.lastKey = event.timeStamp; }, true);
let wasmBinary = null;  // kept after the first load, so a new start needs no server

function showEnded(text) {
  endedText.textContent = text;
  endedNote.hidden = false;
  againButton.focus();
}

async function start() {
  endedNote.hidden = true;
  window.synthdivStepsPanel.show('');
  terminal.reset();
  run = new Run();
  const thisRun = run;
  if (wasmBinary === null) {
    const response = await fetch('synthdiv.wasm');
    wasmBinary = new Uint8Array(await response.arrayBuffer());
  }
  await createSynthdiv({
    wasmBinary,
    synthdivHost: thisRun,
    onAbort: () => {
      thisRun.ended = true;
      showEnded('The program stopped because of an internal fault.');
    },
  });
  terminal.focus();
}

terminal.onData((data) => { if (run) run.type(new TextEncoder().encode(data)); });
againButton.addEventListener('click', () => { start(); });

// For the page's own tests: what the program is doing, and the screen as
// the emulator holds it.
window.synthdivPage = {
  idle: () => run !== null && run.idle(),
  waiting: () => (run === null ? null : run.ended ? 'ended' : run.waiting),
  rows: () => {
    const buffer = terminal.buffer.active;
    const rows = [];
    for (let y = 0; y < terminal.rows; y++) rows.push(buffer.getLine(buffer.viewportY + y).translateToString(true));
    return rows;
  },
  cursor: () => ({row: terminal.buffer.active.cursorY + 1, column: terminal.buffer.active.cursorX + 1}),
  timings: () => ({...timings}),
  steps: () => window.synthdivStepsPanel.text(),
};

start();
