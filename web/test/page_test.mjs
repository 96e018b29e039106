// The page as a user meets it, in a headless chromium: opened as a file,
// reloaded offline, updated by a new build copied onto its server file by
// file, on narrow windows and touch screens, with the focus elsewhere, key
// by key, under a long paste, and through an accessibility checker.
// Screenshots at a phone's width, a tablet's and a desktop's go to the
// output folder.
//   node page_test.mjs <page folder> <native synthdiv> <output folder>
// Exits 77 when no chromium is installed.
import {spawnSync} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import {appendFile, copyFile, cp, mkdtemp, readFile, readdir, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {createRequire} from 'node:module';
import {extname, join, resolve} from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {test, after, before} from 'node:test';
import assert from 'node:assert/strict';

import {chromiumPath, headlessInput, openBrowser, openPage, press, screenText, settled} from './browser.mjs';
import {serve} from './static_server.mjs';

const [pageFolder, nativeProgram, outputFolder] = process.argv.slice(2);
const webSource = fileURLToPath(new URL('..', import.meta.url));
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
  // Every file of the folder is one the worker keeps.
  const worker = await readFile(join(pageFolder, 'service_worker.js'), 'utf8');
  const unkept = (await readdir(pageFolder)).filter((name) => name !== 'service_worker.js' && !worker.includes(`'${name}':`));
  assert.deepEqual(unkept, [], 'files the service worker does not keep');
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

// The next build of the page in `folder`: every text file with a line of
// its own, so that every digest changes, and its worker stamped by the
// build's own script. Returns each file's contents in both builds.
async function nextBuild(folder, into) {
  await cp(folder, into, {recursive: true});
  const marks = {'.js': '\n// the next build\n', '.css': '\n/* the next build */\n', '.html': '\n<!-- the next build -->\n', '.svg': '\n<!-- the next build -->\n'};
  const kept = (await readdir(into)).filter((name) => name !== 'service_worker.js');
  for (const name of kept) {
    if (marks[extname(name)]) await appendFile(join(into, name), marks[extname(name)]);
  }
  const stamp = spawnSync(process.env.CMAKE ?? 'cmake', [
    `-DTEMPLATE=${join(webSource, 'page', 'service_worker.js')}`,
    `-DOUTPUT=${join(into, 'service_worker.js')}`,
    `-DFILES=${kept.map((name) => join(into, name)).join(';')}`,
    '-P', join(webSource, 'stamp_service_worker.cmake'),
  ]);
  assert.equal(stamp.status, 0, `stamping the next build's worker: ${stamp.stderr}`);
  const contents = async (dir) => Object.fromEntries(await Promise.all((await readdir(dir)).map(async (name) => [name, await readFile(join(dir, name))])));
  return {old: await contents(folder), next: await contents(into)};
}

// A new build copied onto the server file by file while the page is in use,
// reloading it after each file: the worker first, the worst case, and in
// name order, as rsync copies a folder, which puts the worker after the page
// script but before the program and the emulator.
for (const [order, first] of [['the worker first', ['service_worker.js']], ['in name order', []]]) {
  test(`a new build copied in file by file, ${order}, never runs mixed with the old`, async () => {
    const served = await mkdtemp(join(tmpdir(), 'synthdiv-page-'));
    const next = await mkdtemp(join(tmpdir(), 'synthdiv-next-'));
    await cp(pageFolder, served, {recursive: true});
    const builds = await nextBuild(served, next);
    const names = [...first, ...Object.keys(builds.next).sort().filter((name) => !first.includes(name))];
    const server = await serve(served);
    const {page} = await openPage(session, `${server.origin}/`);
    try {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
      const oldCaches = await page.evaluate(() => caches.keys());

      // Reloads the page, then lets the worker try the server's files as the
      // browser does on a load; says which build each file the page got is.
      const load = async () => {
        const bodies = [];
        const record = (response) => {
          const path = new URL(response.url()).pathname;
          const name = path === '/' ? 'index.html' : path.slice(1);
          if (response.url().startsWith(server.origin) && name in builds.next) bodies.push(response.buffer().then((body) => [name, body]));
        };
        page.on('response', record);
        await page.reload();
        await settled(page);
        page.off('response', record);
        await page.evaluate(async () => {
          const registration = await navigator.serviceWorker.getRegistration();
          await registration.update().catch(() => {});
          const worker = registration.installing;
          if (worker) await new Promise((done) => worker.addEventListener('statechange', () => worker.state !== 'installing' && done()));
        });
        const seen = {};
        for (const [name, body] of await Promise.all(bodies)) {
          const from = ['old', 'next'].filter((build) => builds[build][name]?.equals(body));
          if (from.length !== 2) seen[name] = from[0] ?? 'neither';
        }
        return seen;
      };

      for (const name of names) {
        await copyFile(join(next, name), join(served, name));
        const seen = await load();
        const mixed = new Set(Object.values(seen)).size > 1 || Object.values(seen).includes('neither');
        assert.ok(!mixed, `with ${name} copied in: ${JSON.stringify(seen)}`);
        if (name !== names[names.length - 1]) {
          assert.deepEqual(await page.evaluate(() => caches.keys()), oldCaches, `with ${name} copied in, the kept build`);
        }
      }
      // Every file in: the next build has taken over, whole, and the old one is gone.
      await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== old), {timeout: 10000}, oldCaches[0]);
      const seen = await load();
      assert.deepEqual([...new Set(Object.values(seen))], ['next'], JSON.stringify(seen));
    } finally {
      await page.close();
      await server.close();
      await rm(served, {recursive: true, force: true});
      await rm(next, {recursive: true, force: true});
    }
  });
}

test('a browser that cannot run WebAssembly is told so', async () => {
  const page = await session.browser.newPage();
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(`${session.server.origin}/`);
  const problem = await page.waitForSelector('#problem:not([hidden])', {timeout: 10000});
  assert.match(await problem.evaluate((note) => note.textContent), /cannot run the program/);
  await page.close();
});

// The terminal at a readable size: all of it in the window from a tablet's
// width up, and on a wide window the steps beside it, both in view; on a
// phone, text no smaller than 11 px, the screen scrolling sideways in its
// own box from its left edge, and the page itself never sideways.
test('from 1280 px down to 360 px the terminal and its steps fit the window, readably', async () => {
  const {page} = await openPage(session, '/', {width: 1280, height: 800});
  for (const key of division) await press(page, key);
  await settled(page);
  for (const viewport of [{width: 1280, height: 800}, {width: 768, height: 1024}, {width: 600, height: 800}, {width: 360, height: 640}]) {
    await page.setViewport(viewport);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    const seen = await page.evaluate(() => {
      const box = (element) => {
        const {left, right, top, bottom} = element.getBoundingClientRect();
        return {left, right, top, bottom};
      };
      // The smallest text the page draws: every element with text of its own.
      let smallest = Infinity;
      const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.textContent.trim() === '' || !node.parentElement.checkVisibility()) continue;
        if (node.parentElement.closest('.visually-hidden, .xterm-accessibility-tree, .xterm-helper-textarea')) continue;
        smallest = Math.min(smallest, parseFloat(getComputedStyle(node.parentElement).fontSize));
      }
      const holder = document.getElementById('screen');
      return {
        screen: box(document.querySelector('.xterm-screen')), holder: box(holder), steps: box(document.getElementById('steps')),
        scrollable: holder.scrollWidth > holder.clientWidth, scrolledTo: holder.scrollLeft,
        width: innerWidth, height: innerHeight, pageScrolls: document.documentElement.scrollWidth > innerWidth,
        smallest, font: terminal.options.fontSize,
      };
    });
    const where = `at ${viewport.width} px: ${JSON.stringify(seen)}`;
    assert.equal(seen.pageScrolls, false, `the page scrolls sideways ${where}`);
    assert.ok(seen.smallest >= 11 && seen.font >= 11, `text smaller than 11 px ${where}`);
    assert.ok(seen.holder.left >= 0 && seen.holder.right <= seen.width, where);
    if (viewport.width >= 600) {
      assert.ok(seen.screen.left >= 0 && seen.screen.right <= seen.width && seen.screen.bottom <= seen.height, `the whole screen ${where}`);
      assert.equal(seen.scrollable, false, where);
    } else {
      assert.equal(seen.scrollable, true, `the screen scrolls in its box ${where}`);
      assert.equal(seen.scrolledTo, 0, `the screen starts at its left edge ${where}`);
    }
    if (viewport.width === 1280) {
      assert.ok(seen.steps.left >= seen.screen.right && seen.steps.top < seen.screen.bottom, `the steps beside the terminal ${where}`);
      assert.ok(seen.steps.top < seen.height, `the steps in view ${where}`);
    }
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
