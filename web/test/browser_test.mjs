// Types each session into the page in a headless chromium and compares the
// emulator's screen at every result pause and at the end with the snapshots
// the native program prints for the same keys. Saves a screenshot after a
// division and checks that the page asked nothing of any other server.
//   node browser_test.mjs <page folder> <native synthdiv> <output folder>
// Exits 77 when no chromium is installed.
import {spawnSync} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {test, after, before} from 'node:test';
import assert from 'node:assert/strict';

import {chromiumPath, headlessInput, openBrowser, openPage, press, screenText, settled} from './browser.mjs';
import {SESSIONS} from './sessions.mjs';

const [pageFolder, nativeProgram, outputFolder] = process.argv.slice(2);
const executablePath = chromiumPath();
if (!executablePath) {
  console.log('chromium is not installed; skipping the browser test');
  process.exit(77);
}
mkdirSync(outputFolder, {recursive: true});

function nativeSnapshots(keys) {
  const run = spawnSync(nativeProgram, [], {input: headlessInput(keys)});
  assert.equal(run.status, 0, `native program: ${run.stderr}`);
  return run.stdout.toString('utf8').split('\f\n');
}

let session;
before(async () => { session = await openBrowser(pageFolder, executablePath); });
after(async () => { await session?.close(); });

for (const {name, keys, cursors = []} of SESSIONS) {
  test(name, async () => {
    const {page, requests, errors} = await openPage(session);
    const screens = [];
    const keyList = [...keys];
    for (let i = 0; i < keyList.length; i++) {
      await press(page, keyList[i]);
      await settled(page);
      const waiting = await page.evaluate(() => window.synthdivPage.waiting());
      if (waiting === 'key' || waiting === 'ended') screens.push(await screenText(page));
      for (const [after, row, column] of cursors) {
        if (after !== i + 1) continue;
        const cursor = await page.evaluate(() => window.synthdivPage.cursor());
        assert.deepEqual(cursor, {row, column}, `cursor after ${after} keys`);
      }
      if (waiting === 'ended') {
        assert.equal(i, keyList.length - 1, 'the program ended before the last key');
        assert.equal(await page.$eval('#ended', (note) => note.hidden), false, 'the page says the program has ended');
      }
    }
    assert.equal(await page.evaluate(() => window.synthdivPage.waiting()), 'ended', 'the program has ended');
    assert.deepEqual(screens, nativeSnapshots(keys));
    assert.deepEqual(errors, []);
    const elsewhere = requests.filter((url) => !url.startsWith(session.server.origin + '/') && !url.startsWith('data:'));
    assert.deepEqual(elsewhere, [], 'requests beyond the local server');
    await page.close();
  });
}

test('a screenshot after a division, and start again', async () => {
  const {page} = await openPage(session);
  for (const key of '1\n-6\n11\n-6\n\n2\n') await press(page, key);
  await settled(page);
  const shot = join(outputFolder, 'division.png');
  await page.screenshot({path: shot, fullPage: true});
  console.log(`screenshot: ${shot}`);

  for (const key of '\n\n') await press(page, key);
  await settled(page);
  await page.click('#again');
  await settled(page);
  assert.equal(await page.evaluate(() => window.synthdivPage.waiting()), 'line');
  assert.equal(await page.$eval('#ended', (note) => note.hidden), true);
  assert.equal(await screenText(page), nativeSnapshots('\n')[0]);
  await page.close();
});
