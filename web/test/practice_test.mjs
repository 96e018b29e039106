// The views beside the program, in a headless chromium: the practice grid
// driven from the keyboard alone (right, wrong, carried, a hint, Show me,
// the scores), problems from the address and made to order, checked against
// the native program's drill and steps; a problem that does not read; a
// division typed into the terminal from the address; the factor chain; and
// the accessibility checker on both views. Prints how long checking a full
// degree-7 tableau takes. Screenshots of both views at a phone's width, a
// tablet's and a desktop's go to the output folder.
//   node practice_test.mjs <page folder> <native synthdiv> <output folder>
// Exits 77 when no chromium is installed.
import {spawnSync} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import {test, after, before} from 'node:test';
import assert from 'node:assert/strict';

import {chromiumPath, headlessInput, openBrowser, openPage, screenText, settled} from './browser.mjs';

const [pageFolder, nativeProgram, outputFolder] = process.argv.slice(2);
const executablePath = chromiumPath();
if (!executablePath) {
  console.log('chromium is not installed; skipping the practice test');
  process.exit(77);
}
mkdirSync(outputFolder, {recursive: true});

function native(args, input = '') {
  const run = spawnSync(nativeProgram, args, {input: headlessInput(input)});
  return {status: run.status, stdout: run.stdout.toString('utf8'), stderr: run.stderr.toString('utf8')};
}

let session;
before(async () => { session = await openBrowser(pageFolder, executablePath); });
after(async () => { await session?.close(); });

// The page at an address ending in `fragment`.
const at = (fragment) => `${session.server.origin}/${fragment}`;

// The practice view, once its first box has the focus.
async function openPractice(fragment, viewport = null) {
  const opened = await openPage(session, fragment.startsWith('file:') ? fragment : at(fragment), viewport);
  await opened.page.waitForFunction(() => document.activeElement?.closest('#practice-grid'), {timeout: 10000});
  return opened;
}

const focused = (page) => page.evaluate(() => document.activeElement.getAttribute('aria-label') ?? document.activeElement.id);
const boxes = (page) => page.$$eval('#practice-grid input', (inputs) => inputs.map((input) => ({
  label: input.getAttribute('aria-label'),
  value: input.value,
  verdict: input.parentElement.dataset.verdict ?? 'empty',
  said: document.getElementById(input.getAttribute('aria-describedby')).textContent,
})));
const text = (page, selector) => page.$eval(selector, (element) => element.textContent);

async function typeBox(page, answer) {
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.keyboard.type(answer);
}

test('a problem from the address, by keyboard alone: right, wrong, carried, a hint, the score', async () => {
  const {page, errors} = await openPractice('#practice=x^3-6x^2+11x-6:2');
  assert.equal(await page.$eval('#tab-practice', (tab) => tab.getAttribute('aria-selected')), 'true');
  assert.equal(await text(page, '#practice-title'), 'Divide x^3 - 6x^2 + 11x - 6 by (x - 2): the root is 2.');

  // Tab goes through the boxes in the order the division is done, and
  // Shift-Tab back.
  const labels = [];
  for (let i = 0; i < 11; i++) {
    labels.push(await focused(page));
    await page.keyboard.press('Tab');
  }
  assert.deepEqual(labels, [
    'column 1, value', 'column 2, product', 'column 2, value', 'column 3, product', 'column 3, value',
    'column 4, product', 'column 4, value', 'quotient, coefficient of x^2', 'quotient, coefficient of x',
    'quotient, constant term', 'remainder',
  ]);
  assert.equal(await focused(page), 'practice-check');
  for (let i = 0; i < 11; i++) {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  }
  assert.equal(await focused(page), 'column 1, value');

  // 1 right; 3 for the product 2 is wrong; -3 is the step from that 3.
  await page.keyboard.type('1');
  await page.keyboard.press('Tab');
  await page.keyboard.type('3');
  await page.keyboard.press('Tab');
  await page.keyboard.type('-3');
  await page.keyboard.press('Enter');
  let shown = await boxes(page);
  assert.deepEqual(shown.slice(0, 4).map(({verdict}) => verdict), ['right', 'wrong', 'carried', 'empty']);
  assert.equal(shown[1].said, 'This box is the root 2 times the value before it, 1: 2, not 3.');
  assert.equal(shown[2].said, 'Right from your 3 above, but that one is wrong.');
  assert.equal(await page.$eval('#practice-grid input[aria-invalid="true"]', (input) => input.getAttribute('aria-label')), 'column 2, product');
  assert.equal(await text(page, '#practice-status'),
    '1 of 11 boxes right. Column 2, product: This box is the root 2 times the value before it, 1: 2, not 3.');
  assert.equal(await page.$eval('#practice-status', (status) => status.getAttribute('role')), 'status');

  // The product put right; a hint fills in the carried box after it, and
  // the focus goes on to the box after that.
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await typeBox(page, '2');
  for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab']) await page.keyboard.press(key);
  assert.equal(await focused(page), 'practice-hint');
  await page.keyboard.press('Enter');
  shown = await boxes(page);
  assert.equal(shown[2].value, '-4');
  assert.equal(shown[2].verdict, 'hint');
  assert.equal(await text(page, '#practice-status'), 'Hint for column 2, value: This box is the product above it, 2, plus the coefficient -6: -4.');
  assert.equal(await focused(page), 'column 3, product');

  // The rest right, in any form of each number; Enter checks.
  for (const answer of ['-8', '3', '6', '0/5', '1', '-4', '+3.0', '-0']) {
    await page.keyboard.type(answer);
    await page.keyboard.press('Tab');
  }
  await page.focus('#practice-grid input[aria-label="remainder"]');
  await page.keyboard.press('Enter');
  assert.equal(await text(page, '#practice-status'), 'All 11 boxes right. So x^3 - 6x^2 + 11x - 6 = (x - 2)(x^2 - 4x + 3).');
  // Right at their first check: column 1's value and the eight typed last.
  assert.equal(await text(page, '#practice-score'),
    'This problem: 9 of 11 boxes right at the first check. This run: 9 of 11 boxes right at the first check, in 1 problem.');
  assert.equal(await focused(page), 'practice-next');
  assert.deepEqual(errors, []);
  await page.close();
});

test('made to order: the seed gives the drill\'s problem again, Show me gives its steps, the run adds up', async () => {
  const {page, errors} = await openPage(session, at('#practice'));
  await page.select('#made-degree', '7');
  await page.type('#made-seed', '42');
  await page.click('#practice-made button[type="submit"]');
  await page.waitForFunction(() => document.activeElement?.closest('#practice-grid'));
  const drill = native(['practice', '--degree', '7', '--seed', '42']).stdout.split('\n');
  const title = await text(page, '#practice-title');
  assert.equal(title, drill[2]);
  assert.match(await text(page, '#practice-given'), new RegExp(`^${drill[3].replace(/[()^+.]/g, '\\$&')} Made to order with seed 42`));
  assert.equal((await boxes(page)).length, 23);

  // A full tableau's check, every box filled in, timed within the page.
  await page.click('#practice-show');
  const steps = await page.$$eval('#practice-steps p', (lines) => lines.map((line) => line.textContent + '\n').join(''));
  const [, polynomial, root] = /^Divide (.*) by \(x [-+] \d+\): the root is (-?\d+)\.$/.exec(title);
  const nativeSteps = native(['divide', '--exact', '--steps', polynomial, root]).stdout;
  assert.equal(steps, nativeSteps.slice(nativeSteps.indexOf('\nDivide ') + 1));
  assert.ok((await boxes(page)).every(({verdict}) => verdict === 'shown'));
  assert.match(await text(page, '#practice-score'), /^This problem: 0 of 23 boxes right at the first check\. This run: 0 of 23 boxes/);
  const rounds = 40;
  for (let i = 0; i < rounds; i++) await page.click('#practice-check');
  const times = (await page.evaluate(() => window.synthdivPractice.checkTimes())).sort((a, b) => a - b);
  assert.equal(times.length, rounds);
  assert.match(await text(page, '#practice-status'), /^All 23 boxes right\./);
  console.log(`checking a full degree-7 tableau (23 boxes), ms from the check to the marks shown: median ${times[rounds >> 1].toFixed(2)}, max ${times[rounds - 1].toFixed(2)}, first ${(await page.evaluate(() => window.synthdivPractice.checkTimes()[0])).toFixed(2)} (n=${rounds})`);

  // The next problem is the next seed's, and the run counts both.
  await page.click('#practice-next');
  await page.waitForFunction(() => document.getElementById('made-seed').value === '43');
  assert.equal(await text(page, '#practice-title'), native(['practice', '--degree', '7', '--seed', '43']).stdout.split('\n')[2]);
  await page.click('#practice-show');
  assert.match(await text(page, '#practice-score'), /This run: 0 of 46 boxes right at the first check, in 2 problems\.$/);
  assert.deepEqual(errors, []);
  await page.close();
});

test('a problem that does not read is told, and the page stays usable', async () => {
  const {page, errors} = await openPractice('#practice=2x^2+3x-1:2x-1');
  // A divisor ax - b: the boxes of the division by b/a, the quotient by a.
  assert.match(await text(page, '#practice-title'), /^Divide 2x\^2 \+ 3x - 1 by \(2x - 1\)/);
  assert.equal((await boxes(page)).at(-2).label, 'quotient, constant term');

  await page.evaluate(() => { document.getElementById('typed-polynomial').value = ''; });
  await page.type('#typed-polynomial', 'x^3 - 6y');
  await page.click('#practice-typed button[type="submit"]');
  const note = await page.waitForSelector('#practice-note:not([hidden])');
  const told = native(['practice', 'x^3 - 6y', '2']).stderr.replace(/^synthdiv: /, '').trim();
  assert.equal(await note.evaluate((element) => element.textContent), `The polynomial: ${told}.`);
  assert.equal(await note.evaluate((element) => element.getAttribute('role')), 'alert');
  // The problem before it is still there, and a good one replaces it.
  assert.match(await text(page, '#practice-title'), /^Divide 2x\^2/);
  await page.evaluate(() => { document.getElementById('typed-polynomial').value = ''; });
  await page.type('#typed-polynomial', '1 0 -1');
  await page.click('#practice-typed button[type="submit"]');
  await page.waitForSelector('#practice-note[hidden]');
  assert.match(await text(page, '#practice-title'), /^Divide x\^2 - 1 by \(2x - 1\)/);

  await page.goto(at('#practice=x^2-1'));
  await page.waitForSelector('#practice-note:not([hidden])');
  assert.match(await text(page, '#practice-note'), /gives no root/);
  assert.deepEqual(errors, []);
  await page.close();
});

test('opened as a file, the practice view checks a problem from the address', async () => {
  const url = pathToFileURL(join(resolve(pageFolder), 'index.html')).href;
  const {page, errors} = await openPractice(`${url}#practice=x^2-1:1`);
  await page.keyboard.type('2');
  await page.keyboard.press('Enter');
  assert.equal((await boxes(page))[0].said, 'This box brings down the leading coefficient, 1: 1, not 2.');
  // Put right, the box has no mark until it is checked again.
  await typeBox(page, '1');
  assert.equal((await boxes(page))[0].verdict, 'empty');
  assert.deepEqual(errors, []);
  await page.close();
});

test('#divide= types the division into the program and shows its steps; one that does not read is told', async () => {
  for (const [address, keys] of [['x^3-6x^2+11x-6:2', '1\n-6\n11\n-6\n\n2\n'], ['2x^2%2B3x-1:2x-1', '2\n3\n-1\n\n1/2\n']]) {
    const {page, errors} = await openPage(session, at(`#divide=${address}`));
    await page.waitForFunction(() => window.synthdivPage.waiting() === 'key' && window.synthdivPage.idle(), {timeout: 10000});
    const screens = native([], keys).stdout.split('\f\n');
    assert.equal(await screenText(page), screens[screens.length - 2], address);
    const withSteps = native(['--steps'], keys).stdout.split('\f\n');
    const last = withSteps[withSteps.length - 2];
    assert.equal(await page.evaluate(() => window.synthdivPage.steps()), last.slice(last.indexOf('\nDivide ') + 1));
    assert.deepEqual(errors, []);
    await page.close();
  }
  const {page} = await openPage(session, at('#divide=x^2+:1'));
  await page.waitForSelector('#address-note:not([hidden])');
  assert.match(await text(page, '#address-note'), /^The polynomial: /);
  assert.equal(await screenText(page), native([], '\n').stdout.split('\f\n')[0]);
  await page.close();
});

test('the program keeps its screen while another view is shown, and a click on its tab types into it', async () => {
  const {page, errors} = await openPractice('#practice=x^2-1:1');
  // The arrow keys move among the tabs, and the focus with them.
  await page.focus('#tab-practice');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'tab-factor');
  assert.equal(await page.$eval('#factor', (view) => view.hidden), false);
  await page.keyboard.press('Home');
  assert.equal(await focused(page), 'tab-program');
  await page.click('#tab-program');
  for (const key of '1\n0\n-1\n\n') await page.keyboard.press(key === '\n' ? 'Enter' : key);
  await settled(page);
  const typed = await screenText(page);
  assert.equal(typed, native([], '1\n0\n-1\n\n').stdout.split('\f\n')[0]);
  await page.click('#tab-factor');
  await page.type('#factor-polynomial', 'x^2 - 1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('factor-status').textContent !== '');
  await page.click('#tab-program');
  assert.equal(await screenText(page), typed);
  await page.keyboard.press('2');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.synthdivPage.waiting() === 'key' && window.synthdivPage.idle(), {timeout: 10000});
  const screens = native([], '1\n0\n-1\n\n2\n').stdout.split('\f\n');
  assert.equal(await screenText(page), screens[screens.length - 2]);
  assert.deepEqual(errors, []);
  await page.close();
});

test('the factor chain, its answer told, and the accessibility checker on both views', async () => {
  const {page, errors} = await openPage(session, at('#factor=x^3-7x-6'));
  await page.waitForFunction(() => document.getElementById('factor-status').textContent !== '');
  assert.equal(await text(page, '#factor-status'), 'x^3 - 7x - 6 = (x - 3)(x + 1)(x + 2). Roots: 3, -1, -2.');
  const chain = native(['factor', '--steps', 'x^3-7x-6']).stdout;
  // Each part of the chain as it is, apart as its blank lines part them.
  const shown = await page.$$eval('#factor-result .part', (parts) => parts.map((part) => [...part.children].map((line) => line.textContent + '\n').join('')).join('\n'));
  assert.equal(shown, chain);
  assert.equal(await page.$eval('#factor-result pre', (pre) => pre.getAttribute('role')), 'img');

  const require = createRequire(import.meta.url);
  await page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
  const grave = async (where) => {
    const {violations} = await page.evaluate(() => window.axe.run());
    for (const {id, impact, nodes} of violations) console.log(`axe, ${where}: ${impact} ${id} (${nodes.length})`);
    return violations.filter(({impact}) => impact === 'serious' || impact === 'critical').map(({id}) => id);
  };
  assert.deepEqual(await grave('factor view'), []);
  // The practice view with a checked problem: marks, a wrong box, a hint.
  await page.click('#tab-practice');
  await page.type('#typed-polynomial', 'x^2 - 1');
  await page.type('#typed-divisor', '1');
  await page.click('#practice-typed button[type="submit"]');
  await page.waitForFunction(() => document.activeElement?.closest('#practice-grid'));
  await page.keyboard.type('1');
  await page.keyboard.press('Tab');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  await page.click('#practice-hint');
  assert.deepEqual(await grave('practice view'), []);
  assert.deepEqual(errors, []);
  await page.close();
});

test('screenshots of a checked degree-5 problem and of a factor chain, at three widths', async () => {
  for (const width of [360, 768, 1280]) {
    const {page, errors} = await openPractice('#practice=2x^5-3x^4+x^2-7x+1:x+2', {width, height: 800});
    for (const answer of ['2', '-4', '-7', '14', '11']) {
      await page.keyboard.type(answer);
      await page.keyboard.press('Tab');
    }
    await page.keyboard.press('Enter');
    await page.click('#practice-hint');
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - innerWidth);
    assert.equal(overflow, 0, `the page scrolls sideways at ${width} px`);
    const sizes = await page.$$eval('#practice-grid input, #practice-actions button', (items) => items.map((item) => {
      const {width: w, height: h} = item.getBoundingClientRect();
      return Math.min(w, h);
    }));
    assert.ok(Math.min(...sizes) >= 40, `boxes and buttons big enough for a thumb at ${width} px: ${Math.min(...sizes)}`);
    await page.screenshot({path: join(outputFolder, `practice-${width}.png`), fullPage: true});
    await page.goto(at('#factor=6x^4-5x^3-13x^2+8x+4'));
    await page.waitForFunction(() => document.getElementById('factor-status').textContent !== '');
    await page.screenshot({path: join(outputFolder, `factor-${width}.png`), fullPage: true});
    assert.deepEqual(errors, []);
    await page.close();
  }
});
