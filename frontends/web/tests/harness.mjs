// SPDX-License-Identifier: MIT
// What every browser test shares: a plain static server over the built
// page, the system's Chromium (one per test file), the release build's
// `lqas` to compare with, and the few gestures every page needs.
//
// LQAS_SITE (the built page), LQAS_EXE (lqas), LQAS_CHROMIUM and
// LQAS_OUTPUT_DIR come from CTest.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export const site = process.env.LQAS_SITE;
export const lqas = process.env.LQAS_EXE;
export const outputDir = process.env.LQAS_OUTPUT_DIR || 'browser-test';
fs.mkdirSync(outputDir, { recursive: true });

export const kTypes = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// A plain static server, as any host would be.
export function serve(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-cache' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function cli(args) {
  try {
    return { code: 0, out: execFileSync(lqas, args, { encoding: 'utf8' }), err: '' };
  } catch (error) {
    return { code: error.status, out: error.stdout, err: error.stderr };
  }
}


// The system's Chromium, headless; as root it needs --no-sandbox.
export const kLaunch = {
  executablePath: process.env.LQAS_CHROMIUM,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--lang=en-US'],
};

let server;
export let browser, url;

before(async () => {
  server = await serve(path.resolve(site));
  url = 'http://127.0.0.1:' + server.address().port + '/';
  browser = await puppeteer.launch(kLaunch);
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Each page in a context of its own unless one is given, so that no test
// finds the inputs another left in the browser's storage.
export async function openPage({ width = 1280, height = 900, language, context, address = '' } = {}) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  await page.setViewport({ width, height });
  // The browser's language, or its list of them, as --lang would give it:
  // the page takes the first of navigator.languages it has a catalogue for.
  if (language)
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'language', { get: () => list[0] });
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, [language].flat());
  await page.goto(url + address, { waitUntil: 'load' });
  await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
  return page;
}

export async function retype(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  if (text) await page.type(selector, text);
}

// The table draws only the rows in view, and redraws them as it scrolls: a
// click that first scrolls its row into view can find the row replaced.
// The click is tried again on the row drawn in its place.
export async function clickRow(page, selector) {
  for (let attempt = 1; ; attempt++) {
    try {
      await page.click(selector);
      return;
    } catch (error) {
      if (attempt >= 5 || !/detached/i.test(String(error.message))) throw error;
    }
  }
}


// A page whose downloads land in a folder of their own.
export async function openDownloadingPage(options = {}) {
  const folder = fs.mkdtempSync(path.join(path.resolve(outputDir), 'downloads-'));
  const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: folder } });
  return { page: await openPage({ ...options, context }), folder };
}

// The file a click on button saves as name.
export async function downloadedFile(page, folder, button, name) {
  const file = path.join(folder, name);
  await page.click(button);
  // Chromium names the file before it has written it: it is read once it
  // holds bytes and has kept its size for a poll (no download here is empty).
  const size = () => (fs.existsSync(file) ? fs.statSync(file).size : -1);
  let last = -1;
  for (let i = 0; i < 200; ++i) {
    const now = size();
    if (now > 0 && now === last) break;
    last = now;
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.ok(fs.existsSync(file), name + ' was not downloaded; the folder holds ' + fs.readdirSync(folder).join(', '));
  return fs.readFileSync(file);
}
