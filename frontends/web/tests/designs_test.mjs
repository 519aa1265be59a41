// SPDX-License-Identifier: MIT
// The designs beyond the simple random sample on the Plans, Decision rules
// and Operating characteristic pages: lots in clusters, three classes, curtailed
// sampling and a refusal in French, against `lqas` and the published
// figures.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { cli, downloadedFile, openDownloadingPage, openPage, outputDir, retype } from './harness.mjs';

// The campaign-monitoring search: lots of 10 at 75/90 %, σ = 10 points.
const kClusterSearch = {
  fields: { '#lower': '75', '#upper': '90', '#upper-error': '10', '#lower-error': '10',
            '#plans-design-per-cluster': '10', '#plans-design-cluster-value': '10' },
  choices: { '#plans-design-design': 'clusters', '#plans-design-cluster-model': 'binomial-scaled',
             '#plans-design-cluster-parameter': 'cluster-sd', '#plans-design-first': 'first' },
  args: ['plans', '--lower=75', '--upper=90', '--per-cluster=10', '--cluster-sd=10',
         '--cluster-model=binomial-scaled', '--first'],
};

async function choose(page, choices) {
  for (const [selector, value] of Object.entries(choices)) await page.select(selector, value);
}

async function type(page, fields) {
  for (const [selector, text] of Object.entries(fields)) await retype(page, selector, text);
}

const designRows = (page) =>
  page.$$eval('#design-plans tbody tr', (rows) => rows.map((tr) => [...tr.cells].map((td) => td.textContent)));

// The design's curve table, a row per level.
const curveRows = (page) =>
  page.$$eval('#oc-design-table tbody tr', (rows) => rows.map((tr) => [...tr.cells].map((td) => td.textContent)));

const rowAt = (rows, level) => rows.find((row) => row[0] === level);

describe('the designs', () => {
  test('searches lots of clusters and downloads the plans of lqas plans', async () => {
    const { page, folder } = await openDownloadingPage();
    await choose(page, kClusterSearch.choices);
    await type(page, kClusterSearch.fields);
    assert.equal(await page.$eval('#results', (e) => e.hidden), true);
    assert.deepEqual(await designRows(page), [['8', '10', '80', '66', '8', '8']]);
    const csv = await downloadedFile(page, folder, '#design-plans-csv', 'plans-75-90-e10-10.csv');
    assert.equal(csv.toString('utf8'), cli([...kClusterSearch.args, '--format=csv']).out);
    assert.ok(csv.toString('utf8').includes('\n8,10,80,66,8,8\n'));
    const report = await downloadedFile(page, folder, '#design-plans-report', 'plans-75-90-e10-10.txt');
    assert.equal(report.toString('utf8'), cli(kClusterSearch.args).out);
    // Back to a simple random sample: the page's own plans again.
    await page.select('#plans-design-design', 'simple');
    assert.equal(await page.$eval('#results', (e) => e.hidden), false);
    assert.equal(await page.$eval('#design-plans-results', (e) => e.hidden), true);
    await page.close();
  });

  test('lists E[N] at both standards for curtailed plans', async () => {
    const page = await openPage();
    await type(page, { '#lower': '50', '#upper': '80' });
    await page.select('#plans-design-curtail', 'full');
    const plan = (await designRows(page)).find((row) => row[0] === '19' && row[1] === '12');
    assert.deepEqual(plan?.slice(4), ['13.66', '15.97']);
    await page.close();
  });

  test('draws the three classes of a plan with their legend and table', async () => {
    const page = await openPage({ address: '#oc' });
    await page.select('#oc-design-classes', '3');
    await type(page, { '#oc-sample-size-1': '40', '#oc-lower-standard': '30', '#oc-upper-standard': '70',
                       '#oc-step': '10' });
    await page.waitForFunction(() => window.lqasPage.designCurve.plot?.lines === 3);
    const rows = await curveRows(page);
    assert.deepEqual(rowAt(rows, '30.00%'), ['30.00%', '0.577181', '0.422819', '0.000000']);
    assert.deepEqual(rowAt(rows, '50.00%'), ['50.00%', '0.008295', '0.988492', '0.003213']);
    assert.equal(await page.$$eval('#oc-design-plot polyline', (lines) => lines.length), 3);
    assert.deepEqual(await page.$$eval('#oc-design-plot text', (texts) => texts.map((t) => t.textContent)
      .filter((text) => text.startsWith('P('))), ['P(low)', 'P(moderate)', 'P(high)']);
    assert.equal(await page.$eval('#oc-results', (e) => e.hidden), true);
    await page.select('#oc-design-summary', 'summary');
    assert.match(await page.$eval('#oc-design-summary-line', (e) => e.textContent), /^Classified correctly/);
    await page.close();
  });

  test('gives E[N] at each level of a curtailed curve', async () => {
    const page = await openPage({ address: '#oc' });
    await type(page, { '#oc-sample-size-1': '19', '#oc-decision-rule-1': '12', '#oc-lower-standard': '50',
                       '#oc-upper-standard': '80', '#oc-step': '10' });
    await page.select('#oc-design-curtail', 'full');
    const rows = await curveRows(page);
    assert.equal(rowAt(rows, '50.00%').at(-1), '13.66');
    assert.equal(rowAt(rows, '80.00%').at(-1), '15.97');
    await page.close();
  });

  test('words a refused cluster field in French, from the core', async () => {
    const messages = {};
    for (const language of ['en', 'fr']) {
      const page = await openPage({ language: [language], address: '#oc' });
      await choose(page, { '#oc-design-design': 'clusters' });
      await type(page, { '#oc-design-clusters': '6', '#oc-design-per-cluster': '10' });
      messages[language] = await page.$eval('#oc-design-message', (e) => e.textContent) ||
        await page.$eval('#oc-design-cluster-value-message', (e) => e.textContent);
      assert.equal(await page.$eval('#oc-design-results', (e) => e.hidden), false);
      await page.close();
    }
    assert.ok(messages.en, 'no message in English');
    assert.ok(messages.fr, 'no message in French');
    assert.notEqual(messages.fr, messages.en);
  });

  test('makes a rule grid in clusters and downloads the grid of lqas rules', async () => {
    const { page, folder } = await openDownloadingPage({ address: '#rules' });
    await choose(page, { '#rules-design-design': 'clusters' });
    await type(page, { '#rules-design-per-cluster': '10', '#rules-design-cluster-value': '0.1',
                       '#rules-design-clusters': '5-6' });
    assert.equal(await page.$eval('#rule-results', (e) => e.hidden), true);
    const args = ['rules', '--per-cluster=10', '--icc=0.1', '--clusters=5-6', '--format=csv'];
    const expected = cli(args).out;
    const csv = await downloadedFile(page, folder, '#design-rules-csv', 'rules-k5-6-m10-t10-95-5.csv');
    assert.equal(csv.toString('utf8'), expected);
    // Each row of the table is a lot's line of the CSV, cell by cell.
    const shown = await page.$$eval('#design-rules tbody tr', (rows) =>
      rows.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
    const lines = expected.trim().split('\n').slice(1).map((line) => line.split(','));
    const cellText = ([, , , , , d, r, , , within]) => (d === '' ? '-' : r + ' (d ' + d + ')' + (within === '1' ? '' : ' *'));
    const lot = (k) => ['k = ' + k, ...lines.filter((line) => line[0] === String(k)).map(cellText)];
    assert.deepEqual(shown, [lot(5), lot(6)]);
    // A reversed range is refused at its field, and the grid kept as out of date.
    await type(page, { '#rules-design-clusters': '6-5' });
    assert.notEqual(await page.$eval('#rules-design-clusters-message', (e) => e.textContent), '');
    assert.equal(await page.$eval('#design-rules-stale', (e) => e.hidden), false);
    await page.select('#rules-design-design', 'simple');
    assert.equal(await page.$eval('#rule-results', (e) => e.hidden), false);
    await page.close();
  });

  test('classifies a pasted SLEAC table as lqas sleac does', async () => {
    const table = 'area,cases_in,cases_out,rec_in\nA,2,3,4\nB,0,0,5\nC,25,20,4\nD,2,9,1\nE,50,50,0\n';
    const file = path.join(path.resolve(outputDir), 'sleac-areas.csv');
    fs.writeFileSync(file, table);
    const { page, folder } = await openDownloadingPage({ address: '#survey' });
    await page.select('#sleac-mode', 'sleac');
    await page.click('#survey-classes-3');
    await type(page, { '#sleac-upper-standard': '58' });
    await page.$eval('#sleac-table', (e, text) => {
      e.value = text;
      e.dispatchEvent(new Event('input', { bubbles: true }));
    }, table);
    await page.waitForFunction(() => window.lqasPage.sleac.result !== null);
    const args = ['sleac', file, '--classes=3', '--lower=20', '--upper=58'];
    const rows = await page.$$eval('#sleac-areas tbody tr', (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.deepEqual(rows[1], ['B', '0', '0', '5', '0', '', 'no cases', '100.00', 'high']);
    const csv = await downloadedFile(page, folder, '#sleac-csv', 'sleac.csv');
    assert.equal(csv.toString('utf8'), cli([...args, '--format=csv']).out);
    const overall = await downloadedFile(page, folder, '#sleac-overall-csv', 'sleac-overall.csv');
    assert.equal(overall.toString('utf8'), cli([...args, '--overall', '--format=csv']).out);
    assert.equal(await page.$eval('#sleac-overall', (e) => e.textContent), cli([...args, '--overall']).out);
    assert.equal(await page.$eval('#survey-results', (e) => e.hidden), true);
    await page.close();
  });
});
