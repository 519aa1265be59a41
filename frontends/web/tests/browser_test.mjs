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

// Each page in a context of its own unless one is given, so that no test
// finds the inputs another left in the browser's storage.
async function openPage({ width = 1280, height = 900, language, context, address = '' } = {}) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  await page.setViewport({ width, height });
  // The browser's language, as --lang would give it: the page takes the
  // first of navigator.languages it has a catalogue for.
  if (language)
    await page.evaluateOnNewDocument((lang) => {
      Object.defineProperty(navigator, 'language', { get: () => lang });
      Object.defineProperty(navigator, 'languages', { get: () => [lang] });
    }, language);
  await page.goto(url + address, { waitUntil: 'load' });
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

// A page whose downloads land in a folder of their own.
async function openDownloadingPage(options = {}) {
  const folder = fs.mkdtempSync(path.join(path.resolve(outputDir), 'downloads-'));
  const context = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: folder } });
  return { page: await openPage({ ...options, context }), folder };
}

// The file a click on button saves as name.
async function downloadedFile(page, folder, button, name) {
  const file = path.join(folder, name);
  await page.click(button);
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 50));
  assert.ok(fs.existsSync(file), name + ' was not downloaded; the folder holds ' + fs.readdirSync(folder).join(', '));
  return fs.readFileSync(file);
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
      { language: 'es-ES', text: '1.000,5' }, { language: 'es-ES', text: '1,000' },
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
    const page = await openPage({ language: 'es-ES' });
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

  test('reads a decimal comma where the page\'s language writes one, and echoes it', async () => {
    const page = await openPage({ language: 'es-ES' });
    await fill(page, { ...kCases[0], lower: '6,3' });
    assert.deepEqual(await rows(page), expectedRows(kCases[0]));
    await clickRow(page, '#plans tbody tr:nth-child(2)');
    await drawnCurve(page);
    assert.match(await page.$eval('#curve svg', (svg) => svg.textContent), /inferior 6,3 %/);
    await page.close();
  });
});

const selectedRowInView = (page) =>
  page.evaluate(() => {
    const box = document.getElementById('table-box');
    const row = box.querySelector('tr[aria-selected="true"]');
    if (!row) return false;
    const [outer, inner] = [box.getBoundingClientRect(), row.getBoundingClientRect()];
    return inner.top >= outer.top && inner.bottom <= outer.bottom + 1;
  });

const selectedPlan = (page) =>
  page.evaluate(() => window.lqasPage.plans[window.lqasPage.selected].slice(0, 2).map(String));

describe('the plan page while typing', () => {
  test('marks the plans and the curve out of date while a field is refused, and gives no file of them', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    await retype(page, '#upper', '99.5');
    const shown = await page.evaluate(() => ({
      stale: !document.getElementById('plans-stale').hidden,
      csv: document.getElementById('plans-csv').disabled,
      svg: document.getElementById('curve-svg').disabled,
      png: document.getElementById('curve-png').disabled,
      curve: document.getElementById('curve-section').classList.contains('stale'),
    }));
    assert.deepEqual(shown, { stale: true, csv: true, svg: true, png: true, curve: true });
    await retype(page, '#upper', '30');
    await drawnCurve(page);
    assert.equal(await page.$eval('#plans-stale', (e) => e.hidden), true);
    assert.equal(await page.$eval('#plans-csv', (e) => e.disabled), false);
    assert.equal(await page.$eval('#curve-svg', (e) => e.disabled), false);
    await page.close();
  });

  test('says no plans were found in an area smaller than every sample, and offers no empty files', async () => {
    const page = await openPage();
    await fill(page, kCases[3]);
    assert.equal(await page.$eval('#no-plans', (e) => (e.hidden ? '' : e.textContent)), 'No plans found!');
    assert.equal(await page.$eval('#curve-caption', (e) => e.textContent), 'No plans found!');
    for (const button of ['#plans-csv', '#curve-svg', '#curve-png'])
      assert.equal(await page.$eval(button, (e) => e.disabled), true, button);
    await page.close();
  });

  test('keeps the chosen plan in view, through an error level typed on the way that leaves it out', async () => {
    const page = await openPage();
    await fill(page, kCases[1]);
    assert.ok(await selectedRowInView(page), 'the selected row is out of view');
    // A plan far down whose upper risk is above 2 %, so that the upper
    // error level 2, typed on the way to 20, leaves it out.
    const all = expectedRows(kCases[1]);
    const index = all.findIndex((row, i) => i > 200 && +row[3] > 2);
    await page.evaluate((i) => {
      const box = document.getElementById('table-box');
      box.scrollTop = i * box.querySelector('tr[data-row]').getBoundingClientRect().height;
      box.dispatchEvent(new Event('scroll'));
    }, index);
    await clickRow(page, '#plans tr[data-row="' + index + '"]');
    await retype(page, '#upper-error', '2');
    assert.deepEqual(await selectedPlan(page), all.find((row) => +row[3] <= 2).slice(0, 2));
    await page.type('#upper-error', '0');
    assert.deepEqual(await selectedPlan(page), all[index].slice(0, 2));
    assert.ok(await selectedRowInView(page), 'the chosen row is out of view');
    const curve = await drawnCurve(page);
    assert.deepEqual([String(curve.n), String(curve.d)], all[index].slice(0, 2));
    await page.close();
  });

  test('names the table and the selection for screen readers and marks it without colour', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    await clickRow(page, '#plans tbody tr:nth-child(3)');
    const found = await page.evaluate(() => {
      const table = document.getElementById('plans');
      const selected = table.querySelector('tr[aria-selected="true"]');
      return {
        role: table.getAttribute('role'),
        name: document.getElementById(table.getAttribute('aria-labelledby')).textContent.trim(),
        live: document.getElementById('curve-caption').getAttribute('aria-live'),
        selected: selected.dataset.row,
        mark: getComputedStyle(selected.cells[0], '::before').content,
      };
    });
    assert.deepEqual(found, { role: 'grid', name: 'Plans (' + expectedRows(kCases[0]).length + ')', live: 'polite',
                              selected: '2', mark: '"▶ "' });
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
    ({ page, folder } = await openDownloadingPage());
    await fill(page, kCases[0]);
  });

  after(() => page.close());

  const downloaded = (button, name) => downloadedFile(page, folder, button, name);

  test('the plans as the CSV of lqas plans', async () => {
    const csv = await downloaded('#plans-csv', 'plans-6.3-30-e10-3.csv');
    assert.equal(csv.toString('utf8'), cli([...planArgs(kCases[0]), '--format=csv']).out);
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

// The Decision rules page's fields by the keys of its cases.
const kRuleFields = {
  firstN: 'first-sample-size', lastN: 'last-sample-size', from: 'first-target', to: 'last-target',
  step: 'target-step', gap: 'gap', upperError: 'upper-error-level', lowerError: 'lower-error-level',
  population: 'population',
};

function ruleArgs(c) {
  const args = ['rules', '--n=' + c.firstN + '-' + c.lastN, '--targets=' + c.from + ':' + c.to + ':' + c.step,
                '--gap=' + c.gap, '--upper-error=' + c.upperError, '--lower-error=' + c.lowerError, '--rule=' + c.rule];
  if (c.population) args.push('--population=' + c.population);
  return args;
}

// The rules page makes its grid a frame after the keys that change it.
const rulesSettled = (page) => page.waitForFunction(() => !window.lqasPage.rules.pending);

async function fillRules(page, c) {
  for (const [key, name] of Object.entries(kRuleFields)) await retype(page, '#rules-' + name, c[key] || '');
  await page.click('#rules-' + c.rule);
  await rulesSettled(page);
}

// `lqas rules --format=csv` as the grid shows it: the targets and lower
// standards over the columns, a row per n of "d (r)" cells, "*" where the
// risks are not both within and "-" for no rule, and each cell's risks.
function expectedGrid(c) {
  const { code, out, err } = cli([...ruleArgs(c), '--format=csv']);
  assert.equal(code, 0, err);
  const targets = [], lowers = [], rows = new Map(), risks = [];
  for (const line of out.trim().split('\n').slice(1)) {
    const [n, target, lower, d, r, upper, lowerRisk, within] = line.split(',');
    if (!rows.has(n)) rows.set(n, ['n = ' + n]);
    if (rows.size === 1) {
      targets.push(target);
      lowers.push(lower);
    }
    rows.get(n).push(d === '' ? '-' : d + ' (' + r + ')' + (within === '1' ? '' : '*'));
    risks.push(d === '' ? null : [upper, lowerRisk]);
  }
  return { targets, lowers, rows: [...rows.values()], risks };
}

const shownGrid = (page) =>
  page.evaluate(() => {
    const table = document.getElementById('rules');
    const [targets, lowers] = [...table.tHead.rows].map((row) => [...row.cells].slice(1).map((c) => c.textContent));
    const rows = [...table.tBodies[0].rows].map((row) => [...row.cells].map((c) => c.textContent));
    // The risks each cell gives in its title, or null for a cell without a rule.
    const risks = [...table.tBodies[0].querySelectorAll('td')].map((td) => {
      const found = /upper risk (\d+) %, lower risk (\d+) %/.exec(td.title);
      return found ? [found[1], found[2]] : /no rule/.test(td.title) ? null : 'no risks in "' + td.title + '"';
    });
    return { targets, lowers, rows, risks };
  });

const kRuleDefaults = {
  firstN: '12', lastN: '30', from: '10', to: '95', step: '5', gap: '30', upperError: '10', lowerError: '10',
  rule: 'balanced',
};
const kRuleCases = [
  { name: 'the defaults', ...kRuleDefaults, file: 'rules-n12-30-t10-95-5.csv' },
  { name: 'the table convention over every n', ...kRuleDefaults, firstN: '1', lastN: '99', rule: 'table',
    file: 'rules-n1-99-t10-95-5-table.csv' },
  { name: 'an area of 500, decimal targets and other levels', ...kRuleDefaults, firstN: '10', lastN: '40',
    from: '12.5', to: '87.5', step: '2.5', gap: '25', upperError: '5', lowerError: '10', population: '500',
    file: 'rules-n10-40-t12.5-87.5-2.5-gap25-e5-10-N500.csv' },
  { name: 'the table convention in an area of 60', ...kRuleDefaults, firstN: '19', lastN: '19', population: '60',
    rule: 'table', file: 'rules-n19-19-t10-95-5-N60-table.csv' },
];

async function openRules(options = {}) {
  const page = await openPage({ ...options, address: '#rules' });
  await page.waitForFunction(() => window.lqasPage.rules.grid !== null);
  return page;
}

// The curve drawn for the selected cell, once the page has drawn it.
async function drawnCellCurve(page) {
  await page.waitForFunction(() => {
    const { curve, rules } = window.lqasPage;
    const { grid, selected } = rules;
    return curve && selected && curve.n === grid.sizes[0] + selected.row && curve.upper === grid.targets[selected.column];
  });
  return page.evaluate(() => window.lqasPage.curve);
}

describe('the decision rules page', () => {
  for (const c of kRuleCases) {
    test('shows the grid of lqas rules and downloads its CSV for ' + c.name, async () => {
      const { page, folder } = await openDownloadingPage({ address: '#rules' });
      await fillRules(page, c);
      assert.deepEqual(await shownGrid(page), expectedGrid(c));
      const csv = await downloadedFile(page, folder, '#rules-csv', c.file);
      assert.equal(csv.toString('utf8'), cli([...ruleArgs(c), '--format=csv']).out);
      await page.close();
    });
  }

  test('draws the curve of a selected cell against its own standards, as lqas oc does', async () => {
    const c = kRuleCases[2];
    const page = await openRules();
    await fillRules(page, c);
    await page.click('#rules td[data-row="9"][data-column="12"]');
    const curve = await drawnCellCurve(page);
    const { targets, lowers, rows } = expectedGrid(c);
    assert.deepEqual([String(curve.n), curve.upper, curve.lower], ['19', targets[12], lowers[12]]);
    assert.equal(rows[9][13].replace(/ .*/, ''), String(curve.d));
    const { out } = cli(['oc', '--n=19', '--d=' + curve.d, '--population=500', '--step=0.2', '--format=csv']);
    const expected = out.trim().split('\n').slice(1).map((line) => {
      const [level, p] = line.split(',');
      return [Math.round(+level * 100), Math.round(+p * 1e6)];
    });
    assert.deepEqual(curve.points, expected);
    assert.match(await page.$eval('#curve-caption', (e) => e.textContent),
                 new RegExp('at ' + targets[12] + ' %, lower risk \\d+ % at ' + lowers[12] + ' %'));
    await page.close();
  });

  const kRefusals = [
    { name: 'a step below a hundredth', field: 'target-step', text: '0.001',
      message: 'The target step must be a number of at least 0.01 %, with at most two decimals.' },
    { name: 'a reversed range of sample sizes', field: 'first-sample-size', text: '31', at: 'last-sample-size',
      message: 'The largest sample size may not be below the smallest.' },
    { name: 'reversed targets', field: 'last-target', text: '5',
      message: 'The last target may not be below the first.' },
    { name: 'a population below the largest sample', field: 'population', text: '29',
      message: 'The population size must be a whole number from 30 to 10,000,000.' },
  ];
  for (const r of kRefusals) {
    test('refuses ' + r.name + ' with the core\'s message and marks the grid out of date', async () => {
      const page = await openRules();
      // The grid of the last accepted text on the way, which may be shorter.
      await retype(page, '#rules-' + r.field, r.text.slice(0, -1));
      await rulesSettled(page);
      const before = await shownGrid(page);
      await page.type('#rules-' + r.field, r.text.slice(-1));
      await rulesSettled(page);
      const at = '#rules-' + (r.at || r.field);
      assert.equal(await page.$eval(at, (e) => e.getAttribute('aria-invalid')), 'true');
      assert.equal(await page.$eval(at + '-message', (e) => e.textContent), r.message);
      assert.equal(await page.$eval('#rules-stale', (e) => e.hidden), false);
      assert.equal(await page.$eval('#rules-csv', (e) => e.disabled), true);
      assert.deepEqual(await shownGrid(page), before);
      await retype(page, '#rules-' + r.field, kRuleDefaults[Object.keys(kRuleFields).find((k) => kRuleFields[k] === r.field)] || '');
      await rulesSettled(page);
      assert.equal(await page.$eval(at, (e) => e.getAttribute('aria-invalid')), null);
      assert.equal(await page.$eval('#rules-stale', (e) => e.hidden), true);
      assert.equal(await page.$eval('#rules-csv', (e) => e.disabled), false);
      await page.close();
    });
  }
});

// The Operating characteristic page: up to three plans and the shared fields.
function ocArgs(c, plan, format) {
  const args = ['oc', '--n=' + plan.n, '--d=' + plan.d, '--lower=' + c.lower, '--upper=' + c.upper,
                '--step=' + (c.step || '1'), '--format=' + format];
  if (plan.population) args.push('--population=' + plan.population);
  return args;
}

async function fillOc(page, c) {
  for (const k of [1, 2, 3]) {
    const plan = c.plans[k - 1] || {};
    await retype(page, '#oc-sample-size-' + k, plan.n || '');
    await retype(page, '#oc-decision-rule-' + k, plan.d || '');
    await retype(page, '#oc-population-' + k, plan.population || '');
  }
  await retype(page, '#oc-lower-standard', c.lower);
  await retype(page, '#oc-upper-standard', c.upper);
  await retype(page, '#oc-upper-error-level', c.upperError || '10');
  await retype(page, '#oc-lower-error-level', c.lowerError || '10');
  await retype(page, '#oc-step', c.step || '1');
}

// `lqas oc`'s table of each plan as the page shows it: the heading lines,
// then one column of P(above) per plan beside the levels.
function expectedOc(c) {
  const tables = c.plans.map((plan) => {
    const { code, out, err } = cli(ocArgs(c, plan, 'table'));
    assert.equal(code, 0, err);
    const [head, body] = out.split('\n\n');
    return { heading: head.split('\n'), rows: body.trim().split('\n').slice(1).map((l) => l.trim().split(/\s+/)) };
  });
  const rows = tables[0].rows.map((row, i) => [row[0], ...tables.map((t) => t.rows[i][1])]);
  return { headings: tables.map((t) => t.heading), rows };
}

const shownOc = (page) =>
  page.evaluate(() => ({
    headings: [...document.querySelectorAll('#oc-headings .oc-heading')]
      .map((div) => [...div.querySelectorAll('p')].map((p) => p.textContent)),
    rows: [...document.getElementById('oc-table').tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
  }));

const ocDrawn = (page, count) =>
  page.waitForFunction((n) => {
    const oc = window.lqasPage.oc;
    return oc.plot && !oc.stale && document.querySelectorAll('#oc-plot polyline').length === n;
  }, {}, count);

const kOcCases = [
  { name: 'one plan', lower: '50', upper: '80', plans: [{ n: '19', d: '12' }], files: ['oc-n19-d12.csv'] },
  { name: 'three curves, one in a population, by 0.5 %', lower: '40', upper: '75', upperError: '5', lowerError: '10',
    step: '0.5', plans: [{ n: '19', d: '10' }, { n: '30', d: '16', population: '200' }, { n: '12', d: '6' }],
    files: ['oc-n19-d10-s0.5.csv', 'oc-n30-d16-N200-s0.5.csv', 'oc-n12-d6-s0.5.csv'] },
  { name: 'decimal standards', lower: '6.3', upper: '30', plans: [{ n: '25', d: '3' }, { n: '50', d: '6' }],
    files: ['oc-n25-d3.csv', 'oc-n50-d6.csv'] },
];

describe('the operating characteristic page', () => {
  for (const c of kOcCases) {
    test('shows the tables of lqas oc and downloads their CSV for ' + c.name, async () => {
      const { page, folder } = await openDownloadingPage({ address: '#oc' });
      await fillOc(page, c);
      await ocDrawn(page, c.plans.length);
      assert.deepEqual(await shownOc(page), expectedOc(c));
      for (let i = 0; i < c.plans.length; ++i) {
        const csv = await downloadedFile(page, folder, '#oc-downloads button:nth-child(' + (i + 1) + ')', c.files[i]);
        assert.equal(csv.toString('utf8'), cli(ocArgs(c, c.plans[i], 'csv')).out, c.files[i]);
      }
      await page.close();
    });
  }

  test('downloads the curves as SVG and PNG, named after the plans', async () => {
    const c = kOcCases[1];
    const { page, folder } = await openDownloadingPage({ address: '#oc' });
    await fillOc(page, c);
    await ocDrawn(page, 3);
    const svg = (await downloadedFile(page, folder, '#oc-svg', 'oc-n19-d10-n30-d16-N200-n12-d6.svg')).toString();
    assert.equal((svg.match(/<polyline/g) || []).length, 3);
    const png = await downloadedFile(page, folder, '#oc-png', 'oc-n19-d10-n30-d16-N200-n12-d6.png');
    assert.deepEqual([...png.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
    await page.close();
  });

  test('places the mark labels and the legend where they hide each other nothing, on a phone too', async () => {
    for (const width of [360, 1200]) {
      const page = await openPage({ width, height: 800, address: '#oc' });
      await fillOc(page, kOcCases[1]);
      await ocDrawn(page, 3);
      const { area, labels, legend } = await page.evaluate(() => window.lqasPage.oc.plot);
      assert.equal(labels.length, 2, 'width ' + width);
      assert.ok(legend, 'width ' + width);
      const boxes = [...labels, legend];
      const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
      for (let i = 0; i < boxes.length; ++i) {
        const [x, y, w, h] = boxes[i];
        assert.ok(x >= area[0] && y >= area[1] && x + w <= area[0] + area[2] + 0.1 && y + h <= area[1] + area[3] + 0.1,
                  'width ' + width + ': box ' + i + ' leaves the plot');
        for (let j = i + 1; j < boxes.length; ++j)
          assert.ok(!overlap(boxes[i], boxes[j]), 'width ' + width + ': boxes ' + i + ' and ' + j + ' overlap');
      }
      // The texts drawn fit the boxes the core was given.
      const wider = await page.evaluate(() => {
        const { labels } = window.lqasPage.oc.plot;
        return [...document.querySelectorAll('#oc-plot .plot-label')]
          .map((text, i) => text.getBBox().width - labels[i][2]).filter((excess) => excess > 1);
      });
      assert.deepEqual(wider, [], 'width ' + width);
      await page.close();
    }
  });

  test('refuses a plan\'s field with the core\'s message at that plan and marks the rest out of date', async () => {
    const page = await openPage({ address: '#oc' });
    await fillOc(page, kOcCases[2]);
    await ocDrawn(page, 2);
    const mended = await shownOc(page);
    // The tables of the last accepted text on the way, d = 5.
    await retype(page, '#oc-decision-rule-2', '5');
    await ocDrawn(page, 2);
    const before = await shownOc(page);
    await page.type('#oc-decision-rule-2', '1');
    assert.equal(await page.$eval('#oc-decision-rule-2', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#oc-decision-rule-2-message', (e) => e.textContent),
                 'The decision rule d may not exceed the sample size n.');
    assert.equal(await page.$eval('#oc-stale', (e) => e.hidden), false);
    assert.equal(await page.$eval('#oc-svg', (e) => e.disabled), true);
    assert.deepEqual(await shownOc(page), before);
    await retype(page, '#oc-lower-standard', 'abc');
    const { code, err } = cli(ocArgs({ ...kOcCases[2], lower: 'abc' }, kOcCases[2].plans[0], 'table'));
    assert.equal(code, 1);
    assert.equal(await page.$eval('#oc-lower-standard-message', (e) => e.textContent), err.trim());
    await retype(page, '#oc-lower-standard', '6.3');
    await retype(page, '#oc-decision-rule-2', '6');
    await ocDrawn(page, 2);
    assert.equal(await page.$eval('#oc-decision-rule-2', (e) => e.getAttribute('aria-invalid')), null);
    assert.deepEqual(await shownOc(page), mended);
    await page.close();
  });
});

// The Survey results page: tables of areas written where the test runs,
// classified by the page and by lqas classify.
const kSurveyFiles = {
  'survey.csv': 'area,n,positives,population\nNorth,19,14,\n"South, hills",19,3,500\nEast,12,6,\nWest,1,1,\n' +
    'Centre,30,21,2000\n',
  'counts.tsv': 'Area\tpositives\tn\nOne\t7\t12\nTwo\t2\t12\n',
  'faulty.csv': 'area,n,positives\nA,19,4\nB,abc,3\n',
  'too-many.csv': 'area,n,positives\nA,19,24\n',
};
const surveyFolder = path.resolve(outputDir, 'survey-files');
fs.mkdirSync(surveyFolder, { recursive: true });
for (const [name, text] of Object.entries(kSurveyFiles)) fs.writeFileSync(path.join(surveyFolder, name), text);

function classifyArgs(c, extra = []) {
  const args = ['classify', c.file, '--lower=' + c.lower, '--upper=' + c.upper, '--upper-error=' + (c.upperError || '10'),
                '--lower-error=' + (c.lowerError || '10'), '--rule=' + (c.rule || 'balanced'),
                '--classes=' + (c.classes || '2'), ...extra];
  if (c.population) args.push('--population=' + c.population);
  return args;
}

function classifyCli(args) {
  try {
    return { code: 0, out: execFileSync(lqas, args, { encoding: 'utf8', cwd: surveyFolder }), err: '' };
  } catch (error) {
    return { code: error.status, out: error.stdout, err: error.stderr };
  }
}

// RFC 4180 lines as fields, for the CSV of lqas classify.
function csvRows(text) {
  const rows = [];
  for (const line of text.trim().split('\n').slice(1)) {
    const fields = [];
    for (let at = 0; at <= line.length;) {
      if (line[at] === '"') {
        let end = at + 1, field = '';
        for (;;) {
          const close = line.indexOf('"', end);
          field += line.slice(end, close);
          if (line[close + 1] === '"') { field += '"'; end = close + 2; } else { at = close + 2; break; }
        }
        fields.push(field);
      } else {
        const comma = line.indexOf(',', at);
        const end = comma < 0 ? line.length : comma;
        fields.push(line.slice(at, end));
        at = end + 1;
      }
    }
    rows.push(fields.map((field) => (field === '' ? '-' : field)));
  }
  return rows;
}

async function fillSurvey(page, c) {
  await retype(page, '#survey-lower-standard', c.lower);
  await retype(page, '#survey-upper-standard', c.upper);
  await retype(page, '#survey-upper-error-level', c.upperError || '10');
  await retype(page, '#survey-lower-error-level', c.lowerError || '10');
  await retype(page, '#survey-population', c.population || '');
  await page.click('#survey-' + (c.rule || 'balanced'));
  await page.click('#survey-classes-' + (c.classes || '2'));
  const input = await page.$('#survey-file');
  await input.uploadFile(path.join(surveyFolder, c.file));
  await page.waitForFunction((name) => {
    const s = window.lqasPage.survey;
    return s.file && s.file.name === name && (s.result || s.tableError);
  }, {}, c.file);
}

const shownSurvey = (page) =>
  page.evaluate(() => ({
    rows: [...document.getElementById('survey-areas').tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
    overall: [...document.querySelectorAll('#survey-overall p')].map((p) => p.textContent),
  }));

const kSurveyCases = [
  { name: 'two classes', file: 'survey.csv', lower: '50', upper: '80', names: ['survey-classified-50-80.csv',
                                                                              'survey-overall-50-80.csv'] },
  { name: 'three classes', file: 'survey.csv', lower: '40', upper: '75', classes: '3',
    names: ['survey-classified-40-75-3.csv', 'survey-overall-40-75-3.csv'] },
  { name: 'the table convention, other levels and a population, from a tab-separated file', file: 'counts.tsv',
    lower: '20', upper: '50', upperError: '5', lowerError: '15', population: '800', rule: 'table',
    names: ['counts-classified-20-50-e5-15-N800-table.csv', 'counts-overall-20-50-e5-15-N800-table.csv'] },
];

describe('the survey results page', () => {
  for (const c of kSurveyCases) {
    test('classifies a file as lqas classify does and downloads its CSV, for ' + c.name, async () => {
      const { page, folder } = await openDownloadingPage({ address: '#survey' });
      await fillSurvey(page, c);
      const csv = classifyCli(classifyArgs(c, ['--format=csv']));
      assert.equal(csv.code, 0, csv.err);
      const overall = classifyCli(classifyArgs(c, ['--overall']));
      assert.deepEqual(await shownSurvey(page), { rows: csvRows(csv.out), overall: overall.out.trim().split('\n') });
      assert.equal((await downloadedFile(page, folder, '#survey-csv', c.names[0])).toString('utf8'), csv.out);
      assert.equal((await downloadedFile(page, folder, '#survey-overall-csv', c.names[1])).toString('utf8'),
                   classifyCli(classifyArgs(c, ['--overall', '--format=csv'])).out);
      await page.close();
    });
  }

  for (const file of ['faulty.csv', 'too-many.csv']) {
    test('names the fault of ' + file + ' by line and column as lqas classify does, and shows no result',
         async () => {
           const page = await openPage({ address: '#survey' });
           const c = { file, lower: '50', upper: '80' };
           await fillSurvey(page, c);
           const { code, err } = classifyCli(classifyArgs(c));
           assert.equal(code, 1);
           assert.equal(await page.$eval('#survey-file-message', (e) => e.textContent), err.trim().replace(/^lqas: /, ''));
           assert.deepEqual(await shownSurvey(page), { rows: [], overall: [] });
           assert.equal(await page.$eval('#survey-csv', (e) => e.disabled), true);
           // A good file after it gives its result and clears the message.
           await fillSurvey(page, { ...c, file: 'survey.csv' });
           assert.equal(await page.$eval('#survey-file-message', (e) => e.textContent), '');
           assert.equal((await shownSurvey(page)).rows.length, 5);
           await page.close();
         });
  }

  test('reads the file in the browser: nothing is sent while it is opened and classified', async () => {
    const page = await openPage({ address: '#survey' });
    const requests = [];
    page.on('request', (request) => requests.push({ method: request.method(), address: request.url() }));
    await fillSurvey(page, kSurveyCases[0]);
    // Only the page's own files may be fetched (the browser asks for its
    // icon), and nothing is sent.
    const sent = requests.filter(({ method, address }) => {
      if (address.startsWith('data:') || address.startsWith('blob:')) return false;
      const file = new URL(address).pathname;
      return method !== 'GET' || !address.startsWith(url) || !fs.existsSync(path.join(site, file));
    });
    assert.deepEqual(sent, []);
    assert.match(await page.$eval('#survey-privacy', (e) => e.textContent), /nothing leaves the device/);
    await page.close();
  });

  test('marks a refused standard with the core\'s message and the results out of date', async () => {
    const page = await openPage({ address: '#survey' });
    await fillSurvey(page, kSurveyCases[0]);
    // The results of the last accepted text on the way, 99.
    await retype(page, '#survey-upper-standard', '99.');
    const before = await shownSurvey(page);
    await page.type('#survey-upper-standard', '5');
    const { err } = classifyCli(classifyArgs({ ...kSurveyCases[0], upper: '99.5' }));
    assert.equal(await page.$eval('#survey-upper-standard-message', (e) => e.textContent), err.trim());
    assert.equal(await page.$eval('#survey-stale', (e) => e.hidden), false);
    assert.equal(await page.$eval('#survey-csv', (e) => e.disabled), true);
    assert.deepEqual(await shownSurvey(page), before);
    await page.close();
  });

  const kTypedAreas = [
    { name: 'an area above', n: '19', positives: '14', classes: '2' },
    { name: 'an area of three classes', n: '19', positives: '12', classes: '3' },
    { name: 'an area without a rule in the table convention', n: '5', positives: '1', classes: '2', rule: 'table' },
  ];
  for (const a of kTypedAreas) {
    test('gives the rule and the class of one area typed by hand: ' + a.name, async () => {
      const page = await openPage({ address: '#survey' });
      await page.click('#survey-classes-' + a.classes);
      if (a.rule) await page.click('#survey-' + a.rule);
      await retype(page, '#survey-area-sample-size', a.n);
      await retype(page, '#survey-area-positives', a.positives);
      const file = 'typed-' + a.n + '-' + a.positives + '.csv';
      fs.writeFileSync(path.join(surveyFolder, file), 'area,n,positives\n,' + a.n + ',' + a.positives + '\n');
      const c = { file, lower: '50', upper: '80', classes: a.classes, rule: a.rule };
      const [expected] = csvRows(classifyCli(classifyArgs(c, ['--format=csv'])).out);
      const shown = await page.evaluate(() => window.lqasPage.survey.area.map((v) => (v === null ? '-' : String(v))));
      assert.deepEqual(shown.slice(1, 9), expected.slice(1, 9));
      assert.match(await page.$eval('#survey-area-result', (e) => e.textContent), new RegExp(': ' + expected[8] + '\\.$'));
      await page.close();
    });
  }

  test('marks positives above n typed by hand at the positives, with the core\'s message', async () => {
    const page = await openPage({ address: '#survey' });
    await retype(page, '#survey-area-sample-size', '19');
    await retype(page, '#survey-area-positives', '24');
    assert.equal(await page.$eval('#survey-area-positives', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#survey-area-positives-message', (e) => e.textContent),
                 'positives may not exceed n');
    await page.close();
  });
});

// The Survey records page, on the example files of docs/, against lqas
// tabulate run on the same files.
const docsFolder = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../../docs');
const recordsFolder = path.resolve(outputDir, 'records-files');
fs.mkdirSync(recordsFolder, { recursive: true });
for (const name of ['example-records.csv', 'example-indicators.csv', 'example-areas.csv'])
  fs.copyFileSync(path.join(docsFolder, name), path.join(recordsFolder, name));

function tabulateCli(indicators, extra = []) {
  const args = ['tabulate', 'example-records.csv', '--indicators=' + indicators, '--area=Supervision area',
                '--areas=example-areas.csv', ...extra];
  try {
    return { code: 0, out: execFileSync(lqas, args, { encoding: 'utf8', cwd: recordsFolder, stdio: 'pipe' }), err: '' };
  } catch (error) {
    return { code: error.status, out: error.stdout, err: error.stderr };
  }
}

// The table form's area rows as cells (its columns stand two spaces or
// more apart) and its lines per indicator.
function tabulationTable(text) {
  const [, table, summaries] = text.trimEnd().split('\n\n');
  return { rows: table.split('\n').slice(1).map((line) => line.split(/ {2,}/)), summaries: summaries.split('\n') };
}

const recordsSettled = (page) => page.waitForFunction(() => {
  const s = window.lqasPage.records;
  return s && (s.result || s.fault);
});

async function openRecordsFiles(page, { indicators = 'example-indicators.csv', areas = true } = {}) {
  await (await page.$('#records-file')).uploadFile(path.join(recordsFolder, 'example-records.csv'));
  await page.waitForFunction(() => window.lqasPage.records.records !== null);
  if (areas) {
    await (await page.$('#records-areas-file')).uploadFile(path.join(recordsFolder, 'example-areas.csv'));
    await page.waitForFunction(() => window.lqasPage.records.areas !== null);
  }
  if (indicators) {
    await (await page.$('#records-indicators-file')).uploadFile(path.join(recordsFolder, indicators));
    await page.waitForFunction(() => window.lqasPage.records.indicatorsFile !== null);
  }
}

const shownTabulation = (page) =>
  page.evaluate(() => ({
    rows: [...document.getElementById('records-tabulation').tBodies[0].rows].map((tr) =>
      [...tr.cells].map((c) => c.textContent)),
    summaries: [...document.querySelectorAll('#records-summaries p')].map((p) => p.textContent),
  }));

// The answer select of the selected indicator for a folded answer.
async function assignAnswer(page, folded, kind) {
  const id = await page.$$eval('#records-answers select', (selects, f) => selects.find((s) => s.dataset.folded === f).id,
                               folded);
  await page.select('#' + id, kind);
}

describe('the survey records page', () => {
  test('tabulates the example files as lqas tabulate does, and downloads both CSVs and the indicators file',
       async () => {
         const { page, folder } = await openDownloadingPage({ address: '#records' });
         await openRecordsFiles(page);
         await recordsSettled(page);
         assert.equal(await page.$eval('#records-area-column', (e) => e.value), 'Supervision area');
         const table = tabulateCli('example-indicators.csv');
         assert.equal(table.code, 0, table.err);
         assert.deepEqual(await shownTabulation(page), tabulationTable(table.out));
         const csv = tabulateCli('example-indicators.csv', ['--format=csv']).out;
         assert.equal((await downloadedFile(page, folder, '#records-csv', 'example-records-tabulation.csv'))
           .toString('utf8'), csv);
         assert.equal((await downloadedFile(page, folder, '#records-overall-csv',
                                            'example-records-tabulation-overall.csv')).toString('utf8'),
                      tabulateCli('example-indicators.csv', ['--format=csv', '--overall']).out);
         // The saved definitions are a file lqas tabulate reads to the same result.
         const saved = await downloadedFile(page, folder, '#records-save-indicators', 'indicators.csv');
         fs.writeFileSync(path.join(recordsFolder, 'saved-indicators.csv'), saved);
         assert.equal(tabulateCli('saved-indicators.csv', ['--format=csv']).out, csv);
         assert.match(await page.$eval('#records-privacy', (e) => e.textContent), /nothing leaves the device/);
         await page.close();
       });

  test('shows an answer in no list as the fault of lqas tabulate, and tabulates once it is assigned', async () => {
    const page = await openPage({ address: '#records' });
    await openRecordsFiles(page);
    await recordsSettled(page);
    // Measles without its excluded answer, then with it positive.
    const text = fs.readFileSync(path.join(recordsFolder, 'example-indicators.csv'), 'utf8');
    fs.writeFileSync(path.join(recordsFolder, 'unassigned.csv'), text.replace('yes,no,dont_know,50', 'yes,no,,50'));
    fs.writeFileSync(path.join(recordsFolder, 'assigned.csv'), text.replace('yes,no,dont_know,50', 'yes|dont_know,no,,50'));
    await assignAnswer(page, 'dont_know', '');
    await page.waitForFunction(() => window.lqasPage.records.fault !== null);
    const refused = tabulateCli('unassigned.csv');
    assert.equal(refused.code, 1);
    const fault = await page.evaluate(() => window.lqasPage.records.fault);
    assert.equal(fault.shown, refused.err.trim().replace(/^lqas: /, ''));
    assert.match(await page.$eval('#records-fault', (e) => e.textContent), /line \d+, column 3: .*dont_know/);
    assert.deepEqual(await shownTabulation(page), { rows: [], summaries: [] });
    assert.equal(await page.$eval('#records-csv', (e) => e.disabled), true);
    await assignAnswer(page, 'dont_know', 'positive');
    await recordsSettled(page);
    assert.equal(await page.$eval('#records-fault', (e) => e.textContent), '');
    assert.deepEqual(await shownTabulation(page), tabulationTable(tabulateCli('assigned.csv').out));
    await page.close();
  });

  test('tabulates indicators defined on the page, each answer given its kind, and the blank always excluded',
       async () => {
         const { page, folder } = await openDownloadingPage({ address: '#records' });
         await openRecordsFiles(page, { indicators: null, areas: false });
         await page.click('#records-add');
         await retype(page, '#records-name', 'Measles');
         await page.select('#records-column', 'child_vaccinated');
         await retype(page, '#records-lower', '50');
         await retype(page, '#records-upper', '80');
         const answers = await page.$$eval('#records-answers tbody tr', (rows) =>
           rows.map((tr) => [tr.cells[0].textContent, tr.cells[1].textContent, tr.querySelector('select').disabled]));
         assert.deepEqual(answers.find(([answer]) => answer === '(blank)').slice(2), [true]);
         await assignAnswer(page, 'yes', 'positive');
         await assignAnswer(page, 'no', 'negative');
         await assignAnswer(page, 'dont_know', 'excluded');
         await recordsSettled(page);
         const saved = await downloadedFile(page, folder, '#records-save-indicators', 'indicators.csv');
         fs.writeFileSync(path.join(recordsFolder, 'defined.csv'), saved);
         const args = ['tabulate', 'example-records.csv', '--indicators=defined.csv', '--area=Supervision area'];
         const expected = execFileSync(lqas, args, { encoding: 'utf8', cwd: recordsFolder });
         assert.deepEqual(await shownTabulation(page), tabulationTable(expected));
         assert.equal((await downloadedFile(page, folder, '#records-csv', 'example-records-tabulation.csv'))
           .toString('utf8'), execFileSync(lqas, [...args, '--format=csv'], { encoding: 'utf8', cwd: recordsFolder }));
         await page.close();
       });
});

describe('the address and the stored inputs', () => {
  const inputsOf = (page) =>
    page.evaluate((ids) => Object.fromEntries(ids.map((id) => [id, document.getElementById('rules-' + id).value])),
                  Object.values(kRuleFields));

  test('a link reopens the same page, inputs and grid in another browser', async () => {
    const c = kRuleCases[2];
    const page = await openRules();
    await fillRules(page, c);
    await page.click('#rules-table');
    await rulesSettled(page);
    const link = page.url();
    const grid = await shownGrid(page);
    const inputs = await inputsOf(page);
    const other = await openPage({ address: link.slice(url.length) });
    assert.equal(await other.$eval('#tab-rules', (e) => e.getAttribute('aria-selected')), 'true');
    assert.equal(await other.$eval('#page-plans', (e) => e.hidden), true);
    assert.deepEqual(await inputsOf(other), inputs);
    assert.equal(await other.$eval('#rules-table', (e) => e.checked), true);
    assert.deepEqual(await shownGrid(other), grid);
    await page.close();
    await other.close();
  });

  test('a reload keeps the inputs of both pages, and the address comes before them', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage({ context });
    await fill(page, kCases[0]);
    await page.click('#tab-rules');
    await fillRules(page, kRuleCases[2]);
    const inputs = await inputsOf(page);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    assert.equal(await page.$eval('#tab-rules', (e) => e.getAttribute('aria-selected')), 'true');
    assert.deepEqual(await inputsOf(page), inputs);
    await page.goto('about:blank');
    await page.goto(url + '#plans?lower=10&upper=40', { waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    assert.equal(await page.$eval('#tab-plans', (e) => e.getAttribute('aria-selected')), 'true');
    assert.deepEqual([await page.$eval('#lower', (e) => e.value), await page.$eval('#upper', (e) => e.value),
                      await page.$eval('#lower-error', (e) => e.value)], ['10', '40', kCases[0].lowerError]);
    assert.deepEqual(await rows(page), expectedRows({ ...kCases[0], lower: '10', upper: '40' }));
    assert.deepEqual(await inputsOf(page), inputs);
    await context.close();
  });

  test('the back button returns to the page before', async () => {
    const page = await openPage();
    await page.click('#tab-rules');
    await page.goBack();
    await page.waitForFunction(() => document.getElementById('tab-plans').getAttribute('aria-selected') === 'true');
    assert.equal(await page.$eval('#page-rules', (e) => e.hidden), true);
    await page.close();
  });
});

describe('the keyboard alone', () => {
  test('reaches the rules page, types its inputs and walks the grid with the curve following', async () => {
    const page = await openPage();
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'language');
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'tab-plans');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focused(), 'tab-rules');
    assert.equal(await page.$eval('#page-rules', (e) => e.hidden), false);
    await page.keyboard.press('Tab');
    assert.equal(await focused(), 'rules-first-sample-size');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type('20');
    await rulesSettled(page);
    for (let i = 0; i < 30 && (await focused()) !== 'TD'; ++i) await page.keyboard.press('Tab');
    assert.equal(await focused(), 'TD');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    const curve = await drawnCellCurve(page);
    const { rows, targets } = expectedGrid({ ...kRuleDefaults, firstN: '20' });
    assert.deepEqual([curve.n, curve.upper, String(curve.d)], [21, targets[2], rows[1][3].replace(/ .*/, '')]);
    assert.equal(await page.$eval('#rules td[aria-selected="true"]', (e) => e === document.activeElement), true);
    assert.match(await page.$eval('#rule-detail', (e) => e.textContent), /^n = 21, target 20 %/);
    await page.close();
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
    const overflow = () => phone.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    assert.ok((await overflow()) <= 0, 'the plans page is ' + (await overflow()) + ' px too wide');
    await phone.screenshot({ path: path.join(outputDir, 'web-phone.png'), fullPage: true });
    await phone.click('#tab-rules');
    await fillRules(phone, kRuleCases[1]);
    assert.ok((await overflow()) <= 0, 'the rules page is ' + (await overflow()) + ' px too wide');
    await phone.screenshot({ path: path.join(outputDir, 'web-phone-rules.png'), fullPage: true });
    await phone.click('#tab-oc');
    await fillOc(phone, kOcCases[1]);
    await ocDrawn(phone, 3);
    assert.ok((await overflow()) <= 0, 'the operating characteristic page is ' + (await overflow()) + ' px too wide');
    await phone.screenshot({ path: path.join(outputDir, 'web-phone-oc.png'), fullPage: true });
    await phone.click('#tab-survey');
    await fillSurvey(phone, kSurveyCases[0]);
    await retype(phone, '#survey-area-sample-size', '19');
    await retype(phone, '#survey-area-positives', '14');
    assert.ok((await overflow()) <= 0, 'the survey results page is ' + (await overflow()) + ' px too wide');
    await phone.screenshot({ path: path.join(outputDir, 'web-phone-survey.png'), fullPage: true });
    await phone.click('#tab-records');
    await openRecordsFiles(phone);
    await recordsSettled(phone);
    assert.ok((await overflow()) <= 0, 'the survey records page is ' + (await overflow()) + ' px too wide');
    await phone.screenshot({ path: path.join(outputDir, 'web-phone-records.png'), fullPage: true });
    await phone.close();
    const desktop = await openPage({ width: 1200, height: 900 });
    await fill(desktop, kCases[0]);
    await desktop.screenshot({ path: path.join(outputDir, 'web-desktop.png'), fullPage: true });
    await desktop.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await desktop.screenshot({ path: path.join(outputDir, 'web-desktop-dark.png'), fullPage: true });
    await desktop.close();
  });

  test('gives every control and row a touch target at least 44 pixels tall on a phone', async () => {
    for (const address of ['#plans', '#rules', '#oc', '#survey', '#records']) {
      const phone = await openPage({ width: 360, height: 780, address });
      const low = await phone.evaluate(() =>
        [...document.querySelectorAll('button, input, [role="tab"], #plans tbody tr[data-row], #rules td')]
          .filter((e) => e.offsetParent !== null && e.type !== 'radio')
          .map((e) => [e.id || e.textContent.trim(), e.getBoundingClientRect().height])
          .filter(([, height]) => height < 44));
      assert.deepEqual(low, [], address);
      await phone.close();
    }
  });

  test('labels every input for screen readers', async () => {
    const page = await openPage();
    // On every page: the fields of hidden pages are in the document too.
    const unlabelled = await page.$$eval('input, select', (inputs) =>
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

    // The largest grid: every n, 99 targets, the gap up and down by a point.
    await page.click('#tab-rules');
    await fillRules(page, { ...kRuleDefaults, firstN: '1', lastN: '99', from: '1', to: '99', step: '1' });
    const gridKeystrokes = await page.evaluate(async () => {
      const field = document.getElementById('rules-gap');
      const times = [];
      for (let i = 0; i < 11; ++i) {
        const start = performance.now();
        field.value = i % 2 === 0 ? '29' : '30';
        field.dispatchEvent(new Event('input', { bubbles: true }));
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        times.push(performance.now() - start);
      }
      return times.sort((a, b) => a - b);
    });
    const gridMedian = gridKeystrokes[Math.floor(gridKeystrokes.length / 2)];
    const cells = await page.evaluate(() => window.lqasPage.rules.grid.rows * window.lqasPage.rules.grid.columns);
    await own.close();
    const report = [
      'page load to interactive: ' + readyMs.toFixed(0) + ' ms',
      'keystroke to updated table, 0/99/20/20 (' + plans + ' plans), median of 21: ' + median.toFixed(1) + ' ms',
      'keystroke to updated rule grid, n 1-99 x targets 1-99 (' + cells + ' cells), median of 11: ' +
        gridMedian.toFixed(1) + ' ms',
      'transferred on first load: ' + bytes + ' bytes',
    ].join('\n');
    fs.writeFileSync(path.join(outputDir, 'benchmark.txt'), report + '\n');
    console.log(report);
  });
});
