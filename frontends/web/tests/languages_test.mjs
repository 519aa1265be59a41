// SPDX-License-Identifier: MIT
// The page in each of its languages: chosen from the browser's languages or
// the selector, switched without losing an input, numbers read and shown
// with the language's decimal sign, the core's refusals worded from their
// reason codes, and no label, button, heading or tab clipped or on top of
// another at a desktop's and a phone's width. Takes the Plans page's
// screenshot in each translation.
//
// LQAS_SITE (the built page), LQAS_EXE (lqas), LQAS_CHROMIUM and
// LQAS_OUTPUT_DIR come from CTest.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';
import { browser, cli, openPage, outputDir, retype, site } from './harness.mjs';
import {
  classifyArgs, classifyCli, expectedOc, fillOc, fillSurvey, openRecordsFiles, recordsFolder, recordsSettled, shownOc,
  shownSurvey, shownTabulation, tabulateCli, tabulationTable,
} from './page_drivers.mjs';

// The catalogues as the page registers them, read the same way here.
function catalogue(code) {
  const text = fs.readFileSync(path.join(path.resolve(site), 'i18n_' + code + '.js'), 'utf8');
  return JSON.parse(text.slice(text.indexOf('{', text.indexOf('register(')), text.lastIndexOf('}') + 1));
}
const kLanguages = ['en', 'fr', 'es', 'pt'];
const kCatalogues = Object.fromEntries(kLanguages.map((code) => [code, catalogue(code)]));
const kTabs = ['plans', 'rules', 'oc', 'survey', 'records'];

const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
const shownLanguage = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang, chosen: document.getElementById('language').value,
  title: document.querySelector('h1').textContent,
  tabs: [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.textContent),
}));

function expectedLanguage(code) {
  const c = kCatalogues[code];
  return { lang: code, chosen: code, title: c['page.title'], tabs: kTabs.map((tab) => c['tab.' + tab]) };
}

describe('the page in each language', () => {
  test('starts in the first of the browser languages it has, else in English', async () => {
    for (const [languages, code] of [
      [['en-US'], 'en'], [['fr-FR', 'en'], 'fr'], [['es-419'], 'es'], [['pt-BR', 'pt'], 'pt'],
      [['de-DE', 'pt-PT', 'fr'], 'pt'], [['de-DE', 'nl'], 'en'],
    ]) {
      const page = await openPage({ language: languages });
      assert.deepEqual(await shownLanguage(page), expectedLanguage(code), languages.join());
      await page.close();
    }
  });

  test('switches from the selector at once, keeps every input, and is remembered', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage({ language: ['en-US'], context });
    await retype(page, '#lower', '6.3');
    await retype(page, '#upper', '30');
    await retype(page, '#population', '1000');
    const plans = await page.evaluate(() => JSON.stringify(window.lqasPage.plans));
    for (const code of ['fr', 'es', 'pt', 'en']) {
      await page.select('#language', code);
      await page.waitForFunction((c) => document.documentElement.lang === c, {}, code);
      assert.deepEqual(await shownLanguage(page), expectedLanguage(code));
      assert.equal(await text(page, '#tab-rules'), kCatalogues[code]['tab.rules']);
      assert.equal(await page.$eval('#lower', (e) => e.value), code === 'en' ? '6.3' : '6,3', code);
      assert.equal(await page.$eval('#population', (e) => e.value), '1000', code);
      assert.equal(await page.evaluate(() => JSON.stringify(window.lqasPage.plans)), plans, code);
    }
    await page.select('#language', 'es');
    await page.waitForFunction(() => document.documentElement.lang === 'es');
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.lqasPage && window.lqasPage.ready);
    assert.deepEqual(await shownLanguage(page), expectedLanguage('es'));
    await context.close();
  });

  test('words a refused field in French from its reason, and shows the core\'s own message in English', async () => {
    // English as lqas plans says it where the command checks the field.
    const refusal = (args) => {
      const refused = cli(['plans', ...args]);
      assert.equal(refused.code, 1, args.join(' '));
      return refused.err.trim();
    };
    const rows = [
      { field: '#lower', typed: 'abc', kept: '50', en: refusal(['--lower=abc', '--upper=80']),
        fr: 'Indiquez un nombre (%) pour le seuil inférieur.' },
      { field: '#upper', typed: '99.5', kept: '80', en: refusal(['--lower=50', '--upper=99.5']),
        fr: 'Le seuil supérieur ne peut pas dépasser 99,0\u00a0%.' },
      { field: '#upper-error', typed: '0', kept: '10', en: 'The error level must be a whole number from 1 to 20.',
        fr: "Le niveau d'erreur doit être un nombre entier de 1 à 20." },
    ];
    for (const code of ['en', 'fr']) {
      const page = await openPage({ language: [code] });
      for (const row of rows) {
        await retype(page, row.field, code === 'fr' ? row.typed.replace('.', ',') : row.typed);
        assert.equal(await text(page, row.field + '-message'), row[code], code + ' ' + row.field);
        await retype(page, row.field, row.kept);
        assert.equal(await text(page, row.field + '-message'), '', code + ' ' + row.field);
      }
      // A population below the largest n, worded with the grid's own bound
      // and the language's digit groups.
      await page.click('#tab-rules');
      await retype(page, '#rules-population', '5');
      await page.waitForFunction(() => document.getElementById('rules-population-message').textContent !== '');
      assert.equal(await text(page, '#rules-population-message'), code === 'en'
        ? 'The population size must be a whole number from 30 to 10,000,000.'
        : 'La taille de la population doit être un nombre entier de 30 à 10\u202f000\u202f000.');
      await page.close();
    }
  });

  // A missing column's wording lists the columns there are, as lqas does.
  const kFrenchFileFaults = [
    { name: 'not a whole number', file: 'faulty.csv',
      shown: 'faulty.csv, ligne 3, colonne 2\u00a0: la valeur «\u00a0abc\u00a0» de la colonne n n\'est pas un nombre entier' },
    { name: 'missing column', file: 'no-positives.csv',
      shown: 'no-positives.csv, ligne 1\u00a0: l\'en-tête n\'a pas de colonne «\u00a0positives\u00a0» ' +
        '(colonnes présentes\u00a0: "area", "n")' },
  ];
  for (const c of kFrenchFileFaults) {
    test('words a file\'s fault at its line and column in French from its reason: ' + c.name, async () => {
      const page = await openPage({ language: ['fr'], address: '#survey' });
      await fillSurvey(page, { file: c.file, lower: '50', upper: '80' });
      assert.equal(await text(page, '#survey-file-message'), c.shown);
      await page.close();
    });
  }

  test('words the lines under the tables in French from the figures, and in English as lqas writes them', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage({ language: ['fr'], address: '#oc', context });
    const oc = { lower: '6.3', upper: '30', plans: [{ n: '25', d: '3', population: '400' }] };
    await fillOc(page, { ...oc, lower: '6,3' });
    await page.waitForFunction(() => document.querySelectorAll('#oc-headings p').length === 5);
    const nb = '\u00a0';
    assert.deepEqual((await shownOc(page)).headings, [[
      "Courbe d'efficacité du plan n = 25, d = 3 (règle de décision r = 4)",
      'Une zone est classée au-dessus quand plus de 3 des 25 cas de l\'échantillon sont positifs.',
      `Taille de la population${nb}: 400 (tirage sans remise)`,
      `Seuil inférieur 6,3${nb}%${nb}: risque inférieur (classée au-dessus) 7${nb}%`,
      `Seuil supérieur 30${nb}%${nb}: risque supérieur (classée en dessous) 3${nb}%`,
    ]]);

    await page.click('#tab-survey');
    const survey = { file: 'survey.csv', lower: '50', upper: '80' };
    await fillSurvey(page, survey);
    assert.deepEqual((await shownSurvey(page)).overall, [
      `Zones${nb}: 5, au-dessus${nb}: 3, en dessous${nb}: 2`, `Couverture globale${nb}: 61,89${nb}% (zones de même poids)`,
      `Intervalle à 95${nb}%${nb}: indéfini, une zone a n = 1`]);

    await page.click('#tab-records');
    await openRecordsFiles(page);
    await recordsSettled(page);
    assert.deepEqual((await shownTabulation(page)).summaries, [
      `Measles${nb}: 2 zones (au-dessus 1, en dessous 1)${nb}; couverture 75,00${nb}%, intervalle à 95${nb}% de ` +
        `45,37${nb}% à 100,00${nb}%, pondérée par la population`,
      `Bed net${nb}: 2 zones (faible 0, moyenne 1, élevée 1)${nb}; couverture 71,88${nb}%, intervalle à 95${nb}% de ` +
        `33,09${nb}% à 100,00${nb}%, pondérée par la population`]);

    // English from the same figures, line for line as the commands write them.
    await page.select('#language', 'en');
    await recordsSettled(page);
    assert.deepEqual((await shownTabulation(page)).summaries,
                     tabulationTable(tabulateCli('example-indicators.csv').out).summaries);
    assert.deepEqual((await shownSurvey(page)).overall,
                     classifyCli(classifyArgs(survey, ['--overall'])).out.trim().split('\n'));
    assert.deepEqual((await shownOc(page)).headings, expectedOc(oc).headings);
    await context.close();
  });

  test('words a file\'s message and the column choices again when the language is switched', async () => {
    fs.writeFileSync(path.join(recordsFolder, 'quote.csv'), 'id,ar"ea\n1,Nord\n');
    const page = await openPage({ language: ['fr'], address: '#records' });
    await (await page.$('#records-file')).uploadFile(path.join(recordsFolder, 'quote.csv'));
    await page.waitForFunction(() => document.getElementById('records-file-message').textContent !== '');
    const shown = () => page.evaluate(() => [document.getElementById('records-file-message').textContent,
                                             document.getElementById('records-area-column').options[0].textContent,
                                             document.getElementById('records-column').options[0].textContent]);
    const french = await shown();
    assert.match(french[0], /^quote\.csv, ligne 1, colonne 2/);
    await page.select('#language', 'en');
    await page.waitForFunction(() => document.documentElement.lang === 'en');
    assert.deepEqual(await shown(), [
      'quote.csv: line 1, column 2: a quote inside a field that does not start with one',
      kCatalogues.en['records.choose-area'], kCatalogues.en['records.choose']]);
    await page.select('#language', 'fr');
    await page.waitForFunction(() => document.documentElement.lang === 'fr');
    assert.deepEqual(await shown(), french);
    await page.close();
  });

  test('reads and shows a decimal comma in French', async () => {
    const page = await openPage({ language: ['fr-FR'] });
    await retype(page, '#lower', '6,3');
    await retype(page, '#upper', '30');
    const expected = cli(['plans', '--lower=6.3', '--upper=30', '--format=csv']).out.trim().split('\n').slice(1)
      .map((line) => line.split(',').map(Number));
    assert.deepEqual(await page.evaluate(() => window.lqasPage.plans), expected);
    await page.waitForFunction(() => document.querySelector('#curve svg'));
    assert.match(await text(page, '#curve-caption'), /à 6,3\u00a0%\.$/);
    assert.match(await page.$eval('#curve svg', (svg) => svg.textContent), /inférieur 6,3\u00a0%/);
    // The curve table's levels and probabilities, as lqas oc gives them
    // with a comma for the point.
    await page.click('#tab-oc');
    await retype(page, '#oc-step', '0,5');
    await page.waitForFunction(() => document.querySelectorAll('#oc-table tbody tr').length > 150);
    const shown = await page.$$eval('#oc-table tbody tr:nth-child(121) > *', (cells) => cells.map((c) => c.textContent));
    const oc = cli(['oc', '--n=19', '--d=12', '--step=0.5', '--format=csv']).out.trim().split('\n')[121].split(',');
    assert.deepEqual(shown, [oc[0].replace('.', ',') + '\u00a0%', oc[1].replace('.', ',')]);
    await page.close();
  });
});

// Every label, button, legend, heading, table heading and tab in view whose
// text is cut off or runs out of its box, or that covers a sibling.
function layoutFaults() {
  const visible = (e) => {
    const box = e.getBoundingClientRect();
    return box.width > 0 && box.height > 0;
  };
  const elements = [...document.querySelectorAll('label, button, legend, h1, h2, h3, th, [role="tab"]')]
    .filter(visible);
  const name = (e) => e.tagName.toLowerCase() + (e.id ? '#' + e.id : '') + ' "' + e.textContent.trim().slice(0, 40) + '"';
  const faults = [];
  for (const e of elements) {
    const box = e.getBoundingClientRect();
    if (e.scrollWidth > e.clientWidth + 1) faults.push('clipped: ' + name(e));
    const range = document.createRange();
    range.selectNodeContents(e);
    if ([...range.getClientRects()].some((r) => r.width > 0 && (r.right > box.right + 1 || r.left < box.left - 1)))
      faults.push('runs out of its box: ' + name(e));
  }
  for (const e of elements) {
    for (const f of elements) {
      if (e.parentElement !== f.parentElement || !(e.compareDocumentPosition(f) & Node.DOCUMENT_POSITION_FOLLOWING))
        continue;
      const a = e.getBoundingClientRect(), b = f.getBoundingClientRect();
      if (Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&
          Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1)
        faults.push('overlaps: ' + name(e) + ' and ' + name(f));
    }
  }
  return faults;
}

describe('the layout in each language', () => {
  test('clips no text and piles no text on another, on every page at 1280 and 360 pixels', async () => {
    const found = [];
    for (const code of kLanguages) {
      for (const width of [1280, 360]) {
        const page = await openPage({ language: [code], width });
        for (const tab of kTabs) {
          await page.click('#tab-' + tab);
          await page.waitForFunction((t) => !document.getElementById('page-' + t).hidden, {}, tab);
          found.push(...(await page.evaluate(layoutFaults)).map((fault) => `${code} ${width} ${tab}: ${fault}`));
        }
        if (width === 1280 && code !== 'en') {
          await page.click('#tab-plans');
          await page.waitForFunction(() => document.querySelector('#curve svg'));
          await page.screenshot({ path: path.join(outputDir, 'web-plans-' + code + '.png'), fullPage: true });
        }
        await page.close();
      }
    }
    assert.deepEqual(found, []);
  });
});
