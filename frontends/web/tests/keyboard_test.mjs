// SPDX-License-Identifier: MIT
// Each page with the keyboard alone: reached from the tabs, its fields
// typed, its choices changed, its files opened, its tables walked and its
// files downloaded, with Tab, the arrow keys and Enter; every control on
// the way shows a focus ring and is in view when focused.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { cli, openDownloadingPage } from './harness.mjs';
import {
  classifyArgs, classifyCli, kRuleDefaults, kSurveyCases, ocArgs, recordsFolder, ruleArgs, surveyFolder, tabulateCli,
} from './page_drivers.mjs';

const kTabs = ['plans', 'rules', 'oc', 'survey', 'records'];

// Tabs forward to the first element matching selector; each element
// focused on the way must show a ring of at least 2 pixels and be in view.
async function tabTo(page, selector, faults) {
  for (let i = 0; i < 80; ++i) {
    await page.keyboard.press('Tab');
    const focused = await page.evaluate((wanted) => {
      const e = document.activeElement;
      if (e === document.body) return { body: true };
      const style = getComputedStyle(e);
      const box = e.getBoundingClientRect();
      const ring = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
      const inView = box.width > 0 && box.height > 0 && box.bottom > 0 && box.top < window.innerHeight &&
        box.right > 0 && box.left < window.innerWidth;
      return { name: e.id || e.tagName + ' ' + e.textContent.slice(0, 20), ring, inView, found: e.matches(wanted) };
    }, selector);
    if (focused.body) continue;
    if (!focused.ring) faults.push(focused.name + ' shows no focus ring');
    if (!focused.inView) faults.push(focused.name + ' is out of view when focused');
    if (focused.found) return;
  }
  assert.fail('Tab never reached ' + selector);
}

// The file a key press saves, named name or matching it.
async function downloadedBy(page, folder, name) {
  await page.keyboard.press('Enter');
  const matches = (file) => (typeof name === 'string' ? file === name : name.test(file));
  for (let i = 0; i < 100; ++i) {
    const found = fs.readdirSync(folder).find(matches);
    if (found) return fs.readFileSync(path.join(folder, found));
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.fail(name + ' was not downloaded; the folder holds ' + fs.readdirSync(folder).join(', '));
}

async function selectAll(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
}

// Each step tabs to its element, then types, presses keys, opens a file
// in the focused picker or downloads with Enter.
const kPlans = { lower: '6.3', upper: '30', upperError: '10', lowerError: '3' };
const kSurvey = kSurveyCases[1];
const kRecordsFile = (name) => path.join(recordsFolder, name);
const recordsRead = (key) => (page) => page.waitForFunction((k) => window.lqasPage.records[k] !== null, {}, key);
const kCases = [
  { page: 'plans', steps: [
    { to: '#lower', type: kPlans.lower }, { to: '#upper', type: kPlans.upper },
    { to: '#upper-error', type: kPlans.upperError }, { to: '#lower-error', type: kPlans.lowerError },
    { to: '#plans-csv', download: 'plans-6.3-30-e10-3.csv',
      expected: () => cli(['plans', '--lower=6.3', '--upper=30', '--upper-error=10', '--lower-error=3',
                           '--format=csv']).out },
    { to: '#table-box', keys: ['ArrowDown', 'ArrowDown'], selected: () => window.lqasPage.selected === 2 },
    { to: '#curve-svg', download: /^oc-n\d+-d\d+\.svg$/ },
  ] },
  { page: 'rules', steps: [
    { to: '#rules-first-sample-size', type: '15' },
    { to: '#rules-balanced', keys: ['ArrowDown'], focused: '#rules-table',
      selected: () => document.getElementById('rules-table').checked },
    { to: '#rules-csv', download: 'rules-n15-30-t10-95-5-table.csv',
      expected: () => cli([...ruleArgs({ ...kRuleDefaults, firstN: '15', rule: 'table' }), '--format=csv']).out },
    { to: '#rules td[tabindex="0"]', keys: ['ArrowDown', 'ArrowRight'],
      selected: () => window.lqasPage.rules.selected.row === 1 && window.lqasPage.rules.selected.column === 1 },
    { to: '#curve-png', download: /^oc-n16-d\d+\.png$/ },
  ] },
  { page: 'oc', steps: [
    { to: '#oc-sample-size-2', type: '30' }, { to: '#oc-decision-rule-2', type: '16' },
    { to: '#oc-svg', download: 'oc-n19-d12-n30-d16.svg' },
    { to: '#oc-downloads button:nth-child(2)', download: 'oc-n30-d16.csv',
      expected: () => cli(ocArgs({ lower: '50', upper: '80' }, { n: '30', d: '16' }, 'csv')).out },
    { to: '#oc-box', keys: ['PageDown'], selected: () => document.getElementById('oc-box').scrollTop > 0 },
  ] },
  { page: 'survey', steps: [
    { to: '#survey-lower-standard', type: kSurvey.lower }, { to: '#survey-upper-standard', type: kSurvey.upper },
    { to: '#survey-classes-2', keys: ['ArrowDown'], focused: '#survey-classes-3',
      selected: () => document.getElementById('survey-classes-3').checked },
    { to: '#survey-file', upload: path.join(surveyFolder, kSurvey.file),
      settled: (page) => page.waitForFunction(() => window.lqasPage.survey.result !== null) },
    { to: '#survey-csv', download: kSurvey.names[0],
      expected: () => classifyCli(classifyArgs(kSurvey, ['--format=csv'])).out },
    { to: '#survey-box' },
  ] },
  { page: 'records', steps: [
    { to: '#records-balanced', keys: ['ArrowDown'], focused: '#records-table',
      selected: () => document.getElementById('records-table').checked },
    { to: '#records-file', upload: kRecordsFile('example-records.csv'), settled: recordsRead('records') },
    { to: '#records-indicators-file', upload: kRecordsFile('example-indicators.csv'),
      settled: recordsRead('indicatorsFile') },
    { to: '#records-areas-file', upload: kRecordsFile('example-areas.csv'), settled: recordsRead('areas') },
    { to: '#records-csv', download: 'example-records-tabulation.csv',
      expected: () => tabulateCli('example-indicators.csv', ['--rule=table', '--format=csv']).out },
    // "dont_know" from excluded to negative, beside "no".
    { to: '#records-answers select[data-folded="dont_know"]', keys: ['ArrowUp'],
      selected: () => {
        const select = document.activeElement;
        return select.value === 'negative' && window.lqasPage.records.indicators[0].kinds.dont_know.kind === 'negative';
      } },
    { to: '#records-box' },
  ] },
];

describe('the keyboard alone', () => {
  for (const c of kCases) {
    test('reaches the ' + c.page + ' page from the tabs, fills it in, opens its files and downloads its results',
         async () => {
           const { page, folder } = await openDownloadingPage();
           const faults = [];
           await tabTo(page, '#tab-plans', faults);
           for (let i = 0; i < kTabs.indexOf(c.page); ++i) await page.keyboard.press('ArrowRight');
           assert.equal(await page.evaluate(() => document.activeElement.id), 'tab-' + c.page);
           assert.equal(await page.$eval('#page-' + c.page, (e) => e.hidden), false);
           for (const step of c.steps) {
             await tabTo(page, step.to, faults);
             if (step.type !== undefined) {
               await selectAll(page);
               await page.keyboard.type(step.type);
             }
             for (const key of step.keys || []) await page.keyboard.press(key);
             if (step.selected) await page.waitForFunction(step.selected);
             // A choice redrawn must keep the keyboard where it was (or on the radio chosen).
             assert.ok(await page.evaluate((s) => document.activeElement.matches(s), step.focused || step.to),
                       'the focus left ' + step.to);
             if (step.upload) {
               // The chooser itself is the system's: the focused picker is handed the file.
               await (await page.evaluateHandle(() => document.activeElement)).uploadFile(step.upload);
               await step.settled(page);
             }
             if (step.download) {
               const file = await downloadedBy(page, folder, step.download);
               if (step.expected) assert.equal(file.toString('utf8'), step.expected(), String(step.download));
             }
           }
           assert.deepEqual(faults, []);
           await page.close();
         });
  }
});
