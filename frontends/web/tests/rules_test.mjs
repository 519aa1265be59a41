// SPDX-License-Identifier: MIT
// The Decision rules page against `lqas rules` and `lqas oc`.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { cli, downloadedFile, openDownloadingPage, retype } from './harness.mjs';
import {
  kRuleFields, ruleArgs, rulesSettled, fillRules, expectedGrid, shownGrid, kRuleDefaults, kRuleCases, openRules,
  drawnCellCurve, fillSurvey, kSurveyCases, openRecordsFiles, recordsSettled,
} from './page_drivers.mjs';

describe('the decision rules page', () => {
  for (const c of kRuleCases) {
    test('shows the grid of lqas rules and downloads its CSV for ' + c.name, async () => {
      const { page, folder } = await openDownloadingPage({ address: '#rules' });
      await fillRules(page, c);
      assert.deepEqual(await shownGrid(page), expectedGrid(c));
      const csv = await downloadedFile(page, folder, '#rules-csv', c.file);
      assert.equal(csv.toString('utf8'), cli([...ruleArgs(c), '--format=csv']).out);
      await page.close();
    });
  }

  test('draws the curve of a selected cell against its own standards, as lqas oc does', async () => {
    const c = kRuleCases[2];
    const page = await openRules();
    await fillRules(page, c);
    await page.click('#rules td[data-row="9"][data-column="12"]');
    const curve = await drawnCellCurve(page);
    const { targets, lowers, rows } = expectedGrid(c);
    assert.deepEqual([String(curve.n), curve.upper, curve.lower], ['19', targets[12], lowers[12]]);
    assert.equal(/\(d (\d+)\)/.exec(rows[9][13])[1], String(curve.d));
    const { out } = cli(['oc', '--n=19', '--d=' + curve.d, '--population=500', '--step=0.2', '--format=csv']);
    const expected = out.trim().split('\n').slice(1).map((line) => {
      const [level, p] = line.split(',');
      return [Math.round(+level * 100), Math.round(+p * 1e6)];
    });
    assert.deepEqual(curve.points, expected);
    assert.match(await page.$eval('#curve-caption', (e) => e.textContent),
                 new RegExp('at ' + targets[12] + ' %, lower risk \\d+ % at ' + lowers[12] + ' %'));
    await page.close();
  });

  // n = 19 at 80 %: the manuals' "decision rule 13", d = 12. The grid, the
  // survey and the records each say once which number is the threshold.
  const kReadings = [
    { language: 'en', sentence: 'An area is classified above when at least r = d + 1 of its n sampled cases are ' +
      'positive (the decision rule r of field manuals); with d or fewer it is below.' },
    { language: 'fr', sentence: 'Une zone est classée au-dessus lorsqu\'au moins r = d + 1 de ses n cas échantillonnés ' +
      'sont positifs (la règle de décision r des manuels de terrain)\u00a0; avec d ou moins, elle est en dessous.' },
  ];
  for (const c of kReadings) {
    test('shows the rule r first and says in words which number is the threshold, in ' + c.language, async () => {
      const page = await openRules({ language: [c.language] });
      await fillRules(page, kRuleDefaults);
      const reading = (id) => page.$eval('#' + id, (e) => (e.closest('[hidden]') ? null : e.textContent));
      assert.equal(await page.$eval('#rules td[data-row="7"][data-column="14"]', (e) => e.textContent), '13 (d 12)');
      assert.equal(await reading('rules-reading'), c.sentence);
      await page.click('#tab-survey');
      assert.equal(await reading('survey-reading'), null, 'no rule shown yet');
      await fillSurvey(page, kSurveyCases[0]);
      assert.equal(await reading('survey-reading'), c.sentence);
      await page.click('#survey-classes-3');
      await page.waitForFunction(() => window.lqasPage.survey.result.classes === 3);
      assert.equal(await reading('survey-reading'), null, 'three classes have no r');
      await page.click('#tab-records');
      await openRecordsFiles(page);
      await recordsSettled(page);
      assert.equal(await reading('records-reading'), c.sentence);
      await page.close();
    });
  }

  const kRefusals = [
    { name: 'a step below a hundredth', field: 'target-step', text: '0.001',
      message: 'The target step must be a number of at least 0.01 %, with at most two decimals.' },
    { name: 'a reversed range of sample sizes', field: 'first-sample-size', text: '31', at: 'last-sample-size',
      message: 'The largest sample size may not be below the smallest.' },
    { name: 'reversed targets', field: 'last-target', text: '5',
      message: 'The last target may not be below the first.' },
    { name: 'a population below the largest sample', field: 'population', text: '29',
      message: 'The population size must be a whole number from 30 to 10,000,000.' },
  ];
  for (const r of kRefusals) {
    test('refuses ' + r.name + ' with the core\'s message and marks the grid out of date', async () => {
      const page = await openRules();
      // The grid of the last accepted text on the way, which may be shorter.
      await retype(page, '#rules-' + r.field, r.text.slice(0, -1));
      await rulesSettled(page);
      const before = await shownGrid(page);
      await page.type('#rules-' + r.field, r.text.slice(-1));
      await rulesSettled(page);
      const at = '#rules-' + (r.at || r.field);
      assert.equal(await page.$eval(at, (e) => e.getAttribute('aria-invalid')), 'true');
      assert.equal(await page.$eval(at + '-message', (e) => e.textContent), r.message);
      assert.equal(await page.$eval('#rules-stale', (e) => e.hidden), false);
      assert.equal(await page.$eval('#rules-csv', (e) => e.disabled), true);
      assert.deepEqual(await shownGrid(page), before);
      await retype(page, '#rules-' + r.field, kRuleDefaults[Object.keys(kRuleFields).find((k) => kRuleFields[k] === r.field)] || '');
      await rulesSettled(page);
      assert.equal(await page.$eval(at, (e) => e.getAttribute('aria-invalid')), null);
      assert.equal(await page.$eval('#rules-stale', (e) => e.hidden), true);
      assert.equal(await page.$eval('#rules-csv', (e) => e.disabled), false);
      await page.close();
    });
  }
});

describe('the decision rules page while typing', () => {
  test('a burst of keys on the largest grid ends with the grid of the last inputs, none older drawn over it',
       async () => {
         const page = await openRules();
         const largest = { ...kRuleDefaults, firstN: '1', lastN: '99', from: '1', to: '99', step: '1' };
         await fillRules(page, largest);
         // The change each grid drawn was made for, in the order drawn.
         await page.evaluate(() => {
           window.drawnFor = [];
           new MutationObserver(() => window.drawnFor.push(window.lqasPage.rules.grid.seq))
             .observe(document.querySelector('#rules tbody'), { childList: true });
         });
         // The gap 30 → 2 → 25 → 2 → 20, each one a grid.
         await page.click('#rules-gap', { clickCount: 3 });
         for (const key of ['2', '5', 'Backspace', '0']) await page.keyboard.press(key);
         assert.deepEqual(await page.evaluate(() => [window.lqasPage.rules.pending,
           document.getElementById('rule-box').classList.contains('pending'),
           document.getElementById('rules-pending').hidden]), [true, true, false]);
         await rulesSettled(page);
         assert.deepEqual(await shownGrid(page), expectedGrid({ ...largest, gap: '20' }));
         const { drawnFor, seq } = await page.evaluate(() => ({ drawnFor, seq: window.lqasPage.rules.seq }));
         // The grids of the keys before the last, made or not, are never drawn.
         assert.deepEqual(drawnFor, [seq]);
         assert.equal(await page.$eval('#rules-pending', (e) => e.hidden), true);
         await page.close();
       });
});
