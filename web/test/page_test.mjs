// The page as a user meets it, in a headless chromium: opened as a file,
// reloaded offline, on narrow windows and touch screens, with the focus
// elsewhere, under a long paste, and through an accessibility checker.
// Screenshots at a phone's width and a desktop's go to the output folder.
//   node page_test.mjs <page folder> <native synthdiv> <output folder>
// Exits 77 when no chromium is installed.
import {spawnSync} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import {cp, mkdtemp, readFile, rm, writeFile} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {createRequire} from 'node:module';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {test, after, before} from 'node:test';
import assert from 'node:assert/strict';

import {chromiumPath, headlessInput, openBrowser, openPage, press, screenText, settled} from './browser.mjs';
import {serve} from './static_server.mjs';

const [pageFolder, nativeProgram, outputFolder] = process.argv.slice(2);
const executablePath = chromiumPath();
if (!executablePath) {
  console.log('chromium is not installed; skipping the page test');
  process.exit(77);
}
mkdirSync(outputFolder, {recursive: true});

function nativeSnapshots(keys) {
  const run = spawnSync(nativeProgram, [], {input: headlessInput(keys), maxBuffer: 1 << 30});
  assert.equal(run.status, 0, `native program: ${run.stderr}`);
  return run.stdout.toString('utf8').split('\f\n');
}
const firstScreen = () => nativeSnapshots('\n')[0];
const division = '1\n-6\n11\n-6\n\n2\n';

let session;
before(async () => { session = await openBrowser(pageFolder, executablePath); });
after(async () => { await session?.close(); });

test('opened as a file, the page runs the program', async () => {
  const url = pathToFileURL(join(resolve(pageFolder), 'index.html')).href;
  const {page, errors} = await openPage(session, url);
  assert.equal(await screenText(page), firstScreen());
  assert.equal(await page.$eval('#problem', (note) => note.hidden), true, 'a problem is reported');
  assert.deepEqual(errors, []);
  console.log(`first screen from file://: ${(await page.evaluate(() => window.synthdivPage.timings())).firstScreen.toFixed(0)} ms`);
  await page.close();
});

test('once loaded over http, the page reloads offline', async () => {
  // A server of its own, so that stopping it leaves the other tests alone.
  const server = await serve(pageFolder);
  const {page, errors} = await openPage(session, `${server.origin}/`);
  console.log(`first screen over http: ${(await page.evaluate(() => window.synthdivPage.timings())).firstScreen.toFixed(0)} ms`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'the manifest makes it an app a browser can install');
  await server.close();

  const response = await page.reload();
  assert.equal(response.fromServiceWorker(), true);
  await settled(page);
  assert.equal(await screenText(page), firstScreen());
  for (const key of division) await press(page, key);
  await settled(page);
  assert.equal(await screenText(page), nativeSnapshots(division)[0]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a new build replaces every kept file at once', async () => {
  const folder = await mkdtemp(join(tmpdir(), 'synthdiv-page-'));
  await cp(pageFolder, folder, {recursive: true});
  const server = await serve(folder);
  const {page} = await openPage(session, `${server.origin}/`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
  const kept = () => page.evaluate(async () => {
    const names = await caches.keys();
    const script = await (await caches.open(names[0])).match('page.js');
    return {names, script: script && (await script.text()).slice(-40)};
  });
  const before = await kept();
  assert.equal(before.names.length, 1);

  // The next build: another page script, so another digest in the worker.
  const worker = join(folder, 'service_worker.js');
  await writeFile(worker, (await readFile(worker, 'utf8')).replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
  await writeFile(join(folder, 'page.js'), (await readFile(join(folder, 'page.js'), 'utf8')) + '// the next build\n');
  await page.reload();
  await page.waitForFunction(async () => (await caches.keys()).some((name) => name.endsWith(' next')), {timeout: 10000});
  await page.waitForFunction(async () => (await caches.keys()).length === 1, {timeout: 10000});
  const after = await kept();
  assert.ok(after.names[0].endsWith(' next'), after.names[0]);
  assert.ok(after.script.endsWith('// the next build\n'), 'the new cache holds the old page script');
  await page.close();
  await server.close();
  await rm(folder, {recursive: true, force: true});
});

test('a browser that cannot run WebAssembly is told so', async () => {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(`${session.server.origin}/`);
  const problem = await page.waitForSelector('#problem:not([hidden])', {timeout: 10000});
  assert.match(await problem.evaluate((note) => note.textContent), /cannot run the program/);
  await page.close();
});

test('from 360 px wide up the whole terminal shows, as the window narrows too', async () => {
  const {page} = await openPage(session, '/', {width: 1280, height: 900});
  for (const key of division) await press(page, key);
  await settled(page);
  for (const viewport of [{width: 1280, height: 900}, {width: 600, height: 800}, {width: 360, height: 640}]) {
    await page.setViewport(viewport);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const box = await page.$eval('.xterm-screen', (screen) => {
      const {left, right, top, bottom} = screen.getBoundingClientRect();
      return {left, right, top, bottom, width: innerWidth, height: innerHeight, scrolls: document.documentElement.scrollWidth > innerWidth};
    });
    const where = `at ${viewport.width} px: ${JSON.stringify(box)}`;
    assert.ok(box.left >= 0 && box.right <= box.width && box.top >= 0 && box.bottom <= box.height, where);
    assert.equal(box.scrolls, false, `the page scrolls sideways ${where}`);
    if (viewport.width !== 600) await page.screenshot({path: join(outputFolder, `page-${viewport.width}.png`), fullPage: true});
  }
  await page.close();
});

test('keys reach the program after a click on the help text, and without focus', async () => {
  const {page} = await openPage(session);
  await page.click('#about p');
  assert.equal(await page.evaluate(() => document.activeElement === terminal.textarea), true, 'the click gives the focus back');
  await press(page, '1');
  await page.evaluate(() => document.activeElement.blur());
  for (const key of '\n-6\n11\n-6\n\n2\n') await press(page, key);
  await settled(page);
  assert.equal(await screenText(page), nativeSnapshots(division)[0]);
  await page.close();
});

test('each key is taken once and echoed within its own event, a Backspace as a digit', async () => {
  const {page} = await openPage(session);
  // A task queued as a key goes down runs once the browser has handled the
  // key; an echo still waiting then is one the browser draws a frame late.
  await page.evaluate(() => {
    window.echoes = [];
    document.addEventListener('keydown', (event) => {
      setTimeout(() => window.echoes.push(`${event.key} ${window.synthdivPage.idle() ? 'echoed' : 'waiting'}`));
    }, true);
  });
  const keys = '123\b4\b\b←\n';
  for (const key of keys) {
    await press(page, key);
    await settled(page);
  }
  await page.waitForFunction((count) => window.echoes.length === count, {timeout: 10000}, keys.length);
  const names = {'\b': 'Backspace', '←': 'ArrowLeft', '\n': 'Enter'};
  assert.deepEqual(await page.evaluate(() => window.echoes), [...keys].map((key) => `${names[key] ?? key} echoed`));
  for (const key of '\n5\n') await press(page, key);
  await settled(page);
  assert.equal(await screenText(page), nativeSnapshots(keys + '\n5\n')[0]);
  await page.close();
});

test('on a touch screen a tap gives the keys to the terminal, and editing keys work', async () => {
  const {page} = await openPage(session, '/', {width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2});
  await page.evaluate(() => document.activeElement.blur());
  await page.tap('#terminal');
  assert.equal(await page.evaluate(() => document.activeElement === terminal.textarea), true, 'the tap focuses the terminal');
  // A touch keyboard may send Backspace and Enter as edits of the text field.
  const edit = (inputType) => page.$eval('.xterm-helper-textarea', (area, inputType) => {
    area.dispatchEvent(new InputEvent('beforeinput', {inputType, bubbles: true, cancelable: true}));
  }, inputType);
  await press(page, '1');
  await press(page, '7');
  await edit('deleteContentBackward');
  await edit('insertLineBreak');
  await press(page, '\n');
  await press(page, '5');
  await press(page, '\n');
  await settled(page);
  assert.equal(await screenText(page), nativeSnapshots('17\b\n\n5\n')[0]);
  await page.close();
});

test('a long paste keeps the tab answering and ends on the right screen', async () => {
  const {page} = await openPage(session);
  const coefficients = '1\n-6\n11\n-6\n\n';
  for (const key of coefficients) await press(page, key);
  await settled(page);
  // A root typed, edited, divided by, and a key for the next root, over and over.
  const cycle = '1.5\b\b\b-2\nx';
  const paste = cycle.repeat(Math.ceil(256 * 1024 / cycle.length));
  const stall = await page.evaluate(async (text) => {
    // The longest time the page could not run a task of its own, and how
    // often the emulator drew meanwhile.
    let longest = 0;
    let last = performance.now();
    let ticking = true;
    const tick = () => {
      const now = performance.now();
      longest = Math.max(longest, now - last);
      last = now;
      if (ticking) setTimeout(tick, 0);
    };
    setTimeout(tick, 0);
    let renders = 0;
    const rendering = terminal.onRender(() => { renders += 1; });
    const start = performance.now();
    const data = new DataTransfer();
    data.setData('text/plain', text.replaceAll('\b', '\x7f'));
    terminal.textarea.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
    await new Promise((resolve) => {
      const check = () => (window.synthdivPage.idle() ? resolve() : setTimeout(check, 20));
      check();
    });
    ticking = false;
    rendering.dispose();
    return {longest, renders, total: performance.now() - start};
  }, paste);
  console.log(`256 KB paste: ${stall.total.toFixed(0)} ms in all, longest stall ${stall.longest.toFixed(0)} ms, ${stall.renders} renders`);
  // The goal is under 100 ms; the bound leaves room for a busy machine.
  assert.ok(stall.longest < 250, `longest stall ${stall.longest.toFixed(0)} ms`);
  assert.ok(stall.renders >= 2, 'nothing drawn during the paste');
  await press(page, '\n');
  await settled(page);
  const snapshots = nativeSnapshots(coefficients + paste + '\n');
  assert.equal(await screenText(page), snapshots[snapshots.length - 1]);
  await page.close();
});

test('the end hides the cursor', async () => {
  const {page} = await openPage(session);
  assert.notEqual(await page.$('.xterm-rows .xterm-cursor'), null);
  for (const key of '5\n\n\n') await press(page, key);
  await settled(page);
  assert.equal(await page.evaluate(() => window.synthdivPage.waiting()), 'ended');
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.equal(await page.$('.xterm-rows .xterm-cursor'), null);
  await page.close();
});

test('the accessibility checker finds nothing serious, and a screen reader has the rows', async () => {
  const {page} = await openPage(session);
  // The emulator fills a screen reader's rows at most once a second.
  const tree = '.xterm-accessibility-tree';
  await page.waitForFunction((tree) => document.querySelector(tree)?.textContent.trim(), {timeout: 5000}, tree);
  const rows = await page.$$eval(`${tree} > div`, (items) => items.map((item) => item.textContent.replace(/\s+$/, '')));
  assert.deepEqual(rows.join('\n').replace(/\s+$/, '') + '\n', firstScreen());
  const require = createRequire(import.meta.url);
  await page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
  const {violations} = await page.evaluate(() => window.axe.run());
  for (const {id, impact, nodes} of violations) console.log(`axe: ${impact} ${id} (${nodes.length})`);
  console.log(`axe: ${violations.length} violations in all`);
  const grave = violations.filter(({impact}) => impact === 'serious' || impact === 'critical').map(({id}) => id);
  assert.deepEqual(grave, []);
  await page.close();
});
