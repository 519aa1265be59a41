// SPDX-License-Identifier: MIT
// Every result within reach at a phone's and a laptop's width, in English
// and French: each column of each page's table is in view, or reached by
// scrolling its box, with its row's label still beside it and not over
// it; nothing reaches past the window; the laptop shows the columns a
// reader needs first without scrolling; a box with more to a side says
// so; and a curve's labels stay inside its plot.
//
// LQAS_SITE (the built page), LQAS_EXE (lqas), LQAS_CHROMIUM and
// LQAS_OUTPUT_DIR come from CTest.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { openPage } from './harness.mjs';
import {
  fillSurvey, kSurveyCases, ocDrawn, openRecordsFiles, recordsFolder, recordsSettled, rulesSettled,
} from './page_drivers.mjs';

// Three indicators, one with a long name: the records table of a phone
// holds more than its width.
const kThreeIndicators = 'three-indicators.csv';
fs.writeFileSync(path.join(recordsFolder, kThreeIndicators),
                 fs.readFileSync(path.join(recordsFolder, 'example-indicators.csv'), 'utf8').trimEnd() +
                 '\nChildren sleeping under a bed net,bednet_use,yes; last night,no,dont_know,30,60,2\n');

const kWidths = [{ name: 'a phone', width: 360, height: 740 }, { name: 'a laptop', width: 1366, height: 768 }];
const kLanguages = ['en', 'fr'];

// Each page's results (more: other tables beside it); firstView: the
// columns a laptop shows without scrolling, by their heading in the first
// head row or as an index from the end of the last.
const kPages = [
  { name: 'plans', box: '#table-box', curve: '#curve', open: (page) => page.waitForFunction(() => window.lqasPage.curve) },
  { name: 'rules', box: '#rule-box', curve: '#curve', open: rulesSettled, firstView: ['80'] },
  { name: 'oc', box: '#oc-box', curve: '#oc-plot', open: (page) => ocDrawn(page, 1) },
  { name: 'survey', box: '#survey-box', open: (page) => fillSurvey(page, kSurveyCases[0]), firstView: [-1] },
  { name: 'records', box: '#records-box', more: ['#records-answers-box'], open: async (page) => {
    await openRecordsFiles(page, { indicators: kThreeIndicators });
    await recordsSettled(page);
  }, firstView: [-1] },
];

// What in the box is out of reach: for each of the first rows, each cell
// scrolled to (the box only) must lie within the box and the window, its
// text whole, its row's label in view and not over it; and the heads
// likewise while the head row is shown. The box is left scrolled back.
const outOfReach = (page, box) =>
  page.evaluate((selector) => {
    const frame = document.querySelector(selector);
    const table = frame.querySelector('table');
    const faults = [];
    const inner = () => {
      const r = frame.getBoundingClientRect();
      const left = r.left + frame.clientLeft;
      return { left, right: Math.min(left + frame.clientWidth, document.documentElement.clientWidth) };
    };
    const within = (cell) => {
      const r = cell.getBoundingClientRect(), b = inner();
      return r.left >= b.left - 0.5 && r.right <= b.right + 0.5;
    };
    // Scrolls the box just enough to show the cell, clear of the label.
    function reach(cell, label) {
      frame.scrollLeft = 0;
      const over = cell.getBoundingClientRect().right - inner().right;
      if (over > 0) frame.scrollLeft = over + 1;
      const under = label && label !== cell ? label.getBoundingClientRect().right - cell.getBoundingClientRect().left : 0;
      if (under > 0.5 && cell.getBoundingClientRect().top < label.getBoundingClientRect().bottom) frame.scrollLeft -= under;
    }
    const name = (row, i) => 'row "' + row.cells[0].textContent + '", column ' + (i + 1);
    const rows = [...table.tBodies[0].rows].filter((row) => row.cells.length > 1).slice(0, 3);
    for (const row of rows)
      [...row.cells].forEach((cell, i) => {
        const label = row.cells[0];
        reach(cell, label);
        const c = cell.getBoundingClientRect(), l = label.getBoundingClientRect();
        if (!within(cell)) faults.push(name(row, i) + ' is out of reach');
        if (cell.scrollWidth > cell.clientWidth + 1) faults.push(name(row, i) + ' is cut');
        if (!within(label)) faults.push(name(row, i) + ' has its label out of view');
        if (cell !== label && c.left < l.right - 0.5 && c.top < l.bottom - 0.5 && c.bottom > l.top + 0.5)
          faults.push(name(row, i) + ' lies under its label');
      });
    const head = table.tHead && table.tHead.rows.length > 0 ? table.tHead.rows[table.tHead.rows.length - 1] : null;
    if (head && table.tHead.getBoundingClientRect().width > 1)
      [...head.cells].forEach((cell, i) => {
        reach(cell, head.cells[0]);
        if (!within(cell) || !within(head.cells[0])) faults.push('heading ' + (i + 1) + ' is out of reach');
      });
    frame.scrollLeft = 0;
    if (frame.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
      faults.push('the box reaches past the window');
    if (document.documentElement.scrollWidth > document.documentElement.clientWidth)
      faults.push('the page scrolls sideways');
    return faults;
  }, box);

// The columns asked for whose heads are not in view before any scrolling.
const hiddenAtFirst = (page, box, columns) =>
  page.evaluate((selector, wanted) => {
    const frame = document.querySelector(selector);
    frame.scrollLeft = 0;
    const rows = [...frame.querySelector('thead').rows];
    const b = frame.getBoundingClientRect();
    const right = Math.min(b.left + frame.clientLeft + frame.clientWidth, document.documentElement.clientWidth);
    return wanted.filter((column) => {
      const cell = typeof column === 'number' ? [...rows.at(-1).cells].at(column)
        : [...rows[0].cells].find((c) => c.textContent.trim() === column);
      return !cell || cell.getBoundingClientRect().right > right + 0.5;
    });
  }, box, columns);

// The texts of a plot that reach past its edges.
const textsOutside = (page, plot) =>
  page.evaluate((selector) => {
    const svg = document.querySelector(selector + ' svg');
    const b = svg.getBoundingClientRect();
    return [...svg.querySelectorAll('text')].filter((text) => {
      const r = text.getBoundingClientRect();
      return r.left < b.left - 0.5 || r.right > b.right + 0.5 || r.top < b.top - 0.5 || r.bottom > b.bottom + 0.5;
    }).map((text) => text.textContent);
  }, plot);

describe('every result column is within reach', () => {
  for (const size of kWidths)
    for (const language of kLanguages)
      for (const p of kPages)
        test('on the ' + p.name + ' page on ' + size.name + ' in ' + language, async () => {
          const page = await openPage({ width: size.width, height: size.height, language, address: '#' + p.name });
          await p.open(page);
          for (const box of [p.box, ...(p.more || [])]) assert.deepEqual(await outOfReach(page, box), [], box);
          if (size.width > 720 && p.firstView) assert.deepEqual(await hiddenAtFirst(page, p.box, p.firstView), []);
          if (p.curve) assert.deepEqual(await textsOutside(page, p.curve), []);
          await page.close();
        });

  test('a box with more to a side says so, and which', async () => {
    const page = await openPage({ width: 360, height: 740, address: '#rules' });
    await rulesSettled(page);
    const more = () => page.$eval('#rule-box', (box) => box.dataset.more);
    assert.equal(await more(), 'end');
    await page.$eval('#rule-box', (box) => { box.scrollLeft = box.scrollWidth / 2; });
    await page.waitForFunction(() => document.getElementById('rule-box').dataset.more === 'start end');
    await page.$eval('#rule-box', (box) => { box.scrollLeft = box.scrollWidth; });
    await page.waitForFunction(() => document.getElementById('rule-box').dataset.more === 'start');
    await page.close();
  });

  test('the records file comes first on a phone', async () => {
    const page = await openPage({ width: 360, height: 740, address: '#records' });
    const [file, editor] = await page.evaluate(() =>
      ['records-file', 'records-editor'].map((id) => document.getElementById(id).getBoundingClientRect().top));
    assert.ok(file < editor, 'the records file at ' + file + ' px, the indicators editor at ' + editor + ' px');
    await page.close();
  });
});
