// SPDX-License-Identifier: MIT
// The Survey results page against `lqas classify`.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { downloadedFile, openDownloadingPage, openPage, retype, site, url } from './harness.mjs';
import {
  surveyFolder, classifyArgs, classifyCli, csvRows, fillSurvey, shownSurvey, kSurveyCases,
} from './page_drivers.mjs';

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
