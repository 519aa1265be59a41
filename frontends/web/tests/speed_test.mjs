// SPDX-License-Identifier: MIT
// Load time, keystroke times and the bytes of a first load, as served and
// as a server would compress them, printed and written to benchmark.txt:
// speed is shown, not asserted.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import { kLaunch, outputDir, site, url } from './harness.mjs';
import { openGeneratedSurvey, writeGeneratedSurvey } from './generated_survey.mjs';
import { fill, kCases, fillRules, kRuleDefaults } from './page_drivers.mjs';

// The median time from a key typed into a field, each key changing its
// value between two, to the frame after the page showed it, timed in the
// page; with curve, to the frame after the curve was drawn again.
function medianKeystroke(page, { id, values, count, curve = false }) {
  return page.evaluate(async ({ id, values, count, curve }) => {
    const field = document.getElementById(id);
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const times = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      const before = window.lqasPage.curve;
      field.value = values[i % 2];
      field.dispatchEvent(new Event('input', { bubbles: true }));
      do await frame(); while (curve && window.lqasPage.curve === before);
      await new Promise((resolve) => setTimeout(resolve, 0));
      times.push(performance.now() - start);
    }
    return times.sort((a, b) => a - b)[Math.floor(count / 2)];
  }, { id, values, count, curve });
}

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
    const files = new Map();
    session.on('Network.requestWillBeSent', (event) => files.set(event.requestId, new URL(event.request.url).pathname));
    session.on('Network.loadingFinished', (event) => {
      if (files.has(event.requestId)) bytes += event.encodedDataLength;
    });
    // The longest task on the page's thread since the last look: while it
    // runs nothing is drawn and no key is answered.
    await page.evaluateOnNewDocument(() => {
      window.longestTask = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longestTask = Math.max(window.longestTask, entry.duration);
      }).observe({ type: 'longtask' });
    });
    const longestTask = async () => {
      // Entries come after their task: a moment for the last one.
      await new Promise((resolve) => setTimeout(resolve, 200));
      return page.evaluate(() => {
        const longest = window.longestTask;
        window.longestTask = 0;
        return longest;
      });
    };
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    // Where the start goes: the scripts read, the module compiled, the
    // first page computed and shown.
    const load = await page.evaluate(() => ({
      ready: window.lqasPage.readyAt,
      scripts: performance.getEntriesByName('lqas-scripts-read')[0].startTime,
      module: performance.getEntriesByName('lqas-module-ready')[0].startTime,
    }));
    // The same files as a server would send them compressed.
    const served = [...new Set(files.values())].map((name) =>
      fs.readFileSync(path.join(site, name.endsWith('/') ? name + 'index.html' : name)));
    const sum = (compress) => served.reduce((total, body) => total + compress(body).length, 0);
    const gzip = sum((body) => zlib.gzipSync(body, { level: 9 }));
    const brotli = sum((body) => zlib.brotliCompressSync(body));

    await fill(page, kCases[1]);
    // Up and down in the lower error level: every key changes the value and
    // the table stays at the largest case.
    const keys = { id: 'lower-error', values: ['19', '20'], count: 21 };
    const median = await medianKeystroke(page, keys);
    const plans = await page.evaluate(() => window.lqasPage.plans.length);
    // The curve of the selected plan follows in the frame after the table.
    const curveMedian = await medianKeystroke(page, { ...keys, curve: true });

    // The largest grid: every n, 99 targets, the gap up and down by a point,
    // each time to the frame after the worker's grid is drawn.
    await page.click('#tab-rules');
    await fillRules(page, { ...kRuleDefaults, firstN: '1', lastN: '99', from: '1', to: '99', step: '1' });
    await longestTask();
    const gridKeystrokes = await page.evaluate(async () => {
      const field = document.getElementById('rules-gap');
      const rules = window.lqasPage.rules;
      const times = [];
      for (let i = 0; i < 11; ++i) {
        const start = performance.now();
        field.value = i % 2 === 0 ? '29' : '30';
        field.dispatchEvent(new Event('input', { bubbles: true }));
        await new Promise((resolve) => {
          const drawn = () => (rules.pending ? setTimeout(drawn, 2) : requestAnimationFrame(() => setTimeout(resolve, 0)));
          drawn();
        });
        times.push(performance.now() - start);
      }
      return times.sort((a, b) => a - b);
    });
    const gridLongest = await longestTask();

    // 10^5 records, 500 areas, 20 indicators: the indicators and the areas
    // first, then the records file to its table, then an error level up
    // and down, each change to its table drawn (the page's own count).
    const survey = writeGeneratedSurvey(path.join(outputDir, 'generated-speed'), 100_000);
    await page.click('#tab-records');
    await longestTask();
    const recordsSettled = () => page.waitForFunction(() => !window.lqasPage.records.busy, { timeout: 300_000 });
    await openGeneratedSurvey(page, survey);
    await page.waitForFunction(() => window.lqasPage.records.busy);
    await recordsSettled();
    const fileToTable = await page.evaluate(() => window.lqasPage.records.ms);
    const fileLongest = await longestTask();
    const recordsKeystrokes = [];
    for (let i = 0; i < 5; ++i) {
      await page.evaluate((level) => {
        const field = document.getElementById('records-upper-error-level');
        field.value = level;
        field.dispatchEvent(new Event('input', { bubbles: true }));
      }, i % 2 === 0 ? '9' : '10');
      await recordsSettled();
      recordsKeystrokes.push(await page.evaluate(() => window.lqasPage.records.ms));
    }
    recordsKeystrokes.sort((a, b) => a - b);
    const recordsLongest = await longestTask();
    const areas = await page.evaluate(() => window.lqasPage.records.result.count);
    const gridMedian = gridKeystrokes[Math.floor(gridKeystrokes.length / 2)];
    const cells = await page.evaluate(() => window.lqasPage.rules.grid.rows * window.lqasPage.rules.grid.columns);
    await own.close();
    const report = [
      'page load to interactive: ' + load.ready.toFixed(0) + ' ms (scripts read at ' + load.scripts.toFixed(0) +
        ' ms, module compiled at ' + load.module.toFixed(0) + ' ms)',
      'keystroke to updated table, 0/99/20/20 (' + plans + ' plans), median of 21: ' + median.toFixed(1) + ' ms',
      'keystroke to the redrawn curve of the selected plan, median of 21: ' + curveMedian.toFixed(1) + ' ms',
      'keystroke to updated rule grid, n 1-99 x targets 1-99 (' + cells + ' cells), median of 11: ' +
        gridMedian.toFixed(1) + ' ms; longest main-thread task ' + gridLongest.toFixed(0) + ' ms',
      'records file to table, 10^5 records (' + areas + ' areas, 20 indicators): ' + fileToTable.toFixed(0) +
        ' ms; longest main-thread task ' + fileLongest.toFixed(0) + ' ms',
      'records keystroke to table, an error level, median of 5: ' + recordsKeystrokes[2].toFixed(0) +
        ' ms; longest main-thread task ' + recordsLongest.toFixed(0) + ' ms',
      'longest main-thread task under 50 ms shows as 0 (the browser reports none shorter)',
      'transferred on first load: ' + bytes + ' bytes (' + served.length + ' files of ' +
        served.reduce((total, body) => total + body.length, 0) + ' bytes; gzip -9 ' + gzip + ', brotli ' + brotli + ')',
    ].join('\n');
    fs.writeFileSync(path.join(outputDir, 'benchmark.txt'), report + '\n');
    console.log(report);
  });
});
