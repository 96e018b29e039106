// The speed a user feels in the page, in the headless chromium: from the
// page's start to the first screen, and from a key going down to its echo
// parsed by the emulator. Beside each, the floor in the same run: the
// emulator alone on a page, writing the title at once and echoing each key
// straight back. Reports only; it never fails on a figure.
//   node browser_figures.mjs <page folder> [loads] [keys]
import {chromiumPath, openBrowser, openPage, press, settled} from './browser.mjs';

const [pageFolder, loads = '20', keys = '200'] = process.argv.slice(2);

// The floor page keeps the same timings as the program's page.
const FLOOR_PAGE = `<!doctype html>
<link rel="icon" href="data:,"><link rel="stylesheet" href="xterm.css">
<div id="terminal"></div>
<script src="xterm.js"></script>
<script>
  const timings = {firstScreen: null, lastKey: null, lastFrame: null};
  let writes = 0;
  const terminal = new Terminal({cols: 80, rows: 25});
  terminal.open(document.getElementById('terminal'));
  terminal.focus();
  const write = (data) => {
    writes += 1;
    terminal.write(data, () => {
      writes -= 1;
      timings.lastFrame = performance.now();
      if (timings.firstScreen === null) timings.firstScreen = timings.lastFrame;
    });
  };
  document.addEventListener('keydown', (event) => { timings.lastKey = event.timeStamp; }, true);
  terminal.onData((data) => write(data === '\\x7f' ? '\\b \\b' : data));
  write('Synthetic Division\\r\\n');
  window.synthdivPage = {idle: () => writes === 0, timings: () => ({...timings})};
</script>`;

const openFloor = (session) => openPage(session, '/floor.html');

const median = (samples) => [...samples].sort((a, b) => a - b)[Math.floor(samples.length / 2)];

function summary(samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(2)}, p90 ${at(0.9).toFixed(2)}, max ${sorted[sorted.length - 1].toFixed(2)}`;
}

// The two pages load in turn, so both see the same load on the machine.
async function firstScreens(session) {
  const program = [];
  const floor = [];
  for (let i = 0; i < Number(loads); i++) {
    for (const [open, samples] of [[openPage, program], [openFloor, floor]]) {
      const {page} = await open(session);
      samples.push((await page.evaluate(() => window.synthdivPage.timings())).firstScreen);
      await page.close();
    }
  }
  return [program, floor];
}

// Digits and Backspaces in turn, so the line never fills; each kind of key
// on its own, since a Backspace takes another path through the emulator.
async function echoes(session, open) {
  const {page} = await open(session);
  const samples = {digit: [], backspace: []};
  for (let i = 0; i < Number(keys); i++) {
    const digit = i % 2 === 0;
    await press(page, digit ? String(i % 10) : '\b');
    await settled(page);
    const {lastKey, lastFrame} = await page.evaluate(() => window.synthdivPage.timings());
    samples[digit ? 'digit' : 'backspace'].push(lastFrame - lastKey);
  }
  await page.close();
  return samples;
}

const session = await openBrowser(pageFolder, chromiumPath(), {'/floor.html': FLOOR_PAGE});
try {
  const [program, floor] = await firstScreens(session);
  const programEchoes = await echoes(session, openPage);
  const floorEchoes = await echoes(session, openFloor);
  const rows = [
    ['page start to first screen, ms', program, floor],
    ['digit down to echo parsed, ms', programEchoes.digit, floorEchoes.digit],
    ['Backspace down to echo parsed, ms', programEchoes.backspace, floorEchoes.backspace],
  ];
  for (const [what, program, floor] of rows) {
    console.log(`${what} (n=${program.length})`);
    console.log(`  synthdiv:        ${summary(program)}`);
    console.log(`  emulator alone:  ${summary(floor)}`);
  }
  console.log(`first screen, synthdiv against the emulator alone: ${(median(program) / median(floor)).toFixed(2)}x (medians)`);
} finally {
  await session.close();
}
