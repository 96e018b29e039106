// Types each session into the page in a headless chromium and checks the
// steps panel: at every result pause it holds the steps the native program
// prints with --steps for the same keys, in a live region, and it is empty
// whenever the program waits for a line. Asked for exact numbers, it holds
// the steps the native divide --exact --steps prints, and the choice is
// kept for the next visit.
//   node steps_panel_test.mjs <page folder> <native synthdiv>
// Exits 77 when no chromium is installed.
import {spawnSync} from 'node:child_process';
import {test, after, before} from 'node:test';
import assert from 'node:assert/strict';

import {chromiumPath, headlessInput, openBrowser, openPage, press, settled} from './browser.mjs';
import {SESSIONS} from './sessions.mjs';

const [pageFolder, nativeProgram] = process.argv.slice(2);
const executablePath = chromiumPath();
if (!executablePath) {
  console.log('chromium is not installed; skipping the steps panel test');
  process.exit(77);
}

// The steps after each division's screen, as the native program prints them.
function nativeSteps(keys) {
  const run = spawnSync(nativeProgram, ['--steps'], {input: headlessInput(keys)});
  assert.equal(run.status, 0, `native program: ${run.stderr}`);
  const screens = run.stdout.toString('utf8').split('\f\n');
  return screens.filter((screen) => screen.includes('\nDivide ')).map((screen) => screen.slice(screen.indexOf('\nDivide ') + 1));
}

let session;
before(async () => { session = await openBrowser(pageFolder, executablePath); });
after(async () => { await session?.close(); });

for (const {name, keys} of SESSIONS) {
  test(name, async () => {
    const {page, errors} = await openPage(session);
    assert.equal(await page.$eval('#steps-text', (region) => region.getAttribute('aria-live')), 'polite');
    const shown = [];
    for (const key of keys) {
      await press(page, key);
      await settled(page);
      const waiting = await page.evaluate(() => window.synthdivPage.waiting());
      const steps = await page.evaluate(() => window.synthdivPage.steps());
      if (waiting === 'key') shown.push(steps);
      if (waiting === 'line') assert.equal(steps, '', 'the panel is empty while a line is typed');
    }
    assert.deepEqual(shown, nativeSteps(keys));
    assert.deepEqual(errors, []);
    await page.close();
  });
}

// The steps of divide --exact --steps, after the tableau.
function nativeExactSteps(polynomial, root) {
  const run = spawnSync(nativeProgram, ['divide', '--exact', '--steps', polynomial, root]);
  assert.equal(run.status, 0, `native program: ${run.stderr}`);
  const text = run.stdout.toString('utf8');
  return text.slice(text.indexOf('\nDivide ') + 1);
}

test('the steps in exact numbers, a choice kept for the next visit', async () => {
  const {page, errors} = await openPage(session);
  for (const key of ['1', 'Enter', '0', 'Enter', '0', 'Enter', '-', '1', 'Enter', 'Enter', '1', '/', '3', 'Enter']) {
    await press(page, key);
  }
  await settled(page);
  const onScreen = await page.evaluate(() => window.synthdivPage.steps());
  assert.match(onScreen, /-\.962962962962963/);
  await page.click('input[value="exact"]');
  assert.equal(await page.evaluate(() => window.synthdivPage.steps()), nativeExactSteps('1 0 0 -1', '1/3'));
  await page.reload();
  assert.equal(await page.$eval('input[value="exact"]', (choice) => choice.checked), true);
  assert.deepEqual(errors, []);
  await page.close();
});
