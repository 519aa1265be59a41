// SPDX-License-Identifier: MIT
// Each page driven as a user would (filling its fields, opening its files)
// and read back as shown, beside the matching `lqas` command's output and
// the cases the tests share.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { cli, lqas, openPage, outputDir, retype } from './harness.mjs';

export function planArgs(c) {
  const args = ['plans', '--lower=' + c.lower, '--upper=' + c.upper, '--upper-error=' + c.upperError,
                '--lower-error=' + c.lowerError];
  if (c.population) args.push('--population=' + c.population);
  return args;
}

// `lqas plans --format csv` as the page's rows: n, d, r, upper, lower.
export function expectedRows(c) {
  const { out } = cli([...planArgs(c), '--format=csv']);
  return out.trim().split('\n').slice(1).map((line) => {
    const [n, d, upper, lower] = line.split(',');
    return [n, d, String(+d + 1), upper, lower];
  });
}

export async function fill(page, c) {
  await retype(page, '#lower', c.lower);
  await retype(page, '#upper', c.upper);
  await retype(page, '#upper-error', c.upperError);
  await retype(page, '#lower-error', c.lowerError);
  await retype(page, '#population', c.population || '');
}

// Every row of the table as shown: the page keeps only the rows near the
// view in the document, so the box is scrolled through from top to bottom.
export const rows = (page) =>
  page.evaluate(async () => {
    const box = document.getElementById('table-box');
    const seen = new Map();
    const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
    const keep = box.scrollTop;
    for (let top = 0; ; top += box.clientHeight) {
      box.scrollTop = top;
      box.dispatchEvent(new Event('scroll'));
      await frame();
      for (const tr of document.querySelectorAll('#plans tbody tr[data-row]'))
        seen.set(+tr.dataset.row, [...tr.cells].map((td) => td.textContent));
      if (top + box.clientHeight >= box.scrollHeight) break;
    }
    box.scrollTop = keep;
    box.dispatchEvent(new Event('scroll'));
    return [...seen.keys()].sort((a, b) => a - b).map((i) => seen.get(i));
  });

// The curve of the selected plan, once the page has drawn it (a frame
// after the table).
export async function drawnCurve(page) {
  await page.waitForFunction(() => {
    const p = window.lqasPage;
    return p.selected >= 0 && p.curve && p.curve.n === p.plans[p.selected][0] && p.curve.d === p.plans[p.selected][1] &&
      p.curve.population === p.inputs.population;
  });
  return page.evaluate(() => window.lqasPage.curve);
}

export const kCases = [
  { name: 'the classic example', lower: '6.3', upper: '30', upperError: '10', lowerError: '3' },
  { name: 'the largest search', lower: '0', upper: '99', upperError: '20', lowerError: '20' },
  { name: 'an area of 1,000', lower: '50', upper: '80', upperError: '10', lowerError: '10', population: '1000' },
  { name: 'an area smaller than every sample', lower: '50', upper: '80', upperError: '10', lowerError: '10',
    population: '9' },
];

// The Decision rules page's fields by the keys of its cases.
export const kRuleFields = {
  firstN: 'first-sample-size', lastN: 'last-sample-size', from: 'first-target', to: 'last-target',
  step: 'target-step', gap: 'gap', upperError: 'upper-error-level', lowerError: 'lower-error-level',
  population: 'population',
};

export function ruleArgs(c) {
  const args = ['rules', '--n=' + c.firstN + '-' + c.lastN, '--targets=' + c.from + ':' + c.to + ':' + c.step,
                '--gap=' + c.gap, '--upper-error=' + c.upperError, '--lower-error=' + c.lowerError, '--rule=' + c.rule];
  if (c.population) args.push('--population=' + c.population);
  return args;
}

// The rules page makes its grid a frame after the keys that change it.
export const rulesSettled = (page) => page.waitForFunction(() => !window.lqasPage.rules.pending);

export async function fillRules(page, c) {
  for (const [key, name] of Object.entries(kRuleFields)) await retype(page, '#rules-' + name, c[key] || '');
  await page.click('#rules-' + c.rule);
  await rulesSettled(page);
}

// `lqas rules --format=csv` as the grid shows it: the targets and lower
// standards over the columns, a row per n of "r (d d)" cells, the manuals'
// r first, " *" where the risks are not both within and "-" for no rule,
// and each cell's risks.
export function expectedGrid(c) {
  const { code, out, err } = cli([...ruleArgs(c), '--format=csv']);
  assert.equal(code, 0, err);
  const targets = [], lowers = [], rows = new Map(), risks = [];
  for (const line of out.trim().split('\n').slice(1)) {
    const [n, target, lower, d, r, upper, lowerRisk, within] = line.split(',');
    if (!rows.has(n)) rows.set(n, ['n = ' + n]);
    if (rows.size === 1) {
      targets.push(target);
      lowers.push(lower);
    }
    rows.get(n).push(d === '' ? '-' : r + ' (d ' + d + ')' + (within === '1' ? '' : ' *'));
    risks.push(d === '' ? null : [upper, lowerRisk]);
  }
  return { targets, lowers, rows: [...rows.values()], risks };
}

export const shownGrid = (page) =>
  page.evaluate(() => {
    const table = document.getElementById('rules');
    const [targets, lowers] = [...table.tHead.rows].map((row) => [...row.cells].slice(1).map((c) => c.textContent));
    const rows = [...table.tBodies[0].rows].map((row) => [...row.cells].map((c) => c.textContent));
    // The risks each cell gives in its title, or null for a cell without a rule.
    const risks = [...table.tBodies[0].querySelectorAll('td')].map((td) => {
      const found = /upper risk (\d+) %, lower risk (\d+) %/.exec(td.title);
      return found ? [found[1], found[2]] : /no rule/.test(td.title) ? null : 'no risks in "' + td.title + '"';
    });
    return { targets, lowers, rows, risks };
  });

export const kRuleDefaults = {
  firstN: '12', lastN: '30', from: '10', to: '95', step: '5', gap: '30', upperError: '10', lowerError: '10',
  rule: 'balanced',
};
export const kRuleCases = [
  { name: 'the defaults', ...kRuleDefaults, file: 'rules-n12-30-t10-95-5.csv' },
  { name: 'the table convention over every n', ...kRuleDefaults, firstN: '1', lastN: '99', rule: 'table',
    file: 'rules-n1-99-t10-95-5-table.csv' },
  { name: 'an area of 500, decimal targets and other levels', ...kRuleDefaults, firstN: '10', lastN: '40',
    from: '12.5', to: '87.5', step: '2.5', gap: '25', upperError: '5', lowerError: '10', population: '500',
    file: 'rules-n10-40-t12.5-87.5-2.5-gap25-e5-10-N500.csv' },
  { name: 'the table convention in an area of 60', ...kRuleDefaults, firstN: '19', lastN: '19', population: '60',
    rule: 'table', file: 'rules-n19-19-t10-95-5-N60-table.csv' },
];

export async function openRules(options = {}) {
  const page = await openPage({ ...options, address: '#rules' });
  await page.waitForFunction(() => window.lqasPage.rules.grid !== null);
  return page;
}

// The curve drawn for the selected cell, once the page has drawn it.
export async function drawnCellCurve(page) {
  await page.waitForFunction(() => {
    const { curve, rules } = window.lqasPage;
    const { grid, selected } = rules;
    return curve && selected && curve.n === grid.sizes[0] + selected.row && curve.upper === grid.targets[selected.column];
  });
  return page.evaluate(() => window.lqasPage.curve);
}

// The Operating characteristic page: up to three plans and the shared fields.
export function ocArgs(c, plan, format) {
  const args = ['oc', '--n=' + plan.n, '--d=' + plan.d, '--lower=' + c.lower, '--upper=' + c.upper,
                '--step=' + (c.step || '1'), '--format=' + format];
  if (plan.population) args.push('--population=' + plan.population);
  return args;
}

export async function fillOc(page, c) {
  for (const k of [1, 2, 3]) {
    const plan = c.plans[k - 1] || {};
    await retype(page, '#oc-sample-size-' + k, plan.n || '');
    await retype(page, '#oc-decision-rule-' + k, plan.d || '');
    await retype(page, '#oc-population-' + k, plan.population || '');
  }
  await retype(page, '#oc-lower-standard', c.lower);
  await retype(page, '#oc-upper-standard', c.upper);
  await retype(page, '#oc-upper-error-level', c.upperError || '10');
  await retype(page, '#oc-lower-error-level', c.lowerError || '10');
  await retype(page, '#oc-step', c.step || '1');
}

// `lqas oc`'s table of each plan as the page shows it: the heading lines,
// then one column of P(above) per plan beside the levels.
export function expectedOc(c) {
  const tables = c.plans.map((plan) => {
    const { code, out, err } = cli(ocArgs(c, plan, 'table'));
    assert.equal(code, 0, err);
    const [head, body] = out.split('\n\n');
    return { heading: head.split('\n'), rows: body.trim().split('\n').slice(1).map((l) => l.trim().split(/\s+/)) };
  });
  const rows = tables[0].rows.map((row, i) => [row[0], ...tables.map((t) => t.rows[i][1])]);
  return { headings: tables.map((t) => t.heading), rows };
}

export const shownOc = (page) =>
  page.evaluate(() => ({
    headings: [...document.querySelectorAll('#oc-headings .oc-heading')]
      .map((div) => [...div.querySelectorAll('p')].map((p) => p.textContent)),
    rows: [...document.getElementById('oc-table').tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
  }));

export const ocDrawn = (page, count) =>
  page.waitForFunction((n) => {
    const oc = window.lqasPage.oc;
    return oc.plot && !oc.stale && document.querySelectorAll('#oc-plot polyline').length === n;
  }, {}, count);

export const kOcCases = [
  { name: 'one plan', lower: '50', upper: '80', plans: [{ n: '19', d: '12' }], files: ['oc-n19-d12.csv'] },
  { name: 'three curves, one in a population, by 0.5 %', lower: '40', upper: '75', upperError: '5', lowerError: '10',
    step: '0.5', plans: [{ n: '19', d: '10' }, { n: '30', d: '16', population: '200' }, { n: '12', d: '6' }],
    files: ['oc-n19-d10-s0.5.csv', 'oc-n30-d16-N200-s0.5.csv', 'oc-n12-d6-s0.5.csv'] },
  { name: 'decimal standards', lower: '6.3', upper: '30', plans: [{ n: '25', d: '3' }, { n: '50', d: '6' }],
    files: ['oc-n25-d3.csv', 'oc-n50-d6.csv'] },
];

// The Survey results page: tables of areas written where the test runs,
// classified by the page and by lqas classify.
export const kSurveyFiles = {
  'survey.csv': 'area,n,positives,population\nNorth,19,14,\n"South, hills",19,3,500\nEast,12,6,\nWest,1,1,\n' +
    'Centre,30,21,2000\n',
  'counts.tsv': 'Area\tpositives\tn\nOne\t7\t12\nTwo\t2\t12\n',
  'faulty.csv': 'area,n,positives\nA,19,4\nB,abc,3\n',
  'no-positives.csv': 'area,n\nA,19\n',
  'too-many.csv': 'area,n,positives\nA,19,24\n',
  'no-rule.csv': 'area,n,positives\nA,12,1\nB,60,9\nC,1,0\n',
};
export const surveyFolder = path.resolve(outputDir, 'survey-files');
fs.mkdirSync(surveyFolder, { recursive: true });
for (const [name, text] of Object.entries(kSurveyFiles)) fs.writeFileSync(path.join(surveyFolder, name), text);

export function classifyArgs(c, extra = []) {
  const args = ['classify', c.file, '--lower=' + c.lower, '--upper=' + c.upper, '--upper-error=' + (c.upperError || '10'),
                '--lower-error=' + (c.lowerError || '10'), '--rule=' + (c.rule || 'balanced'),
                '--classes=' + (c.classes || '2'), ...extra];
  if (c.population) args.push('--population=' + c.population);
  return args;
}

export function classifyCli(args) {
  try {
    return { code: 0, out: execFileSync(lqas, args, { encoding: 'utf8', cwd: surveyFolder }), err: '' };
  } catch (error) {
    return { code: error.status, out: error.stdout, err: error.stderr };
  }
}

// RFC 4180 lines as fields, for the CSV of lqas classify.
export function csvRows(text) {
  const rows = [];
  for (const line of text.trim().split('\n').slice(1)) {
    const fields = [];
    for (let at = 0; at <= line.length;) {
      if (line[at] === '"') {
        let end = at + 1, field = '';
        for (;;) {
          const close = line.indexOf('"', end);
          field += line.slice(end, close);
          if (line[close + 1] === '"') { field += '"'; end = close + 2; } else { at = close + 2; break; }
        }
        fields.push(field);
      } else {
        const comma = line.indexOf(',', at);
        const end = comma < 0 ? line.length : comma;
        fields.push(line.slice(at, end));
        at = end + 1;
      }
    }
    rows.push(fields.map((field) => (field === '' ? '-' : field)));
  }
  return rows;
}

export async function fillSurvey(page, c) {
  await retype(page, '#survey-lower-standard', c.lower);
  await retype(page, '#survey-upper-standard', c.upper);
  await retype(page, '#survey-upper-error-level', c.upperError || '10');
  await retype(page, '#survey-lower-error-level', c.lowerError || '10');
  await retype(page, '#survey-population', c.population || '');
  await page.click('#survey-' + (c.rule || 'balanced'));
  await page.click('#survey-classes-' + (c.classes || '2'));
  const input = await page.$('#survey-file');
  await input.uploadFile(path.join(surveyFolder, c.file));
  await page.waitForFunction((name) => {
    const s = window.lqasPage.survey;
    return s.file && s.file.name === name && (s.result || s.tableError);
  }, {}, c.file);
}

export const shownSurvey = (page) =>
  page.evaluate(() => ({
    rows: [...document.getElementById('survey-areas').tBodies[0].rows].map((tr) => [...tr.cells].map((c) => c.textContent)),
    overall: [...document.querySelectorAll('#survey-overall p')].map((p) => p.textContent),
  }));

export const kSurveyCases = [
  { name: 'two classes', file: 'survey.csv', lower: '50', upper: '80', names: ['survey-classified-50-80.csv',
                                                                              'survey-overall-50-80.csv'] },
  { name: 'three classes', file: 'survey.csv', lower: '40', upper: '75', classes: '3',
    names: ['survey-classified-40-75-3.csv', 'survey-overall-40-75-3.csv'] },
  { name: 'the table convention, other levels and a population, from a tab-separated file', file: 'counts.tsv',
    lower: '20', upper: '50', upperError: '5', lowerError: '15', population: '800', rule: 'table',
    names: ['counts-classified-20-50-e5-15-N800-table.csv', 'counts-overall-20-50-e5-15-N800-table.csv'] },
  { name: 'areas without a rule', file: 'no-rule.csv', lower: '1', upper: '10', rule: 'table',
    names: ['no-rule-classified-1-10-table.csv', 'no-rule-overall-1-10-table.csv'] },
];

// The Survey records page, on the example files of docs/, against lqas
// tabulate run on the same files.
export const docsFolder = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../../docs');
export const recordsFolder = path.resolve(outputDir, 'records-files');
fs.mkdirSync(recordsFolder, { recursive: true });
for (const name of ['example-records.csv', 'example-indicators.csv', 'example-areas.csv'])
  fs.copyFileSync(path.join(docsFolder, name), path.join(recordsFolder, name));

export function tabulateCli(indicators, extra = []) {
  const args = ['tabulate', 'example-records.csv', '--indicators=' + indicators, '--area=Supervision area',
                '--areas=example-areas.csv', ...extra];
  try {
    return { code: 0, out: execFileSync(lqas, args, { encoding: 'utf8', cwd: recordsFolder, stdio: 'pipe' }), err: '' };
  } catch (error) {
    return { code: error.status, out: error.stdout, err: error.stderr };
  }
}

// The table form's area rows as cells (its columns stand two spaces or
// more apart) and its lines per indicator.
export function tabulationTable(text) {
  const [, table, summaries] = text.trimEnd().split('\n\n');
  return { rows: table.split('\n').slice(1).map((line) => line.split(/ {2,}/)), summaries: summaries.split('\n') };
}

// The records page works in a worker: settled once the newest change is
// drawn.
export const recordsSettled = (page) => page.waitForFunction(() => {
  const s = window.lqasPage.records;
  return s && !s.busy && (s.result || s.fault);
});

export async function openRecordsFiles(page, { indicators = 'example-indicators.csv', areas = true } = {}) {
  await (await page.$('#records-file')).uploadFile(path.join(recordsFolder, 'example-records.csv'));
  await page.waitForFunction(() => window.lqasPage.records.records !== null);
  if (areas) {
    await (await page.$('#records-areas-file')).uploadFile(path.join(recordsFolder, 'example-areas.csv'));
    await page.waitForFunction(() => window.lqasPage.records.areas !== null);
  }
  if (indicators) {
    await (await page.$('#records-indicators-file')).uploadFile(path.join(recordsFolder, indicators));
    await page.waitForFunction(() => window.lqasPage.records.indicatorsFile !== null);
  }
}

export const shownTabulation = (page) =>
  page.evaluate(() => ({
    rows: [...document.getElementById('records-tabulation').tBodies[0].rows].map((tr) =>
      [...tr.cells].map((c) => c.textContent)),
    summaries: [...document.querySelectorAll('#records-summaries p')].map((p) => p.textContent),
  }));

// The answer select of the selected indicator for a folded answer.
export async function assignAnswer(page, folded, kind) {
  await page.waitForFunction(() => !window.lqasPage.records.busy);
  const id = await page.$$eval('#records-answers select', (selects, f) => selects.find((s) => s.dataset.folded === f).id,
                               folded);
  await page.select('#' + id, kind);
}
