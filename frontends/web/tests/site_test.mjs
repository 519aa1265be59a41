// SPDX-License-Identifier: MIT
// What holds across the pages: the address and the stored inputs, the
// keyboard, offline use, the phone layout (and the README's screenshots),
// touch targets and labels.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { browser, openPage, outputDir, retype, site, url } from './harness.mjs';
import {
  expectedRows, fill, rows, kCases, kRuleFields, rulesSettled, fillRules, expectedGrid, shownGrid, kRuleDefaults,
  kRuleCases, openRules, drawnCellCurve, fillOc, ocDrawn, kOcCases, fillSurvey, kSurveyCases, recordsSettled,
  openRecordsFiles, shownTabulation, tabulateCli, tabulationTable,
} from './page_drivers.mjs';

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
    await rulesSettled(other);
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
    assert.deepEqual([curve.n, curve.upper, String(curve.d)], [21, targets[2], /\(d (\d+)\)/.exec(rows[1][3])[1]]);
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
    // The grid's worker and its scripts come from the cache too.
    await page.click('#tab-rules');
    await rulesSettled(page);
    assert.equal(await page.evaluate(() => window.lqasPage.rules.runsIn), 'worker');
    assert.deepEqual(await shownGrid(page), expectedGrid(kRuleDefaults));
    await context.close();
  });

  test('opens from a local folder, where a browser fetches no .wasm file', async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.goto(pathToFileURL(path.resolve(site, 'index.html')).href +
                    '#plans?lower=6.3&upper=30&upper-error=10&lower-error=3', { waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    assert.deepEqual(await rows(page), expectedRows(kCases[0]));
    await page.close();
  });
});

describe('opened from a file', () => {
  // Chromium gives a page opened from a file no worker: the grids and the
  // tabulations are made on the page itself, to the same results.
  test('makes the rule grid and the tabulation without a worker, as lqas does', async () => {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.goto(pathToFileURL(path.join(path.resolve(site), 'index.html')).href + '#rules', { waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    await rulesSettled(page);
    assert.equal(await page.evaluate(() => window.lqasPage.rules.runsIn), 'page');
    assert.deepEqual(await shownGrid(page), expectedGrid(kRuleDefaults));
    await page.click('#tab-records');
    await openRecordsFiles(page);
    await recordsSettled(page);
    assert.equal(await page.evaluate(() => window.lqasPage.records.runsIn), 'page');
    assert.deepEqual(await shownTabulation(page), tabulationTable(tabulateCli('example-indicators.csv').out));
    await page.close();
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
