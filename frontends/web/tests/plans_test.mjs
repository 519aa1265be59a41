// SPDX-License-Identifier: MIT
// The Plans page against `lqas plans` and `lqas oc`: the table, its
// refusals while typing, the selected plan's curve and the downloads.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { cli, clickRow, downloadedFile, openDownloadingPage, openPage, retype } from './harness.mjs';
import { planArgs, expectedRows, fill, rows, drawnCurve, kCases } from './page_drivers.mjs';

describe('the plan table', () => {
  for (const c of kCases) {
    test('holds the rows of lqas plans for ' + c.name, async () => {
      const page = await openPage();
      await fill(page, c);
      await page.waitForFunction(() => !window.lqasPage.noPlansPending);
      assert.deepEqual(await rows(page), expectedRows(c));
      await page.close();
    });
  }

  test('marks a refused field with the classic message and keeps the last valid plans', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    const before = await rows(page);
    await retype(page, '#lower', 'abc');
    const { code, err } = cli(planArgs({ ...kCases[0], lower: 'abc' }));
    assert.equal(code, 1);
    assert.equal(await page.$eval('#lower', (e) => e.getAttribute('aria-invalid')), 'true');
    assert.equal(await page.$eval('#lower-message', (e) => e.textContent), err.trim());
    assert.deepEqual(await rows(page), before);
    await retype(page, '#lower', '6.3');
    assert.equal(await page.$eval('#lower', (e) => e.getAttribute('aria-invalid')), null);
    await page.close();
  });

  test('refuses a population that is not a whole number, as lqas plans does', async () => {
    for (const { language, text } of [
      { language: 'en-US', text: '2.5' }, { language: 'en-US', text: '25.9' }, { language: 'en-US', text: '2,5' },
      { language: 'es-ES', text: '1.000,5' }, { language: 'es-ES', text: '1,000' },
    ]) {
      const page = await openPage({ language });
      await fill(page, kCases[0]);
      await retype(page, '#population', text);
      assert.equal(await page.$eval('#population', (e) => e.getAttribute('aria-invalid')), 'true', language + ' ' + text);
      // The plans stay those of the last valid text typed on the way, never
      // those of the digits run together (2.5 read as 25).
      const shown = await page.evaluate(() => window.lqasPage.inputs.population);
      assert.notEqual(shown, +text.replace(/[.,]/g, ''), language + ' ' + text);
      assert.equal(cli(planArgs({ ...kCases[0], population: text })).code, 2, text);
      await page.close();
    }
    const page = await openPage({ language: 'es-ES' });
    await fill(page, { ...kCases[0], population: '1.000' });
    assert.deepEqual(await rows(page), expectedRows({ ...kCases[0], population: '1000' }));
    await page.close();
  });

  test('checks every field on every change, so a mended field loses its message', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    await retype(page, '#lower', 'abc');
    await retype(page, '#upper-error', '0');
    await retype(page, '#lower', '6.3');
    assert.equal(await page.$eval('#lower', (e) => e.getAttribute('aria-invalid')), null);
    assert.equal(await page.$eval('#lower-message', (e) => e.textContent), '');
    assert.equal(await page.$eval('#upper-error', (e) => e.getAttribute('aria-invalid')), 'true');
    await page.close();
  });

  test('reads a French population grouped by any space a French user types', async () => {
    const expected = expectedRows({ ...kCases[0], population: '1500' });
    for (const space of [' ', '\u00a0', '\u202f']) {
      const page = await openPage({ language: 'fr-FR' });
      await fill(page, { ...kCases[0], lower: '6,3', population: '1' + space + '500' });
      const name = 'U+' + space.codePointAt(0).toString(16).padStart(4, '0');
      assert.equal(await page.$eval('#population', (e) => e.getAttribute('aria-invalid')), null, name);
      assert.deepEqual(await rows(page), expected, name);
      await page.close();
    }
  });

  test('reads a decimal comma where the page\'s language writes one, and echoes it', async () => {
    const page = await openPage({ language: 'es-ES' });
    await fill(page, { ...kCases[0], lower: '6,3' });
    assert.deepEqual(await rows(page), expectedRows(kCases[0]));
    await clickRow(page, '#plans tbody tr:nth-child(2)');
    await drawnCurve(page);
    assert.match(await page.$eval('#curve svg', (svg) => svg.textContent), /inferior 6,3 %/);
    await page.close();
  });
});

const selectedRowInView = (page) =>
  page.evaluate(() => {
    const box = document.getElementById('table-box');
    const row = box.querySelector('tr[aria-selected="true"]');
    if (!row) return false;
    const [outer, inner] = [box.getBoundingClientRect(), row.getBoundingClientRect()];
    return inner.top >= outer.top && inner.bottom <= outer.bottom + 1;
  });

const selectedPlan = (page) =>
  page.evaluate(() => window.lqasPage.plans[window.lqasPage.selected].slice(0, 2).map(String));

describe('the plan page while typing', () => {
  test('says no plans were found only once a population being typed pauses or is left', async () => {
    const page = await openPage({ language: 'fr-FR' });
    await fill(page, { ...kCases[2], population: '' });
    const before = await rows(page);
    // How long after the last key the message shows, each time it does.
    await page.evaluate(() => {
      window.noPlans = { typedAt: 0, after: [] };
      const message = document.getElementById('no-plans');
      document.getElementById('population').addEventListener('input', () => {
        window.noPlans.typedAt = performance.now();
      });
      new MutationObserver(() => {
        if (!message.hidden) window.noPlans.after.push(performance.now() - window.noPlans.typedAt);
      }).observe(message, { attributes: true });
    });
    const noPlans = () => page.$eval('#no-plans', (e) => (e.hidden ? '' : e.textContent));
    // "1" and "15" on the way to 1 500 fit no plan.
    await page.type('#population', '1 500');
    assert.deepEqual(await rows(page), expectedRows({ ...kCases[2], population: '1500' }));
    assert.deepEqual(await page.evaluate(() => window.noPlans.after), []);
    // A size no plan fits, then a pause: said then, in the page's language.
    await retype(page, '#population', '9');
    await page.waitForFunction(() => !document.getElementById('no-plans').hidden);
    assert.match(await noPlans(), /^Aucun plan trouvé\s!$/);
    const after = await page.evaluate(() => window.noPlans.after);
    assert.equal(after.length, 1);
    assert.ok(after[0] >= 500, 'said ' + after[0] + ' ms after the key');
    // Left at once: said at once.
    await retype(page, '#population', '');
    assert.deepEqual(await rows(page), before);
    await page.type('#population', '8');
    await page.keyboard.press('Tab');
    assert.match(await noPlans(), /^Aucun plan trouvé\s!$/);
    await page.close();
  });

  test('marks the plans and the curve out of date while a field is refused, and gives no file of them', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    await retype(page, '#upper', '99.5');
    const shown = await page.evaluate(() => ({
      stale: !document.getElementById('plans-stale').hidden,
      csv: document.getElementById('plans-csv').disabled,
      svg: document.getElementById('curve-svg').disabled,
      png: document.getElementById('curve-png').disabled,
      curve: document.getElementById('curve-section').classList.contains('stale'),
    }));
    assert.deepEqual(shown, { stale: true, csv: true, svg: true, png: true, curve: true });
    await retype(page, '#upper', '30');
    await drawnCurve(page);
    assert.equal(await page.$eval('#plans-stale', (e) => e.hidden), true);
    assert.equal(await page.$eval('#plans-csv', (e) => e.disabled), false);
    assert.equal(await page.$eval('#curve-svg', (e) => e.disabled), false);
    await page.close();
  });

  test('says no plans were found in an area smaller than every sample, and offers no empty files', async () => {
    const page = await openPage();
    await fill(page, kCases[3]);
    await page.waitForFunction(() => !window.lqasPage.noPlansPending);
    assert.equal(await page.$eval('#no-plans', (e) => (e.hidden ? '' : e.textContent)), 'No plans found!');
    assert.equal(await page.$eval('#curve-caption', (e) => e.textContent), 'No plans found!');
    for (const button of ['#plans-csv', '#curve-svg', '#curve-png'])
      assert.equal(await page.$eval(button, (e) => e.disabled), true, button);
    await page.close();
  });

  test('keeps the chosen plan in view, through an error level typed on the way that leaves it out', async () => {
    const page = await openPage();
    await fill(page, kCases[1]);
    assert.ok(await selectedRowInView(page), 'the selected row is out of view');
    // A plan far down whose upper risk is above 2 %, so that the upper
    // error level 2, typed on the way to 20, leaves it out.
    const all = expectedRows(kCases[1]);
    const index = all.findIndex((row, i) => i > 200 && +row[3] > 2);
    await page.evaluate((i) => {
      const box = document.getElementById('table-box');
      box.scrollTop = i * box.querySelector('tr[data-row]').getBoundingClientRect().height;
      box.dispatchEvent(new Event('scroll'));
    }, index);
    await clickRow(page, '#plans tr[data-row="' + index + '"]');
    await retype(page, '#upper-error', '2');
    assert.deepEqual(await selectedPlan(page), all.find((row) => +row[3] <= 2).slice(0, 2));
    await page.type('#upper-error', '0');
    assert.deepEqual(await selectedPlan(page), all[index].slice(0, 2));
    assert.ok(await selectedRowInView(page), 'the chosen row is out of view');
    const curve = await drawnCurve(page);
    assert.deepEqual([String(curve.n), String(curve.d)], all[index].slice(0, 2));
    await page.close();
  });

  test('names the table and the selection for screen readers and marks it without colour', async () => {
    const page = await openPage();
    await fill(page, kCases[0]);
    await clickRow(page, '#plans tbody tr:nth-child(3)');
    const found = await page.evaluate(() => {
      const table = document.getElementById('plans');
      const selected = table.querySelector('tr[aria-selected="true"]');
      return {
        role: table.getAttribute('role'),
        name: document.getElementById(table.getAttribute('aria-labelledby')).textContent.trim(),
        live: document.getElementById('curve-caption').getAttribute('aria-live'),
        selected: selected.dataset.row,
        mark: getComputedStyle(selected.cells[0], '::before').content,
      };
    });
    assert.deepEqual(found, { role: 'grid', name: 'Plans (' + expectedRows(kCases[0]).length + ')', live: 'polite',
                              selected: '2', mark: '"▶ "' });
    await page.close();
  });
});

describe('the curve', () => {
  test('of a selected plan is the curve of lqas oc', async () => {
    const page = await openPage();
    await fill(page, kCases[2]);
    await clickRow(page, '#plans tbody tr:nth-child(4)');
    const [n, d] = (await rows(page))[3];
    const curve = await drawnCurve(page);
    assert.deepEqual([curve.n, curve.d], [+n, +d]);
    const { out } = cli(['oc', '--n=' + n, '--d=' + d, '--population=1000', '--step=0.2', '--format=csv']);
    const expected = out.trim().split('\n').slice(1).map((line) => {
      const [level, p] = line.split(',');
      return [Math.round(+level * 100), Math.round(+p * 1e6)];
    });
    assert.deepEqual(curve.points, expected);
    const drawn = await page.$eval('#curve polyline', (line) => line.getAttribute('points').split(' ').length);
    assert.equal(drawn, expected.length);
    assert.equal(await page.$$eval('#curve .plot-standard', (lines) => lines.length), 2);
    await page.close();
  });

  test('follows the arrow keys through the table', async () => {
    const page = await openPage();
    await page.focus('#table-box');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    const second = (await rows(page))[2];
    const curve = await drawnCurve(page);
    assert.deepEqual([String(curve.n), String(curve.d)], second.slice(0, 2));
    await page.close();
  });
});

describe('downloads', () => {
  let page, folder;

  before(async () => {
    ({ page, folder } = await openDownloadingPage());
    await fill(page, kCases[0]);
  });

  after(() => page.close());

  const downloaded = (button, name) => downloadedFile(page, folder, button, name);

  test('the plans as the CSV of lqas plans', async () => {
    const csv = await downloaded('#plans-csv', 'plans-6.3-30-e10-3.csv');
    assert.equal(csv.toString('utf8'), cli([...planArgs(kCases[0]), '--format=csv']).out);
  });

  test('the curve as SVG and PNG', async () => {
    const { n, d } = await drawnCurve(page);
    const svg = (await downloaded('#curve-svg', 'oc-n' + n + '-d' + d + '.svg')).toString('utf8');
    assert.match(svg, /^<svg[^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
    assert.match(svg, /<polyline/);
    const png = await downloaded('#curve-png', 'oc-n' + n + '-d' + d + '.png');
    assert.deepEqual([...png.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  });
});
