// SPDX-License-Identifier: MIT
// Drives the page in the system's Chromium, as a user would, and compares
// what it shows and downloads with the release build's `lqas`. Also takes
// the README's screenshots and measures load time, keystroke time and the
// bytes transferred (printed, not asserted: speed is shown, not tested).
//
// LQAS_SITE (the built page), LQAS_EXE (lqas), LQAS_CHROMIUM and
// LQAS_OUTPUT_DIR come from CTest.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import puppeteer from 'puppeteer-core';

const site = process.env.LQAS_SITE;
const lqas = process.env.LQAS_EXE;
const outputDir = process.env.LQAS_OUTPUT_DIR || 'browser-test';
fs.mkdirSync(outputDir, { recursive: true });

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// A plain static server, as any host would be.
function serve(root) {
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

function cli(args) {
  try {
    return { code: 0, out: execFileSync(lqas, args, { encoding: 'utf8' }), err: '' };
  } catch (error) {
    return { code: error.status, out: error.stdout, err: error.stderr };
  }
}

function planArgs(c) {
  const args = ['plans', '--lower=' + c.lower, '--upper=' + c.upper, '--upper-error=' + c.upperError,
                '--lower-error=' + c.lowerError];
  if (c.population) args.push('--population=' + c.population);
  return args;
}

// `lqas plans --format csv` as the page's rows: n, d, r, upper, lower.
function expectedRows(c) {
  const { out } = cli([...planArgs(c), '--format=csv']);
  return out.trim().split('\n').slice(1).map((line) => {
    const [n, d, upper, lower] = line.split(',');
    return [n, d, String(+d + 1), upper, lower];
  });
}

// The system's Chromium, headless; as root it needs --no-sandbox.
const kLaunch = {
  executablePath: process.env.LQAS_CHROMIUM,
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--lang=en-US'],
};

let server, browser, url;

before(async () => {
  server = await serve(path.resolve(site));
  url = 'http://127.0.0.1:' + server.address().port + '/';
  browser = await puppeteer.launch(kLaunch);
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage({ width = 1280, height = 900, language, context = browser } = {}) {
  const page = await context.newPage();
  await page.setViewport({ width, height });
  if (language)
    await page.evaluateOnNewDocument((lang) => Object.defineProperty(navigator, 'language', { get: () => lang }),
                                     language);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
  return page;
}

async function retype(page, selector, text) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  if (text) await page.type(selector, text);
}

// The table draws only the rows in view, and redraws them as it scrolls: a
// click that first scrolls its row into view can find the row replaced.
// The click is tried again on the row drawn in its place.
async function clickRow(page, selector) {
  for (let attempt = 1; ; attempt++) {
    try {
      await page.click(selector);
      return;
    } catch (error) {
      if (attempt >= 5 || !/detached/i.test(String(error.message))) throw error;
    }
  }
}

async function fill(page, c) {
  await retype(page, '#lower', c.lower);
  await retype(page, '#upper', c.upper);
  await retype(page, '#upper-error', c.upperError);
  await retype(page, '#lower-error', c.lowerError);
  await retype(page, '#population', c.population || '');
}

// Every row of the table as shown: the page keeps only the rows near the
// view in the document, so the box is scrolled through from top to bottom.
const rows = (page) =>
  page.evaluate(async () => {
    const box = document.getElementById('table-box');
    const seen = new Map();
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const keep = box.scrollTop;
    for (let top = 0; ; top += box.clientHeight) {
      box.scrollTop = top;
      box.dispatchEvent(new Event('scroll'));
      await frame();
      for (const tr of document.querySelectorAll('#plans tbody tr[data-row]'))
        seen.set(+tr.dataset.row, [...tr.cells].map((td) => td.textContent));
      if (top + box.clientHeight >= box.scrollHeight) break;
    }
    box.scrollTop = keep;
    box.dispatchEvent(new Event('scroll'));
    return [...seen.keys()].sort((a, b) => a - b).map((i) => seen.get(i));
  });

// The curve of the selected plan, once the page has drawn it (a frame
// after the table).
async function drawnCurve(page) {
  await page.waitForFunction(() => {
    const p = window.lqasPage;
    return p.selected >= 0 && p.curve && p.curve.n === p.plans[p.selected][0] && p.curve.d === p.plans[p.selected][1] &&
      p.curve.population === p.inputs.population;
  });
  return page.evaluate(() => window.lqasPage.curve);
}

const kCases = [
  { name: 'the classic example', lower: '6.3', upper: '30', upperError: '10', lowerError: '3' },
  { name: 'the largest search', lower: '0', upper: '99', upperError: '20', lowerError: '20' },
  { name: 'an area of 1,000', lower: '50', upper: '80', upperError: '10', lowerError: '10', population: '1000' },
  { name: 'an area smaller than every sample', lower: '50', upper: '80', upperError: '10', lowerError: '10',
    population: '9' },
];

describe('the plan table', () => {
  for (const c of kCases) {
    test('holds the rows of lqas plans for ' + c.name, async () => {
      const page = await openPage();
      await fill(page, c);
      assert.deepEqual(await rows(page), expectedRows(c));
      await page.close();
    });
  }

  test('marks a refused field with the classic message and keeps the last valid plans', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    const before = await rows(page);
    await retype(page, '#lower', 'abc');
    const { code, err } = cli(planArgs({ ...kCases[0], lower: 'abc' }));
    assert.equal(code, 1);
    assert.equal(await page.$eval('#lower', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#lower-message', (e) => e.textContent), err.trim());
    assert.deepEqual(await rows(page), before);
    await retype(page, '#lower', '6.3');
    assert.equal(await page.$eval('#lower', (e) => e.getAttribute('aria-invalid')), null);
    await page.close();
  });

  test('refuses a population that is not a whole number, as lqas plans does', async () => {
    for (const { language, text } of [
      { language: 'en-US', text: '2.5' }, { language: 'en-US', text: '25.9' }, { language: 'en-US', text: '2,5' },
      { language: 'de-DE', text: '1.000,5' }, { language: 'de-DE', text: '1,000' },
    ]) {
      const page = await openPage({ language });
      await fill(page, kCases[0]);
      await retype(page, '#population', text);
      assert.equal(await page.$eval('#population', (e) => e.getAttribute('aria-invalid')), 'true', language + ' ' + text);
      // The plans stay those of the last valid text typed on the way, never
      // those of the digits run together (2.5 read as 25).
      const shown = await page.evaluate(() => window.lqasPage.inputs.population);
      assert.notEqual(shown, +text.replace(/[.,]/g, ''), language + ' ' + text);
      assert.equal(cli(planArgs({ ...kCases[0], population: text })).code, 2, text);
      await page.close();
    }
    const page = await openPage({ language: 'de-DE' });
    await fill(page, { ...kCases[0], population: '1.000' });
    assert.deepEqual(await rows(page), expectedRows({ ...kCases[0], population: '1000' }));
    await page.close();
  });

  test('checks every field on every change, so a mended field loses its message', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    await retype(page, '#lower', 'abc');
    await retype(page, '#upper-error', '0');
    await retype(page, '#lower', '6.3');
    assert.equal(await page.$eval('#lower', (e) => e.getAttribute('aria-invalid')), null);
    assert.equal(await page.$eval('#lower-message', (e) => e.textContent), '');
    assert.equal(await page.$eval('#upper-error', (e) => e.getAttribute('aria-invalid')), 'true');
    await page.close();
  });

  test('reads a decimal comma where the browser language writes one, and echoes it', async () => {
    const page = await openPage({ language: 'de-DE' });
    await fill(page, { ...kCases[0], lower: '6,3' });
    assert.deepEqual(await rows(page), expectedRows(kCases[0]));
    await clickRow(page, '#plans tbody tr:nth-child(2)');
    await drawnCurve(page);
    assert.match(await page.$eval('#curve svg', (svg) => svg.textContent), /lower 6,3 %/);
    await page.close();
  });
});

describe('the curve', () => {
  test('of a selected plan is the curve of lqas oc', async () => {
    const page = await openPage();
    await fill(page, kCases[2]);
    await clickRow(page, '#plans tbody tr:nth-child(4)');
    const [n, d] = (await rows(page))[3];
    const curve = await drawnCurve(page);
    assert.deepEqual([curve.n, curve.d], [+n, +d]);
    const { out } = cli(['oc', '--n=' + n, '--d=' + d, '--population=1000', '--step=0.2', '--format=csv']);
    const expected = out.trim().split('\n').slice(1).map((line) => {
      const [level, p] = line.split(',');
      return [Math.round(+level * 100), Math.round(+p * 1e6)];
    });
    assert.deepEqual(curve.points, expected);
    const drawn = await page.$eval('#curve polyline', (line) => line.getAttribute('points').split(' ').length);
    assert.equal(drawn, expected.length);
    assert.equal(await page.$$eval('#curve .plot-standard', (lines) => lines.length), 2);
    await page.close();
  });

  test('follows the arrow keys through the table', async () => {
    const page = await openPage();
    await page.focus('#table-box');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    const second = (await rows(page))[2];
    const curve = await drawnCurve(page);
    assert.deepEqual([String(curve.n), String(curve.d)], second.slice(0, 2));
    await page.close();
  });
});

describe('downloads', () => {
  let page, folder;

  before(async () => {
    folder = fs.mkdtempSync(path.join(path.resolve(outputDir), 'downloads-'));
    page = await openPage();
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await fill(page, kCases[0]);
  });

  after(() => page.close());

  async function downloaded(button, name) {
    const file = path.join(folder, name);
    await page.click(button);
    for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
    assert.ok(fs.existsSync(file), name + ' was not downloaded');
    return fs.readFileSync(file);
  }

  test('the plans as the CSV of lqas plans', async () => {
    const csv = await downloaded('#plans-csv', 'plans.csv');
    assert.equal(csv.toString('utf8'), cli([...planArgs(kCases[0]), '--format=csv']).out);
  });

  test('the n = 19 decision rules as the CSV of lqas rules', async () => {
    const csv = await downloaded('#rules-csv', 'rules-n19.csv');
    assert.equal(csv.toString('utf8'), cli(['rules', '--n=19', '--format=csv']).out);
  });

  test('the curve as SVG and PNG', async () => {
    const { n, d } = await drawnCurve(page);
    const svg = (await downloaded('#curve-svg', 'oc-n' + n + '-d' + d + '.svg')).toString('utf8');
    assert.match(svg, /^<svg[^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assert.match(svg, /<polyline/);
    const png = await downloaded('#curve-png', 'oc-n' + n + '-d' + d + '.png');
    assert.deepEqual([...png.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  });
});

describe('offline', () => {
  test('a reload without a network is served by the service worker', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage({ context });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.setOfflineMode(true);
    const response = await page.reload({ waitUntil: 'load' });
    assert.ok(response.fromServiceWorker());
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    assert.ok((await rows(page)).length > 0);
    await context.close();
  });
});

describe('layout', () => {
  test('fits a 360-pixel phone without sideways scrolling, and the screenshots are taken', async () => {
    const phone = await openPage({ width: 360, height: 780 });
    await fill(phone, kCases[0]);
    const overflow = await phone.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok(overflow <= 0, 'the page is ' + overflow + ' px too wide');
    await phone.screenshot({ path: path.join(outputDir, 'web-phone.png'), fullPage: true });
    await phone.close();
    const desktop = await openPage({ width: 1200, height: 900 });
    await fill(desktop, kCases[0]);
    await desktop.screenshot({ path: path.join(outputDir, 'web-desktop.png'), fullPage: true });
    await desktop.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await desktop.screenshot({ path: path.join(outputDir, 'web-desktop-dark.png'), fullPage: true });
    await desktop.close();
  });

  test('labels every input for screen readers', async () => {
    const page = await openPage();
    const unlabelled = await page.$$eval('input', (inputs) =>
      inputs.filter((input) => !input.labels || input.labels.length === 0).map((input) => input.id));
    assert.deepEqual(unlabelled, []);
    await page.close();
  });
});

describe('speed and size (shown, not asserted)', () => {
  test('load, keystroke and transfer are measured', async () => {
    // A browser of its own, as a user with one page open has.
    const own = await puppeteer.launch(kLaunch);
    const page = await own.newPage();
    // The page's own requests only, not the service worker's copies.
    await page.setBypassServiceWorker(true);
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    let bytes = 0;
    // The module unpacks its .wasm from a data: URL, which is no transfer.
    const fromNetwork = new Set();
    session.on('Network.requestWillBeSent', (event) => {
      if (!event.request.url.startsWith('data:')) fromNetwork.add(event.requestId);
    });
    session.on('Network.loadingFinished', (event) => {
      if (fromNetwork.has(event.requestId)) bytes += event.encodedDataLength;
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    const readyMs = await page.evaluate(() => window.lqasPage.readyAt);

    await fill(page, kCases[1]);
    // Up and down in the lower error level: every key changes the value and
    // the table stays at the largest case. Timed in the page, to the next
    // frame after the table is replaced.
    const keystrokes = await page.evaluate(async () => {
      const field = document.getElementById('lower-error');
      const times = [];
      for (let i = 0; i < 21; ++i) {
        const start = performance.now();
        field.value = i % 2 === 0 ? '19' : '20';
        field.dispatchEvent(new Event('input', { bubbles: true }));
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        times.push(performance.now() - start);
      }
      return times.sort((a, b) => a - b);
    });
    const median = keystrokes[Math.floor(keystrokes.length / 2)];
    const plans = await page.evaluate(() => window.lqasPage.plans.length);
    await own.close();
    const report = [
      'page load to interactive: ' + readyMs.toFixed(0) + ' ms',
      'keystroke to updated table, 0/99/20/20 (' + plans + ' plans), median of 21: ' + median.toFixed(1) + ' ms',
      'transferred on first load: ' + bytes + ' bytes',
    ].join('\n');
    fs.writeFileSync(path.join(outputDir, 'benchmark.txt'), report + '\n');
    console.log(report);
  });
});
