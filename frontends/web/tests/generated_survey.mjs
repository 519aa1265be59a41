// SPDX-License-Identifier: MIT
// A survey as large as a test needs, shaped as the benchmark's
// (bench/generated_records.cpp): 20 indicators, each asked of a quarter of
// the respondents, 200 respondents an area, answers spelled in several
// ways. Written as records.csv, indicators.csv and areas.csv.

import fs from 'node:fs';
import path from 'node:path';

const kIndicators = 20;
const kPerArea = 200;
const kAnswers = ['Yes', 'yes', 'YES', 'yes', 'yes', 'no', 'No', 'no', 'dont_know', 'no'];

export function writeGeneratedSurvey(folder, records) {
  fs.mkdirSync(folder, { recursive: true });
  const columns = Array.from({ length: kIndicators }, (_, k) => 'q' + (k + 1));
  const indicators = ['indicator,column,positive,negative,excluded,lower,upper,classes',
    ...columns.map((column, k) => 'Indicator ' + (k + 1) + ',' + column + ',yes,no,dont_know,' + (21 + k) + ',' +
      (51 + k) + ',' + (k % 2 === 0 ? 2 : 3))];
  const areas = Math.ceil(records / kPerArea);
  const areaLines = ['area,population', ...Array.from({ length: areas }, (_, a) => 'Area ' + a + ',')];
  // A fixed linear congruential sequence: the same file on every run.
  let seed = 11;
  const next = () => {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return (seed >>> 16) % kAnswers.length;
  };
  const lines = ['_uuid,area,' + columns.join(',')];
  for (let r = 0; r < records; ++r) {
    const within = r % kPerArea;
    const answers = columns.map((_, k) => ((within + k) % 4 === 0 ? kAnswers[next()] : ''));
    lines.push('uuid-' + r + ',Area ' + Math.floor(r / kPerArea) + ',' + answers.join(','));
  }
  fs.writeFileSync(path.join(folder, 'records.csv'), lines.join('\n') + '\n');
  fs.writeFileSync(path.join(folder, 'indicators.csv'), indicators.join('\n') + '\n');
  fs.writeFileSync(path.join(folder, 'areas.csv'), areaLines.join('\n') + '\n');
  return folder;
}

// Opens a generated survey on the records page: the indicators and the
// areas first, then the records, whose change is then the one that runs
// long. Returns once the records file is chosen.
export async function openGeneratedSurvey(page, folder) {
  for (const [input, name, kept] of [['#records-indicators-file', 'indicators.csv', 'indicatorsFile'],
                                      ['#records-areas-file', 'areas.csv', 'areas']]) {
    await (await page.$(input)).uploadFile(path.join(folder, name));
    await page.waitForFunction((k) => window.lqasPage.records[k] !== null && !window.lqasPage.records.busy, {}, kept);
  }
  await (await page.$('#records-file')).uploadFile(path.join(folder, 'records.csv'));
}
