// SPDX-License-Identifier: MIT
// The print view of each page. In print media at the width a sheet holds,
// every row of the result is in the document and the same as `lqas`
// gives, nothing is wider than the sheet and no control shows; the
// 0/99/20/20 plan list printed to a PDF repeats its header on every
// sheet, the rules grid prints on landscape sheets and a chart stays on
// one.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { openPage, outputDir } from './harness.mjs';
import {
  classifyArgs, classifyCli, csvRows, expectedGrid, expectedOc, expectedRows, fill, fillOc, fillRules, fillSurvey,
  kCases, kOcCases, kRuleCases, kRuleDefaults, kSurveyCases, ocDrawn, openRecordsFiles, recordsSettled, tabulateCli,
  tabulationTable,
} from './page_drivers.mjs';

// The width a sheet holds in CSS pixels (96 to the inch), less the 12 mm
// margins of style.css: A4 upright, and the narrower of A4 and Letter on
// its side for the rules grid.
const pixels = (millimetres) => Math.floor((millimetres / 25.4) * 96);
const kSheetWidth = { portrait: pixels(210 - 24), landscape: pixels(279.4 - 24) };

// Printed as the browser prints: print media, then the page's own
// beforeprint, which draws what paper needs.
async function printView(page, sheet) {
  await page.setViewport({ width: kSheetWidth[sheet], height: 1000 });
  await page.emulateMediaType('print');
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
}

// What the print shows: elements reaching past the sheet's edges, cells
// whose text is cut, the controls still shown, and the summary line.
const printedLayout = (page) =>
  page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const shown = [...document.querySelectorAll('body *')].filter((e) => e.getClientRects().length > 0);
    const name = (e) => e.tagName + (e.id ? '#' + e.id : '') + ' "' + e.textContent.slice(0, 24) + '"';
    return {
      outside: shown.filter((e) => {
        const box = e.getBoundingClientRect();
        return box.left < -0.5 || box.right > width + 0.5;
      }).map(name),
      cut: shown.filter((e) => /^T[DH]$/.test(e.tagName) && e.scrollWidth > e.clientWidth + 1).map(name),
      controls: shown.filter((e) => e.matches('button, input, select, nav')).map(name),
      summary: [...document.querySelectorAll('.page:not([hidden]) .print-summary p')].map((p) => p.textContent)
        .join('\n'),
    };
  });

// The rows of the tables a selector finds, as their cells' texts, side by
// side where one grid is printed as several tables.
const printedRows = (page, selector) =>
  page.evaluate((tables) => {
    const rows = [];
    for (const table of document.querySelectorAll(tables))
      [...table.tBodies[0].rows].forEach((tr, i) => {
        const cells = [...tr.cells].map((c) => c.textContent);
        rows[i] = rows[i] ? [...rows[i], ...cells.slice(1)] : cells;
      });
    return rows;
  }, selector);

const kWideRules = kRuleCases[2];
const kPrintCases = [
  { page: 'plans', sheet: 'portrait', table: '#plans', open: (page) => fill(page, kCases[0]),
    expected: () => expectedRows(kCases[0]),
    summary: 'Lower standard (%): 6.3; Upper standard (%): 30; Upper error level (%): 10; Lower error level (%): 3; ' +
      'Population size: infinite' },
  { page: 'rules', sheet: 'landscape', table: '.rules-printed', open: (page) => fillRules(page, kRuleDefaults),
    expected: () => expectedGrid(kRuleDefaults).rows, tables: 2, reading: '#rules-reading',
    summary: /^Sample sizes n from: 12; to: 30; .*Rule: Balanced\nRules with the smallest sum of risks \(balanced\)$/ },
  { page: 'rules', name: 'a grid of 31 targets', sheet: 'landscape', table: '.rules-printed',
    open: (page) => fillRules(page, kWideRules), expected: () => expectedGrid(kWideRules).rows, tables: 3,
    summary: /Population size: 500; Rule: Balanced/ },
  { page: 'oc', sheet: 'portrait', table: '#oc-table', open: async (page) => {
    await fillOc(page, kOcCases[1]);
    await ocDrawn(page, 3);
  }, expected: () => expectedOc(kOcCases[1]).rows,
    summary: new RegExp('^Plan 1: n 19, d 10, Population infinite; Plan 2: n 30, d 16, Population 200; ' +
                        'Plan 3: n 12, d 6, Population infinite; Lower standard \\(%\\): 40;') },
  { page: 'survey', sheet: 'portrait', table: '#survey-areas', open: (page) => fillSurvey(page, kSurveyCases[1]),
    expected: () => csvRows(classifyCli(classifyArgs(kSurveyCases[1], ['--format=csv'])).out),
    summary: /Classes: Three; Rule: Balanced\nRules with the smallest sum of risks \(balanced\)\nTable of areas: survey\.csv$/ },
  { page: 'records', sheet: 'portrait', table: '#records-tabulation', open: async (page) => {
    await openRecordsFiles(page);
    await recordsSettled(page);
  }, expected: () => tabulationTable(tabulateCli('example-indicators.csv').out).rows, reading: '#records-reading',
    summary: 'Upper error level (%): 10; Lower error level (%): 10; Rule: Balanced\n' +
      'Rules with the smallest sum of risks (balanced)\n' +
      'Records: example-records.csv; Areas: example-areas.csv; Indicators: example-indicators.csv\n' +
      'Area column: Supervision area\n' +
      'Measles: column child_vaccinated, 50–80 %, 2 classes; positive "yes"; negative "no"; excluded "dont_know"\n' +
      'Bed net: column bednet_use, 40–70 %, 3 classes; positive "yes; last night"; negative "no"; ' +
      'excluded "dont_know"' },
];

describe('the print view', () => {
  for (const c of kPrintCases) {
    test('of the ' + c.page + ' page holds every row within the sheet, without controls' +
         (c.name ? ', for ' + c.name : ''), async () => {
      const page = await openPage({ address: '#' + c.page });
      await c.open(page);
      await printView(page, c.sheet);
      assert.deepEqual(await printedRows(page, c.table), c.expected());
      if (c.tables) assert.equal(await page.$$eval(c.table, (tables) => tables.length), c.tables);
      // The sentence that says which number is the threshold is on paper too.
      if (c.reading)
        assert.match(await page.$eval(c.reading, (e) => (e.checkVisibility() ? e.textContent : '')), /at least r = d \+ 1/);
      const layout = await printedLayout(page);
      assert.deepEqual([layout.outside, layout.cut, layout.controls], [[], [], []]);
      if (typeof c.summary === 'string') assert.equal(layout.summary, c.summary);
      else assert.match(layout.summary, c.summary);
      await page.close();
    });
  }

  test('of the plans page draws every row only for the print, and the rows in view after it', async () => {
    const page = await openPage();
    await fill(page, kCases[1]);
    const drawn = () => page.$$eval('#plans tbody tr[data-row]', (rows) => rows.length);
    const before = await drawn();
    await printView(page, 'portrait');
    assert.equal(await drawn(), expectedRows(kCases[1]).length);
    // Back on the screen, as the browser is when it says afterprint.
    await page.emulateMediaType(null);
    await page.setViewport({ width: 1280, height: 900 });
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    assert.equal(await drawn(), before);
    await page.close();
  });
});

describe('the print in French', () => {
  test('punctuates as French does, leaves out what only the screen needs, and sets the grid in 9 pt with a rule ' +
       'under every cell', async () => {
    const page = await openPage({ address: '#rules', language: 'fr' });
    await fillRules(page, kRuleDefaults);
    await printView(page, 'landscape');
    const { summary } = await printedLayout(page);
    assert.match(summary, /^Tailles d'échantillon n de\u00a0: 12\u00a0; à\u00a0: 30\u00a0; /);
    assert.match(summary, /\u00a0; Règle\u00a0: Équilibrée$/m);
    const printed = await page.evaluate(() => ({
      shown: [...document.querySelectorAll('#page-rules .note')].filter((p) => p.getClientRects().length > 0)
        .map((p) => p.textContent).join(' '),
      small: [...document.querySelectorAll('.rules-printed td, .rules-printed th')]
        .filter((c) => parseFloat(getComputedStyle(c).fontSize) < 12).length,
      unruled: [...document.querySelectorAll('.rules-printed td')]
        .filter((c) => parseFloat(getComputedStyle(c).borderBottomWidth) === 0).length,
    }));
    assert.doesNotMatch(printed.shown, /Choisissez/);
    assert.deepEqual([printed.small, printed.unruled], [0, 0]);
    await page.close();
  });
});

// A PDF's text, a string per sheet, and the size of its first sheet in points.
function pdfText(file) {
  const sheets = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' }).split('\f');
  if (sheets.at(-1).trim() === '') sheets.pop();
  const size = /Page size:\s+([\d.]+) x ([\d.]+)/.exec(execFileSync('pdfinfo', [file], { encoding: 'utf8' }));
  return { sheets, width: +size[1], height: +size[2] };
}

async function printedPdf(page, name) {
  const file = path.join(outputDir, name);
  // As a user prints on A4; the rules page turns its sheets itself.
  await page.pdf({ path: file, format: 'A4', preferCSSPageSize: true, timeout: 0 });
  return pdfText(file);
}

describe('printed to PDF', () => {
  test('the 0/99/20/20 plan list repeats its header on every sheet and holds every plan', async () => {
    const page = await openPage();
    await fill(page, kCases[1]);
    const { sheets, width, height } = await printedPdf(page, 'plans-0-99.pdf');
    assert.ok(width < height, 'upright sheets');
    const header = /^\s*n\s+d\s+r\s*=\s*d\s*\+\s*1\s+Upper risk \(%\)\s+Lower risk \(%\)\s*$/m;
    const plan = /^\s*(?:▶\s*)?(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)\s*$/;
    const planRows = (text) => text.split('\n').map((line) => plan.exec(line)).filter(Boolean)
      .map((found) => found.slice(1));
    // Every sheet of the table (the last holds the curve) starts with its header.
    const tableSheets = sheets.filter((text) => planRows(text).length > 0);
    assert.ok(tableSheets.length > 1, tableSheets.length + ' sheet');
    tableSheets.forEach((text, i) => assert.match(text, header, 'sheet ' + (i + 1) + ' of ' + tableSheets.length));
    const rows = tableSheets.flatMap(planRows);
    assert.deepEqual(rows, expectedRows(kCases[1]));
    // Back to the rows in view once printed.
    assert.ok((await page.$$eval('#plans tbody tr[data-row]', (r) => r.length)) < rows.length);
    await page.close();
  });

  test('the rules grid on landscape sheets, and the curves of three plans each whole on one sheet', async () => {
    const rules = await openPage({ address: '#rules' });
    await fillRules(rules, kRuleDefaults);
    const grid = await printedPdf(rules, 'rules.pdf');
    assert.ok(grid.width > grid.height, grid.width + ' x ' + grid.height + ' points');
    await rules.close();
    const oc = await openPage({ address: '#oc' });
    await fillOc(oc, kOcCases[1]);
    await ocDrawn(oc, 3);
    const { sheets } = await printedPdf(oc, 'oc.pdf');
    const plot = ['Plan 1: n = 19, d = 10', 'Plan 3: n = 12, d = 6', 'P(classified above) (%)', 'True level (%)'];
    const holding = sheets.map((text, i) => [i, plot.filter((words) => text.includes(words)).length]);
    assert.ok(holding.some(([, count]) => count === plot.length), JSON.stringify(holding));
    await oc.close();
  });
});
