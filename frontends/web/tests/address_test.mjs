// SPDX-License-Identifier: MIT
// A link to each page reopens its inputs and its table in another
// browser. The survey pages' files cannot travel in the address: a link
// opened without them says which files to open, and once they are opened
// the table is the one the link was made from.

import assert from 'node:assert/strict';
import path from 'node:path';
import { describe, test } from 'node:test';

import { openPage, retype, url } from './harness.mjs';
import {
  fill, fillOc, fillRules, fillSurvey, kCases, kOcCases, kRuleCases, kSurveyCases, ocDrawn, openRecordsFiles,
  recordsSettled, rows, rulesSettled, shownGrid, shownOc, shownSurvey, shownTabulation, surveyFolder,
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
});
