// SPDX-License-Identifier: MIT
// The Survey results page's SLEAC mode: a table of areas' cases, opened
// or pasted, classified by the module as `lqas sleac` does for
// case-finding effectiveness and treatment coverage, with the overall
// estimates and the test of patchy coverage in the core's words, and
// the core's CSV and report as they are. Its standards and recovering
// factor start at the core's.
import { html, paragraphs, setHtml } from './dom.js';
import { bodyRow, fillTable, headRow } from './table.js';

export function createSleacMode(app, page) {
  const $ = (id) => document.getElementById(id);
  const { core, t } = app;
  const { decimal } = app.i18n;
  const kFields = ['lower-standard', 'upper-standard', 'recovering-factor'];
  const inputs = Object.fromEntries(kFields.map((name) => [name, $('sleac-' + name)]));
  for (const [name, input] of Object.entries(inputs)) input.defaultValue = input.value = app.limits.sleacFields[name];
  const mode = $('sleac-mode');
  const table = $('sleac-table');

  // What the tests read: the last result and whether it is out of date.
  const state = { result: null, stale: false, file: '' };
  app.state.sleac = state;

  const active = () => mode.value === 'sleac';

  function showParts() {
    for (const part of document.querySelectorAll('#sleac [data-sleac]')) {
      part.hidden = !active();
      part.toggleAttribute('data-print-skip', !active());
    }
    $('sleac').toggleAttribute('data-print-skip', !active());
    $('sleac-results').hidden = !active();
    $('survey-results').hidden = active();
  }

  function setStale(stale) {
    state.stale = stale;
    $('sleac-stale').hidden = !stale;
    $('sleac-box').classList.toggle('stale', stale);
    for (const id of ['sleac-csv', 'sleac-overall-csv', 'sleac-report'])
      $(id).disabled = stale || state.result === null;
  }

  // shared: the page's classes and rule, as the core takes them.
  function update(shared) {
    showParts();
    if (!active()) return;
    const answer = core.ask('sleac', {
      ...shared,
      table: table.value,
      'lower-standard': app.coreNumber(inputs['lower-standard'].value),
      'upper-standard': app.coreNumber(inputs['upper-standard'].value),
      'recovering-factor': inputs['recovering-factor'].value,
    });
    const faults = answer.faults || [];
    for (const [name, input] of Object.entries(inputs))
      app.mark(input, app.faultMessage(faults.find((f) => f.field === name)));
    const tableFault = answer.fileFault ? app.fileFault(state.file || t('sleac.pasted'), answer.fileFault) : '';
    app.mark(table, tableFault);
    if (faults.length > 0 || answer.fileFault || table.value.trim() === '') {
      setStale(state.result !== null && table.value.trim() !== '');
      if (table.value.trim() === '') {
        state.result = null;
        render();
      }
      return;
    }
    state.result = answer;
    render();
    setStale(false);
  }

  function render() {
    const result = state.result;
    const names = [
      t('sleac.area'),
      t('sleac.cases-in'),
      t('sleac.cases-out'),
      t('sleac.rec-in'),
      t('sleac.rec-out'),
      t('sleac.cf'),
      t('sleac.class'),
      t('sleac.tc'),
      t('sleac.class'),
    ];
    const className = (name) => t('sleac.class-' + name.replace(' ', '-'));
    const shown = (percent) => (percent === null ? '' : decimal(percent));
    fillTable(
      $('sleac-areas'),
      result ? headRow(names) : [],
      result
        ? result.rows.map((row) =>
            bodyRow(row[0], [
              row[1],
              row[2],
              row[3],
              row[4],
              shown(row[5]),
              className(row[6]),
              shown(row[7]),
              className(row[8]),
            ]),
          )
        : [],
    );
    $('sleac-count').textContent = result ? '(' + result.rows.length + ')' : '';
    setHtml($('sleac-warnings'), result ? paragraphs(result.warnings) : html``);
    $('sleac-overall').textContent = result ? result.overallReport : '';
  }

  // A file opened is read into the table, which can then be edited.
  $('sleac-file').addEventListener('change', async (event) => {
    const [file] = event.target.files;
    if (!file) return;
    state.file = file.name;
    table.value = await file.text();
    page.update();
  });
  table.addEventListener('input', () => {
    state.file = '';
  });

  const save = (suffix, text, type) => {
    if (!state.stale && state.result) app.download('sleac' + suffix, new Blob([text], { type }));
  };
  $('sleac-csv').addEventListener('click', () => save('.csv', state.result.csv, 'text/csv'));
  $('sleac-overall-csv').addEventListener('click', () => save('-overall.csv', state.result.overallCsv, 'text/csv'));
  $('sleac-report').addEventListener('click', () => save('.txt', state.result.report, 'text/plain'));
  showParts();
  setStale(false);

  return {
    active,
    update,
    // The address and the stored inputs: the table itself stays out.
    fields: { 'sleac-mode': mode, ...Object.fromEntries(kFields.map((name) => ['sleac-' + name, inputs[name]])) },
  };
}
