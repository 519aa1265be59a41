// SPDX-License-Identifier: MIT
// A link to each page reopens its inputs and its table in another
// browser. The survey pages' files cannot travel in the address: a link
// opened without them says which files to open, and once they are opened
// the table is the one the link was made from.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { describe, test } from 'node:test';

import { lqas, openPage, retype, url } from './harness.mjs';
import {
  fill, fillOc, fillRules, fillSurvey, kCases, kOcCases, kRuleCases, kSurveyCases, ocDrawn, openRecordsFiles,
  recordsFolder, recordsSettled, rows, rulesSettled, shownGrid, shownOc, shownSurvey, shownTabulation, surveyFolder,
  tabulationTable,
} from './page_drivers.mjs';

// Every field of a page by its id: its text, or whether it is chosen.
const inputsOf = (page, name) =>
  page.$$eval('#page-' + name + ' input:not([type="file"]), #page-' + name + ' select', (fields) =>
    Object.fromEntries(fields.map((f) => [f.id || f.name, f.type === 'radio' ? f.checked : f.value])));

const kSurvey = kSurveyCases[2];
const kCasesByPage = [
  { page: 'plans', open: (page) => fill(page, { ...kCases[0], population: '1000' }), shown: rows },
  { page: 'rules', open: async (page) => {
    await fillRules(page, kRuleCases[3]);
  }, shown: async (page) => {
    await rulesSettled(page);
    return shownGrid(page);
  } },
  { page: 'oc', open: (page) => fillOc(page, kOcCases[1]), shown: async (page) => {
    await ocDrawn(page, 3);
    return shownOc(page);
  } },
  { page: 'survey', open: async (page) => {
    await fillSurvey(page, kSurvey);
    await retype(page, '#survey-area-sample-size', '19');
    await retype(page, '#survey-area-positives', '14');
  }, shown: async (page) => ({ ...(await shownSurvey(page)),
                               area: await page.$eval('#survey-area-result', (e) => e.textContent) }),
    status: '#survey-status', missing: 'Open the survey file to see this table. It was made from counts.tsv.',
    reopen: async (page) => {
      await (await page.$('#survey-file')).uploadFile(path.join(surveyFolder, kSurvey.file));
      await page.waitForFunction(() => window.lqasPage.survey.result !== null);
    } },
  { page: 'records', open: async (page) => {
    await openRecordsFiles(page);
    await page.click('#records-table');
    await retype(page, '#records-upper-error-level', '5');
    await recordsSettled(page);
  }, shown: shownTabulation, status: '#records-status',
    missing: 'Open the records file and the areas file to see this table. ' +
      'It was made from example-records.csv and example-areas.csv.',
    reopen: async (page) => {
      await openRecordsFiles(page, { indicators: null });
      await recordsSettled(page);
    } },
];

describe('a link to a page', () => {
  for (const c of kCasesByPage) {
    test('reopens the ' + c.page + ' page with its inputs and its table' +
         (c.missing ? ', once the files it names are opened' : ''), async () => {
      const page = await openPage({ address: '#' + c.page });
      await c.open(page);
      const inputs = await inputsOf(page, c.page);
      const shown = await c.shown(page);
      const link = page.url();
      await page.close();
      const other = await openPage({ address: link.slice(url.length) });
      assert.equal(await other.$eval('#tab-' + c.page, (e) => e.getAttribute('aria-selected')), 'true');
      if (c.missing) {
        assert.equal(await other.$eval(c.status, (e) => e.textContent), c.missing);
        await c.reopen(other);
        assert.equal(await other.$eval(c.status, (e) => e.textContent), '');
      }
      assert.deepEqual(await inputsOf(other, c.page), inputs);
      assert.deepEqual(await c.shown(other), shown);
      await other.close();
    });
  }
  test('reopened without its areas file, says plainly that the records table is not the one shared', async () => {
    const page = await openPage({ address: '#records' });
    await openRecordsFiles(page);
    await recordsSettled(page);
    const shared = await shownTabulation(page);
    const link = page.url();
    await page.close();
    const other = await openPage({ address: link.slice(url.length) });
    await openRecordsFiles(other, { indicators: null, areas: false });
    await recordsSettled(other);
    const warning = () => other.$eval('#records-areas-missing', (e) =>
      (getComputedStyle(e).display === 'none' ? '' : e.getAttribute('role') + ': ' + e.textContent));
    assert.equal(await warning(), 'alert: The areas file example-areas.csv is not open: every area weighs the same ' +
                 'here, so these figures differ from the shared ones. Open it to see them, or choose “No areas file”.');
    assert.equal(await other.$eval('#records-status', (e) => e.textContent), '');
    const equalWeights = execFileSync(lqas, ['tabulate', 'example-records.csv', '--indicators=example-indicators.csv',
                                             '--area=Supervision area'], { encoding: 'utf8', cwd: recordsFolder });
    const shown = await shownTabulation(other);
    assert.deepEqual(shown, tabulationTable(equalWeights));
    assert.notDeepEqual(shown.summaries, shared.summaries);
    // Once the file is open, or its absence chosen, nothing is missing.
    await (await other.$('#records-areas-file')).uploadFile(path.join(recordsFolder, 'example-areas.csv'));
    await other.waitForFunction(() => window.lqasPage.records.areas !== null);
    await recordsSettled(other);
    assert.equal(await warning(), '');
    assert.deepEqual(await shownTabulation(other), shared);
    await other.close();
    const third = await openPage({ address: link.slice(url.length) });
    await openRecordsFiles(third, { indicators: null, areas: false });
    await recordsSettled(third);
    await third.click('#records-no-areas');
    await third.waitForFunction(() => document.getElementById('records-areas-missing').textContent === '' &&
      !window.lqasPage.records.busy);
    await third.close();
  });
});
