// SPDX-License-Identifier: MIT
// The Survey records page against `lqas tabulate`.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { before, describe, test } from 'node:test';
import { downloadedFile, lqas, openDownloadingPage, openPage, outputDir, retype } from './harness.mjs';
import { openGeneratedSurvey, writeGeneratedSurvey } from './generated_survey.mjs';
import {
  recordsFolder, tabulateCli, tabulationTable, recordsSettled, openRecordsFiles, shownTabulation, assignAnswer,
} from './page_drivers.mjs';

// The indicators defined on the page, downloaded as the file indicators,
// tabulate records with lqas as the page shows them: lqas's arguments.
async function tabulatedAsSaved(page, folder, records, indicators, area) {
  await recordsSettled(page);
  const saved = await downloadedFile(page, folder, '#records-save-indicators', 'indicators.csv');
  fs.writeFileSync(path.join(recordsFolder, indicators), saved);
  const args = ['tabulate', records, '--indicators=' + indicators, '--area=' + area];
  const expected = execFileSync(lqas, args, { encoding: 'utf8', cwd: recordsFolder });
  assert.deepEqual(await shownTabulation(page), tabulationTable(expected));
  return args;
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

  test('leaves an indicator just added out of the table, said beside it, until its fields are filled', async () => {
    const page = await openPage({ address: '#records' });
    await openRecordsFiles(page);
    await recordsSettled(page);
    const shared = await shownTabulation(page);
    const said = () => page.evaluate(() => ({
      beside: document.getElementById('records-indicator-message').textContent,
      listed: document.getElementById('records-indicator').selectedOptions[0].textContent,
      status: document.getElementById('records-status').textContent,
      fault: document.getElementById('records-fault').textContent,
    }));
    // Each field filled in turn: the other two indicators stay in the
    // table, and the new one is said incomplete with what it lacks.
    await page.click('#records-add');
    for (const [step, lacking] of [
      [async () => undefined, /names no records column/],
      [() => page.select('#records-column', 'child_vaccinated'), /no answer is listed as positive/],
      [() => assignAnswer(page, 'yes', 'positive'), /no answer is listed as negative/],
      [() => assignAnswer(page, 'no', 'negative'), /dont_know/],
    ]) {
      await step();
      await page.waitForFunction((pattern) => !window.lqasPage.records.busy &&
        new RegExp(pattern).test(document.getElementById('records-indicator-message').textContent), {}, lacking.source);
      const shown = await said();
      assert.match(shown.beside, /^Indicator 3 is not in the table until it is complete: /, lacking.source);
      assert.deepEqual({ ...shown, beside: '' }, { beside: '', listed: 'Indicator 3 (incomplete)', fault: '',
                                                   status: 'Not in the table until complete: Indicator 3.' });
      assert.deepEqual(await shownTabulation(page), shared, lacking.source);
    }
    await assignAnswer(page, 'dont_know', 'excluded');
    await page.waitForFunction(() => !window.lqasPage.records.busy &&
      window.lqasPage.records.result.indicators.length === 3);
    assert.deepEqual(await said(), { beside: '', listed: 'Indicator 3', status: '', fault: '' });
    const text = fs.readFileSync(path.join(recordsFolder, 'example-indicators.csv'), 'utf8');
    fs.writeFileSync(path.join(recordsFolder, 'added-indicator.csv'),
                     text + 'Indicator 3,child_vaccinated,yes,no,dont_know,50,80,2\n');
    assert.deepEqual(await shownTabulation(page), tabulationTable(tabulateCli('added-indicator.csv').out));
    await page.close();
  });

  test('marks three classes with the initials of the page\'s language', async () => {
    const english = tabulationTable(tabulateCli('example-indicators.csv').out).rows;
    // Bed net has three classes; the example holds a high area.
    assert.ok(english.some((row) => / H$/.test(row[2])));
    for (const [language, marks, key] of [
      ['fr', { L: 'F', M: 'M', H: 'É' }, 'F faible, M moyenne ou É élevée'],
      ['es', { L: 'B', M: 'M', H: 'A' }, 'B baja, M moderada o A alta'],
      ['pt', { L: 'B', M: 'M', H: 'A' }, 'B baixa, M moderada ou A alta'],
    ]) {
      const page = await openPage({ language: [language], address: '#records' });
      await openRecordsFiles(page);
      await recordsSettled(page);
      assert.deepEqual((await shownTabulation(page)).rows, english.map(([area, measles, bedNet]) =>
        [area, measles, bedNet.replace(/ ([LMH])$/, (all, mark) => ' ' + marks[mark])]), language);
      assert.ok((await page.$eval('#records-key', (e) => e.textContent)).includes(key), language);
      await page.close();
    }
  });

  test('writes each form of an indicator\'s line as lqas tabulate does: no rule, one area, no area, equal weights',
       async () => {
         // One: n of 2 and 3 without a rule at 1-10 %; Two: three classes;
         // None: no answer at all; Four: one area, whose n of 1 leaves the
         // interval undefined.
         fs.writeFileSync(path.join(recordsFolder, 'forms-records.csv'),
                          'area,q1,q2,q3,q4\nA,yes,yes,,yes\nA,no,yes,,\nB,no,yes,,\nB,yes,no,,\nB,yes,,,\n');
         fs.writeFileSync(path.join(recordsFolder, 'forms-indicators.csv'),
                          'indicator,column,positive,negative,excluded,lower,upper,classes\nOne,q1,yes,no,,1,10,2\n' +
                          'Two,q2,yes,no,,50,80,3\nNone,q3,yes,no,,50,80,2\nFour,q4,yes,no,,50,80,2\n');
         const page = await openPage({ address: '#records' });
         await page.click('#records-table');
         await (await page.$('#records-file')).uploadFile(path.join(recordsFolder, 'forms-records.csv'));
         await page.waitForFunction(() => window.lqasPage.records.records !== null);
         await (await page.$('#records-indicators-file')).uploadFile(path.join(recordsFolder, 'forms-indicators.csv'));
         await page.waitForFunction(() => window.lqasPage.records.indicatorsFile !== null);
         await recordsSettled(page);
         const expected = execFileSync(lqas, ['tabulate', 'forms-records.csv', '--indicators=forms-indicators.csv',
                                              '--area=area', '--rule=table'], { encoding: 'utf8', cwd: recordsFolder });
         assert.deepEqual(await shownTabulation(page), tabulationTable(expected));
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
         const args = await tabulatedAsSaved(page, folder, 'example-records.csv', 'defined.csv', 'Supervision area');
         assert.equal((await downloadedFile(page, folder, '#records-csv', 'example-records-tabulation.csv'))
           .toString('utf8'), execFileSync(lqas, [...args, '--format=csv'], { encoding: 'utf8', cwd: recordsFolder }));
         await page.close();
       });

  test('writes answers holding "|" to an indicators file lqas reads, refuses one too long for it, and downloads ' +
       'names no spreadsheet runs', async () => {
    const link = '"=HYPERLINK(""http://a.example"",""x"")"';
    const long = 'y'.repeat(1001);
    fs.writeFileSync(path.join(recordsFolder, 'bars-records.csv'),
                     `area,card,note\n${link},yes|seen,\n${link},|no,\n-5,no|,\n-5,yes|seen,${long}\n`);
    const { page, folder } = await openDownloadingPage({ address: '#records' });
    await (await page.$('#records-file')).uploadFile(path.join(recordsFolder, 'bars-records.csv'));
    await page.waitForFunction(() => window.lqasPage.records.records !== null);
    await page.click('#records-add');
    await page.select('#records-column', 'card');
    await assignAnswer(page, 'yes|seen', 'positive');
    await assignAnswer(page, '|no', 'negative');
    await assignAnswer(page, 'no|', 'negative');
    const args = await tabulatedAsSaved(page, folder, 'bars-records.csv', 'bars-indicators.csv', 'area');
    // The command's CSV is for scripts, the page's for spreadsheets.
    const scripts = execFileSync(lqas, [...args, '--format=csv'], { encoding: 'utf8', cwd: recordsFolder });
    assert.ok(scripts.includes('\nIndicator 1,"=HYPERLINK(') && scripts.includes('\nIndicator 1,-5,2,1,'), scripts);
    assert.equal((await downloadedFile(page, folder, '#records-csv', 'bars-records-tabulation.csv')).toString('utf8'),
                 scripts.replace('"=HYPERLINK(', '"\'=HYPERLINK(').replace(',-5,', ",'-5,"));
    // An answer longer than a field of the file is not marked, and the page says why.
    await page.select('#records-column', 'note');
    await assignAnswer(page, long, 'positive');
    await page.waitForFunction(() => document.getElementById('records-answer-message').textContent !== '');
    assert.equal(await page.$eval('#records-answer-message', (e) => e.textContent),
                 '"' + 'y'.repeat(24) + '…" is not marked: the indicator Indicator 1 would have a field longer than ' +
                 'the 1,000 bytes an indicators file holds.');
    assert.equal(await page.$$eval('#records-answers select', (selects, f) =>
      selects.find((s) => s.dataset.folded === f).value, long), '');
    assert.ok(!(await page.evaluate(() => JSON.stringify(window.lqasPage.records.indicators))).includes(long));
    await page.close();
  });
});

describe('the survey records page on a large file', () => {
  // One survey the worker takes seconds over, and one it tabulates at once.
  let large, small;
  before(() => {
    large = writeGeneratedSurvey(path.join(outputDir, 'generated-large'), 500_000);
    small = writeGeneratedSurvey(path.join(outputDir, 'generated-small'), 2_000);
  });

  const generatedCsv = (folder) =>
    execFileSync(lqas, ['tabulate', 'records.csv', '--indicators=indicators.csv', '--area=area', '--areas=areas.csv',
                        '--format=csv'], { encoding: 'utf8', cwd: folder, maxBuffer: 1 << 28 });

  const progressShown = (page) => page.waitForFunction(() =>
    !document.getElementById('records-busy').hidden &&
    /^(Reading the answers|Tabulating)… \d+%$/.test(document.getElementById('records-progress-text').textContent),
  { timeout: 120_000 });
  const settled = (page) => page.waitForFunction(() => !window.lqasPage.records.busy, { timeout: 300_000 });

  test('shows its progress in the worker while another page answers its keys, and tabulates as lqas does',
       async () => {
         const { page, folder } = await openDownloadingPage({ address: '#records' });
         await openGeneratedSurvey(page, large);
         await progressShown(page);
         assert.equal(await page.evaluate(() => window.lqasPage.records.runsIn), 'worker');
         // Another page, and a key there: its plans come while the records run.
         await page.click('#tab-plans');
         await retype(page, '#lower', '10');
         await page.waitForFunction(() => window.lqasPage.inputs && window.lqasPage.inputs.lower === '10');
         assert.equal(await page.evaluate(() => window.lqasPage.records.busy), true,
                      'the records were tabulated before the plans were shown: too small a file to show anything');
         await page.click('#tab-records');
         await settled(page);
         assert.equal(await page.$eval('#records-busy', (e) => e.hidden), true);
         assert.equal(await page.$eval('#records-count', (e) => e.textContent), '(2500 areas)');
         assert.equal((await downloadedFile(page, folder, '#records-csv', 'records-tabulation.csv')).toString('utf8'),
                      generatedCsv(large));
         await page.close();
       });

  test('Cancel stops it, and the page goes back to the table it showed, with its downloads', async () => {
    const { page, folder } = await openDownloadingPage({ address: '#records' });
    await openGeneratedSurvey(page, small);
    await recordsSettled(page);
    const before = await shownTabulation(page);
    await (await page.$('#records-file')).uploadFile(path.join(large, 'records.csv'));
    // Pressed as soon as it shows, in the page: a click from here could
    // come after the run.
    await page.waitForFunction(() => {
      if (document.getElementById('records-busy').hidden) return false;
      document.getElementById('records-cancel').click();
      return true;
    }, { timeout: 120_000 });
    await recordsSettled(page);
    assert.equal(await page.$eval('#records-busy', (e) => e.hidden), true);
    assert.equal(await page.$eval('#records-count', (e) => e.textContent), '(10 areas)');
    assert.deepEqual(await shownTabulation(page), before);
    assert.equal(await page.$eval('#records-file', (e) => e.value), '');
    // A fresh worker holds the files again: the download is that table's.
    assert.equal((await downloadedFile(page, folder, '#records-csv', 'records-tabulation.csv')).toString('utf8'),
                 generatedCsv(small));
    await page.close();
  });
});
