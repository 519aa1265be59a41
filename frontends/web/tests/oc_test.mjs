// SPDX-License-Identifier: MIT
// The Operating characteristic page against `lqas oc`.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { cli, downloadedFile, openDownloadingPage, openPage, retype } from './harness.mjs';
import { ocArgs, fillOc, expectedOc, shownOc, ocDrawn, kOcCases } from './page_drivers.mjs';

describe('the operating characteristic page', () => {
  for (const c of kOcCases) {
    test('shows the tables of lqas oc and downloads their CSV for ' + c.name, async () => {
      const { page, folder } = await openDownloadingPage({ address: '#oc' });
      await fillOc(page, c);
      await ocDrawn(page, c.plans.length);
      assert.deepEqual(await shownOc(page), expectedOc(c));
      for (let i = 0; i < c.plans.length; ++i) {
        const csv = await downloadedFile(page, folder, '#oc-downloads button:nth-child(' + (i + 1) + ')', c.files[i]);
        assert.equal(csv.toString('utf8'), cli(ocArgs(c, c.plans[i], 'csv')).out, c.files[i]);
      }
      await page.close();
    });
  }

  test('downloads the curves as SVG and PNG, named after the plans', async () => {
    const c = kOcCases[1];
    const { page, folder } = await openDownloadingPage({ address: '#oc' });
    await fillOc(page, c);
    await ocDrawn(page, 3);
    const svg = (await downloadedFile(page, folder, '#oc-svg', 'oc-n19-d10-n30-d16-N200-n12-d6.svg')).toString();
    assert.equal((svg.match(/<polyline/g) || []).length, 3);
    const png = await downloadedFile(page, folder, '#oc-png', 'oc-n19-d10-n30-d16-N200-n12-d6.png');
    assert.deepEqual([...png.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
    await page.close();
  });

  test('places the mark labels and the legend where they hide each other nothing, on a phone too', async () => {
    for (const width of [360, 1200]) {
      const page = await openPage({ width, height: 800, address: '#oc' });
      await fillOc(page, kOcCases[1]);
      await ocDrawn(page, 3);
      const { area, labels, legend } = await page.evaluate(() => window.lqasPage.oc.plot);
      assert.equal(labels.length, 2, 'width ' + width);
      assert.ok(legend, 'width ' + width);
      const boxes = [...labels, legend];
      const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
      for (let i = 0; i < boxes.length; ++i) {
        const [x, y, w, h] = boxes[i];
        assert.ok(x >= area[0] && y >= area[1] && x + w <= area[0] + area[2] + 0.1 && y + h <= area[1] + area[3] + 0.1,
                  'width ' + width + ': box ' + i + ' leaves the plot');
        for (let j = i + 1; j < boxes.length; ++j)
          assert.ok(!overlap(boxes[i], boxes[j]), 'width ' + width + ': boxes ' + i + ' and ' + j + ' overlap');
      }
      // The texts drawn fit the boxes the core was given.
      const wider = await page.evaluate(() => {
        const { labels } = window.lqasPage.oc.plot;
        return [...document.querySelectorAll('#oc-plot .plot-label')]
          .map((text, i) => text.getBBox().width - labels[i][2]).filter((excess) => excess > 1);
      });
      assert.deepEqual(wider, [], 'width ' + width);
      await page.close();
    }
  });

  test('refuses a plan\'s field with the core\'s message at that plan and marks the rest out of date', async () => {
    const page = await openPage({ address: '#oc' });
    await fillOc(page, kOcCases[2]);
    await ocDrawn(page, 2);
    const mended = await shownOc(page);
    // The tables of the last accepted text on the way, d = 5.
    await retype(page, '#oc-decision-rule-2', '5');
    await ocDrawn(page, 2);
    const before = await shownOc(page);
    await page.type('#oc-decision-rule-2', '1');
    assert.equal(await page.$eval('#oc-decision-rule-2', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#oc-decision-rule-2-message', (e) => e.textContent),
                 'The decision rule d may not exceed the sample size n.');
    assert.equal(await page.$eval('#oc-stale', (e) => e.hidden), false);
    assert.equal(await page.$eval('#oc-svg', (e) => e.disabled), true);
    assert.deepEqual(await shownOc(page), before);
    await retype(page, '#oc-lower-standard', 'abc');
    const { code, err } = cli(ocArgs({ ...kOcCases[2], lower: 'abc' }, kOcCases[2].plans[0], 'table'));
    assert.equal(code, 1);
    assert.equal(await page.$eval('#oc-lower-standard-message', (e) => e.textContent), err.trim());
    await retype(page, '#oc-lower-standard', '6.3');
    await retype(page, '#oc-decision-rule-2', '6');
    await ocDrawn(page, 2);
    assert.equal(await page.$eval('#oc-decision-rule-2', (e) => e.getAttribute('aria-invalid')), null);
    assert.deepEqual(await shownOc(page), mended);
    await page.close();
  });
});
