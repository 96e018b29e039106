// The system's chromium, headless, driven by puppeteer-core, on the page
// served from a local folder, with helpers that type keys and wait for the
// program to settle.
import {mkdtemp, rm} from 'node:fs/promises';
import {execFileSync} from 'node:child_process';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

import {serve} from './static_server.mjs';

// CHROMIUM names the browser; otherwise the first chromium on PATH.
export function chromiumPath() {
  const named = process.env.CHROMIUM ?? 'chromium';
  if (named.includes('/')) return named;
  try {
    return execFileSync('sh', ['-c', `command -v ${named}`], {encoding: 'utf8'}).trim() || null;
  } catch {
    return null;
  }
}

export async function openBrowser(folder, executablePath, extraPages = {}) {
  const server = await serve(folder, extraPages);
  const profile = await mkdtemp(join(tmpdir(), 'synthdiv-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  // The sandbox cannot start as root; users never run the test as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath, args, headless: true, defaultViewport: {width: 1000, height: 900}});
  return {
    server,
    browser,
    async close() {
      await browser.close();
      await server.close();
      await rm(profile, {recursive: true, force: true});
    },
  };
}

// Opens the page (a path on the session's server, or any address) and waits
// for the program's first screen. Every request the page makes is recorded,
// and every script error and error on the console.
export async function openPage(session, path = '/', viewport = null) {
  const page = await session.browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  await page.goto(path.includes(':') ? path : `${session.server.origin}${path}`);
  await settled(page);
  return {page, requests, errors};
}

export function settled(page, timeout = 10000) {
  return page.waitForFunction(() => window.synthdivPage && window.synthdivPage.idle(), {timeout, polling: 'raf'});
}

// One key in the sessions' notation: "\n" Enter, "\b" Backspace, "\x1b" Esc,
// "←" the Left-arrow key, any other character itself.
const KEY_NAMES = {'\n': 'Enter', '\b': 'Backspace', '\x1b': 'Escape', '←': 'ArrowLeft'};
export async function press(page, key) {
  await page.keyboard.press(KEY_NAMES[key] ?? key);
}

// The same keys as a terminal sends them (raw mode: CR for Enter, DEL for
// Backspace), for the native program's headless input where LF is Enter.
const KEY_BYTES = {'\n': '\n', '\b': '\x7f', '\x1b': '\x1b', '←': '\x1b[D'};
export function headlessInput(keys) {
  return Buffer.from([...keys].map((key) => KEY_BYTES[key] ?? key).join(''), 'latin1');
}

// The emulator's screen as the headless backend prints it: rows up to the
// last one that is not blank, without trailing blanks.
export async function screenText(page) {
  const rows = (await page.evaluate(() => window.synthdivPage.rows())).map((row) => row.replace(/ +$/, ''));
  while (rows.length > 0 && rows[rows.length - 1] === '') rows.pop();
  return rows.map((row) => row + '\n').join('');
}
