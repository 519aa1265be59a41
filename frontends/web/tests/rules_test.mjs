// SPDX-License-Identifier: MIT
// The Decision rules page against `lqas rules` and `lqas oc`.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { cli, downloadedFile, openDownloadingPage, retype } from './harness.mjs';
import {
  kRuleFields, ruleArgs, rulesSettled, fillRules, expectedGrid, shownGrid, kRuleDefaults, kRuleCases, openRules,
  drawnCellCurve,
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
    assert.equal(rows[9][13].replace(/ .*/, ''), String(curve.d));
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
