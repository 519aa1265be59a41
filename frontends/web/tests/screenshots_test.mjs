// SPDX-License-Identifier: MIT
// The README's desktop screenshots of the pages other than Plans (whose
// screenshot the layout test takes), each with a typical input, into
// LQAS_OUTPUT_DIR; docs/ holds the copies the README shows.

import path from 'node:path';
import { test } from 'node:test';

import { openPage, outputDir, retype } from './harness.mjs';
import {
  docsFolder, fillOc, kOcCases, ocDrawn, openRecordsFiles, recordsSettled, rulesSettled,
} from './page_drivers.mjs';

const kPages = [
  { page: 'rules', open: (page) => rulesSettled(page) },
  { page: 'oc', open: async (page) => {
    await fillOc(page, kOcCases[1]);
    await ocDrawn(page, 3);
  } },
  { page: 'survey', open: async (page) => {
    await (await page.$('#survey-file')).uploadFile(path.join(docsFolder, 'example-survey.csv'));
    await page.waitForFunction(() => window.lqasPage.survey.result !== null);
    await retype(page, '#survey-area-sample-size', '19');
    await retype(page, '#survey-area-positives', '14');
  } },
  { page: 'records', open: async (page) => {
    await openRecordsFiles(page);
    await recordsSettled(page);
  } },
];

test('the desktop screenshots of the rules, operating characteristic and both survey pages are taken', async () => {
  for (const c of kPages) {
    const page = await openPage({ width: 1200, height: 900, address: '#' + c.page });
    await c.open(page);
    // The curve follows its table by a frame; no field keeps the focus ring.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot({ path: path.join(outputDir, 'web-desktop-' + c.page + '.png'), fullPage: true });
    await page.close();
  }
});
