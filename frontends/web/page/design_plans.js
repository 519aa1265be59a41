// SPDX-License-Identifier: MIT
// The Plans page under a design beyond the simple random sample: every
// lot (k clusters of m, or n) with its rules within the error levels as
// the core lists them, E[N] at both standards when curtailed, and the
// core's report and CSV as they are.
import { html, setHtml } from './dom.js';
import { headRow } from './table.js';

export function createDesignPlans(app, panel) {
  const $ = (id) => document.getElementById(id);
  const { core, t } = app;
  const { decimal } = app.i18n;
  // What the tests read: the rows shown, the report and the CSV.
  const state = { rows: [], report: '', csv: '', stale: false, name: '' };
  app.state.designPlans = state;

  function setStale(stale) {
    state.stale = stale;
    $('design-plans-stale').hidden = !stale;
    $('design-plans-box').classList.toggle('stale', stale);
    $('design-plans-csv').disabled = $('design-plans-report').disabled = stale || state.rows.length === 0;
  }

  // Shows the section, or the page's own one.
  function show(shown) {
    $('design-plans-results').hidden = !shown;
    $('results').hidden = shown;
    if (!shown) panel.mark([]);
  }

  // fields: the page's plan fields, read and accepted; name: the files'.
  function update(fields, name, pageFields) {
    const answer = core.ask('design-plans', { ...fields, ...panel.request() });
    const faults = answer.faults || (answer.fileFault ? [answer.fileFault] : []);
    panel.mark(faults, pageFields);
    if (faults.length > 0) {
      setStale(state.report !== '');
      return faults;
    }
    Object.assign(state, { rows: answer.rows, report: answer.report, csv: answer.csv, name });
    render();
    setStale(false);
    return [];
  }

  function render() {
    const curtailed = state.rows.some((row) => row.expectedAtLower !== null);
    const clustered = state.rows.some((row) => row.clusters !== null);
    const names = [
      ...(clustered ? ['k', 'm'] : []),
      'n',
      'd',
      t('column.upper-risk'),
      t('column.lower-risk'),
      ...(curtailed ? [t('design.expected-lower'), t('design.expected-upper')] : []),
    ];
    const cells = (row) => [
      ...(clustered ? [row.clusters, row.perCluster] : []),
      row.n,
      row.d,
      decimal(row.upperRisk),
      decimal(row.lowerRisk),
      ...(curtailed ? [decimal(row.expectedAtLower), decimal(row.expectedAtUpper)] : []),
    ];
    const table = $('design-plans');
    setHtml(table.tHead, headRow(names));
    setHtml(
      table.tBodies[0],
      state.rows.map((row) => html`<tr>${cells(row).map((cell) => html`<td>${cell}</td>`)}</tr>`),
    );
    $('design-plan-count').textContent = '(' + state.rows.length + ')';
    $('design-no-plans').hidden = state.rows.length > 0;
    $('design-no-plans').textContent = app.coreText(app.limits.noPlansMessage, 'plans.none');
    $('design-plans-text').textContent = state.report;
  }

  const save = (suffix, text, type) => {
    if (!state.stale && state.rows.length > 0) app.download(state.name + suffix, new Blob([text], { type }));
  };
  $('design-plans-csv').addEventListener('click', () => save('.csv', state.csv, 'text/csv'));
  $('design-plans-report').addEventListener('click', () => save('.txt', state.report, 'text/plain'));
  setStale(false);

  return { show, update, setStale, stale: () => state.stale };
}
