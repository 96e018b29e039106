'use strict';
// Runs the program on the terminal emulator: the emulator's bytes go to the
// program's key decoder, the program's frames go to the emulator, and the
// page says when the program has ended or cannot run at all.

const FONT_SIZE = 16;  // the size the emulator is measured at before it is fitted
const terminal = new Terminal({
  cols: 80,
  rows: 25,
  scrollback: 0,
  fontFamily: 'monospace',
  fontSize: FONT_SIZE,
  cursorBlink: true,
  // Light grey on black, the program's one colour pair.
  theme: {background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa'},
});
const terminalBox = document.getElementById('terminal');
const programRow = document.getElementById('program-row');
const programView = document.getElementById('program');
const LARGEST_FONT = 16;
const SMALLEST_FONT = 11;
const programShown = () => !programView.hidden;
// The view the address asks for is shown before the emulator opens, so the
// emulator is measured in a view that is shown, or once its own is.
window.synthdivTabs.showAsked();
// Sized before it opens, so that it is laid out and drawn at that size once.
fitTerminal();
terminal.open(terminalBox);
shrinkToFit();
terminal.textarea.setAttribute('aria-label', 'Keys for the program');
if (programShown()) terminal.focus();
window.synthdivTabs.onShow('program', fitTerminal);
// A click on the program's tab is to type into it; the arrow keys among the
// tabs leave the focus on them.
document.getElementById('tab-program').addEventListener('click', () => terminal.focus());

const problemNote = document.getElementById('problem');
const endedNote = document.getElementById('ended');
const endedText = document.getElementById('ended-text');
const againButton = document.getElementById('again');
const encoder = new TextEncoder();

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
    this.pendingSteps = null;  // steps not shown yet, if any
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

  // Called by the program during a paste, to know whether to give the
  // browser a turn.
  inputWaiting() {
    return this.queue.length > 0;
  }

  write(bytes) {
    this.writes += 1;
    terminal.write(bytes, () => {
      this.writes -= 1;
      timings.lastFrame = performance.now();
      if (timings.firstScreen === null) {
        timings.firstScreen = timings.lastFrame;
        readScreenLater();
      }
    });
  }

  // Called by the program each time it draws.
  show(bytes, waiting) {
    this.waiting = waiting;
    this.showSteps();
    this.write(bytes);
  }

  // Called by the program: the steps of the division on the screen, or
  // nothing when it goes on to the next root. They go to the panel with the
  // next frame drawn, so a paste, which draws only now and then, does not
  // rebuild the panel for every division it passes through.
  steps(text, exact) {
    this.pendingSteps = {text, exact};
  }

  showSteps() {
    if (this.pendingSteps === null) return;
    window.synthdivStepsPanel.show(this.pendingSteps.text, this.pendingSteps.exact);
    this.pendingSteps = null;
  }

  // Called by the program as its last step: the last screen stays.
  end(bytes) {
    this.waiting = null;
    this.ended = true;
    this.queue = [];
    this.showSteps();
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

// The emulator keeps its rows in an accessibility tree for screen readers,
// and a live region that reads out what it writes from then on. Both come
// just after the first screen is drawn, built from the screen as it then
// stands, so that opening the emulator does not wait for them: a frame
// later, long before anyone could have read or typed anything on it.
let screenReadable = false;
function readScreenLater() {
  requestAnimationFrame(() => setTimeout(() => {
    terminal.options.screenReaderMode = true;
    screenReadable = true;
  }));
}

// When the first screen stood in the emulator (from the page's start) and
// when the last key went down and the last frame was parsed, in ms.
const timings = {firstScreen: null, lastKey: null, lastFrame: null};
document.addEventListener('keydown', (event) => { timings.lastKey = event.timeStamp; }, true);

function showEnded(text) {
  endedText.textContent = text;
  endedNote.hidden = false;
  againButton.focus();
}

function showProblem(text) {
  problemNote.textContent = text;
  problemNote.hidden = false;
}

// The program's module, compiled once from the bytes its script holds (see
// embed_wasm.mjs) and given to every instance: the terminal's at each
// start, and the one the views outside the terminal call. It is compiled
// at once, within the page's script, so the first screen does not wait for
// the browser's first drawing of the page.
let programModule = null;
function compiledProgram() {
  if (programModule === null) {
    const {bytes: byteOf, text} = window.synthdivWasm;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = byteOf[text.charCodeAt(i)];
    programModule = new WebAssembly.Module(bytes);
    window.synthdivWasm = null;  // the compiled module is all that is needed from now on
  }
  return programModule;
}
function instantiateProgram(imports, receive) {
  const instance = new WebAssembly.Instance(compiledProgram(), imports);
  receive(instance, programModule);
  return instance.exports;
}

// The program's own readers, checker and factor chain for the practice
// and factor views and for a division given in the address, on an
// instance of their own that never runs the program: each call takes texts
// and numbers and answers with an object (see app/web_practice.cc).
let views = null;
window.synthdivViews = () => {
  if (views === null) {
    views = createSynthdiv({noInitialRun: true, instantiateWasm: instantiateProgram}).then((program) => ({
      call: (name, types, args) => JSON.parse(program.ccall(name, 'string', types, args)),
    }));
  }
  return views;
};

async function start() {
  endedNote.hidden = true;
  window.synthdivStepsPanel.show('');
  if (run) terminal.reset();  // the last run's screen and modes; a new emulator has none
  run = new Run();
  const thisRun = run;
  try {
    compiledProgram();
    await createSynthdiv({
      synthdivHost: thisRun,
      instantiateWasm: instantiateProgram,
      onAbort: () => {
        thisRun.ended = true;
        terminal.write('\x1b[?25l');  // nothing will answer a cursor any more
        showEnded('The program stopped because of an internal fault.');
      },
    });
  } catch (error) {
    thisRun.ended = true;
    showProblem(`This browser could not start the program (${error}). Any recent browser, on a computer or a phone, runs it.`);
    return;
  }
  if (programShown()) terminal.focus();
}

// The room for the emulator's screen: the program's row, beside the steps
// where the window is wide enough, and the window's height, less the box's
// frame. Before the emulator opens, the box holds only its frame.
function roomForScreen(screen) {
  const frameWidth = terminalBox.offsetWidth - (screen ? screen.offsetWidth : 0);
  const frameHeight = terminalBox.offsetHeight - (screen ? screen.offsetHeight : 0);
  const top = terminalBox.getBoundingClientRect().top + window.scrollY;
  return {width: programRow.clientWidth - frameWidth, height: window.innerHeight - top - frameHeight - 8};
}

// The emulator's font: the size that shows all 80x25 cells in that room,
// but no larger than a comfortable reading size, so that a wide window
// leaves room for the steps beside it, and no smaller than one still
// readable on a phone, where the screen then scrolls sideways in its box.
// Before it opens, its cells are reckoned from the font's measure of one
// character, as the emulator itself measures it. A hidden view has no room
// to measure: the size is found again when it is shown.
function fitTerminal() {
  if (terminalBox.offsetParent === null) return;
  const screen = terminalBox.querySelector('.xterm-screen');
  const room = roomForScreen(screen);
  const measured = screen ? screen.getBoundingClientRect() : reckonedScreen();
  const scale = Math.min(room.width / measured.width, room.height / measured.height);
  const fitting = Math.floor(terminal.options.fontSize * scale * 10) / 10;
  terminal.options.fontSize = Math.min(LARGEST_FONT, Math.max(SMALLEST_FONT, fitting));
  if (screen) shrinkToFit();
}

// The emulator's cells scale with the font, but not exactly, so the size
// steps down until the screen is no wider than its room, or the smallest.
function shrinkToFit() {
  const screen = terminalBox.querySelector('.xterm-screen');
  const {width} = roomForScreen(screen);
  for (let i = 0; i < 20 && terminal.options.fontSize > SMALLEST_FONT && screen.getBoundingClientRect().width > width; i++) {
    terminal.options.fontSize = Math.max(SMALLEST_FONT, Math.round((terminal.options.fontSize - 0.2) * 10) / 10);
  }
}

// The emulator's 80x25 cells at its font size, before it has drawn any: a
// cell is one character's advance wide and its font's ascent and descent
// high, in whole device pixels (a browser that does not give the font's
// ascent and descent gets a usual line height, and the width check after).
function reckonedScreen() {
  const context = document.createElement('canvas').getContext('2d');
  const size = terminal.options.fontSize;
  context.font = `${size}px ${terminal.options.fontFamily}`;
  const metrics = context.measureText('W');
  const ratio = window.devicePixelRatio;
  const height = (metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent) || size * 1.2;
  return {width: terminal.cols * metrics.width, height: terminal.rows * Math.ceil(height * ratio) / ratio};
}

// While the program's view is shown, a click anywhere but on a link or a
// control gives the keys back to the terminal (unless it made a selection
// to copy), and a key typed while the terminal lacks the focus goes to it
// all the same.
const CONTROLS = 'a, button, input, label, select, textarea, summary, [contenteditable]';
document.addEventListener('click', (event) => {
  if (!programShown() || event.target.closest(CONTROLS)) return;
  if (!document.getSelection().isCollapsed) return;
  terminal.focus();
});

function keyBytes(event) {
  switch (event.key) {
    case 'Enter': return '\r';
    case 'Backspace': return '\x7f';
    case 'Escape': return '\x1b';
    case 'ArrowLeft': return terminal.modes.applicationCursorKeysMode ? '\x1bOD' : '\x1b[D';
    default: return [...event.key].length === 1 ? event.key : null;
  }
}
document.addEventListener('keydown', (event) => {
  if (event.defaultPrevented || document.activeElement === terminal.textarea || !programShown()) return;
  if (event.target.closest && event.target.closest(CONTROLS)) return;
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  const bytes = keyBytes(event);
  if (bytes === null) return;
  event.preventDefault();
  terminal.focus();
  if (run) run.type(encoder.encode(bytes));
});

// Touch keyboards may send Backspace and Enter only as editing of the
// emulator's hidden text field, which the emulator leaves alone. A key the
// emulator did turn into bytes on its keydown may come here too: in
// screen-reader mode it leaves the keydown to the browser, so that the text
// field changes and a screen reader reads the change out, and a Backspace
// then edits the field as well. That edit is the same key, already sent.
let keySent = false;
document.addEventListener('keydown', () => { keySent = false; }, true);
document.addEventListener('keyup', () => { keySent = false; }, true);
terminal.onKey(() => { keySent = true; });
terminal.textarea.addEventListener('beforeinput', (event) => {
  if (keySent) return;
  const bytes = {deleteContentBackward: '\x7f', insertLineBreak: '\r', insertParagraph: '\r'}[event.inputType];
  if (!bytes) return;
  event.preventDefault();
  if (run) run.type(encoder.encode(bytes));
});

terminal.onData((data) => { if (run) run.type(encoder.encode(data)); });
againButton.addEventListener('click', () => { start(); });
window.addEventListener('resize', fitTerminal);

// For the page's own tests: what the program is doing (idle once nothing is
// left to do before the next key, the screen reader's rows included), and
// the screen as the emulator holds it.
window.synthdivPage = {
  idle: () => run !== null && run.idle() && screenReadable,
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

// An address ending in #divide=POLYNOMIAL:ROOT types that division into a
// new run of the program, as its first keys, so that a link opens a
// division with its steps. A problem that does not read is told above the
// terminal, which is left as it is.
const addressNote = document.getElementById('address-note');
async function divideFromAddress() {
  addressNote.hidden = true;
  const problem = window.synthdivTabs.givenProblem('divide');
  if (problem === null) return false;
  let keys = problem;
  if (!problem.error) {
    const views = await window.synthdivViews();
    keys = views.call('page_division_keys', ['string', 'string'], [problem.polynomial, problem.divisor]);
  }
  if (keys.error) {
    addressNote.textContent = keys.error;
    addressNote.hidden = false;
    return false;
  }
  // At most eight coefficients are taken; fewer end on an empty entry.
  const ending = keys.coefficients.length < 8 ? '\r' : '';
  return keys.coefficients.map((number) => number + '\r').join('') + ending + keys.root + '\r';
}

async function startWithAddress() {
  start();
  const keys = await divideFromAddress();
  if (keys) run.type(encoder.encode(keys));
}

if (typeof WebAssembly !== 'object' || typeof createSynthdiv !== 'function') {
  showProblem('This browser cannot run the program: it needs WebAssembly, which every recent browser, on a computer or a phone, has.');
} else {
  startWithAddress();
  window.addEventListener('hashchange', () => {
    if (location.hash.startsWith('#divide=')) startWithAddress();
  });
}

// Kept for offline use, and installable as an app, once loaded from a web
// address. A page opened as a file can do neither, and its browser would
// refuse to read the manifest.
if (location.protocol === 'http:' || location.protocol === 'https:') {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service_worker.js').catch(() => {});
    });
  }
}
