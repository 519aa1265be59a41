// SPDX-License-Identifier: MIT
// The Survey records page against `lqas tabulate`.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { downloadedFile, lqas, openDownloadingPage, openPage, retype } from './harness.mjs';
import {
  recordsFolder, tabulateCli, tabulationTable, recordsSettled, openRecordsFiles, shownTabulation, assignAnswer,
} from './page_drivers.mjs';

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
