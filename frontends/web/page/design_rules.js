// SPDX-License-Identifier: MIT
// The Decision rules page under a cluster design or the exact risk rule:
// the grid the core makes, a row per lot (k clusters, or n), each cell
// the rule r = d + 1 then d, and the core's CSV as it is.
import { html } from './dom.js';
import { fillTable } from './table.js';

export function createDesignRules(app, panel) {
  const $ = (id) => document.getElementById(id);
  const { core, t } = app;
  const { decimal } = app.i18n;
  // What the tests read: the grid shown and whether it is out of date.
  const state = { grid: null, stale: false, name: '' };
  app.state.designRules = state;

  function setStale(stale) {
    state.stale = stale;
    $('design-rules-stale').hidden = !stale;
    $('design-rules-box').classList.toggle('stale', stale);
    $('design-rules-csv').disabled = stale || state.grid === null;
  }

  // Shows the section, or the page's own one.
  function show(shown) {
    $('design-rules-results').hidden = !shown;
    $('rule-results').hidden = shown;
    if (!shown) panel.mark([]);
  }

  // fields: the page's grid fields; name: the CSV's. The faults, which the
  // page marks at its own fields (pageFields) and the panel at the design's.
  function update(fields, name, pageFields) {
    const answer = core.ask('design-rules', { ...fields, ...panel.request() });
    const faults = answer.faults || [];
    panel.mark(faults, pageFields);
    if (faults.length > 0) {
      setStale(state.grid !== null);
      return faults;
    }
    Object.assign(state, { grid: answer, name });
    render();
    setStale(false);
    return [];
  }

  function cellHtml(cell, n, column) {
    const g = state.grid;
    const place = { n, target: decimal(g.targets[column]), lower: decimal(g.lowers[column]) };
    if (cell === null) return html`<td class="none" title="${t('rules.cell-none', place)}">-</td>`;
    const figures = {
      ...place,
      d: cell.d,
      r: cell.d + 1,
      upperRisk: decimal(cell.upperRisk),
      lowerRisk: decimal(cell.lowerRisk),
    };
    const title = t(cell.within ? 'rules.cell' : 'rules.cell-flagged', figures);
    const rule = html`${cell.d + 1} <span class="rule-d">(d ${cell.d})</span>${cell.within ? '' : ' *'}`;
    return html`<td class="${cell.within ? 'within' : 'flagged'}" title="${title}">${rule}</td>`;
  }

  function render() {
    const g = state.grid;
    const columnHeads = (values) => values.map((value) => html`<th scope="col">${decimal(value)}</th>`);
    const head = html`<tr><th scope="col">${t('rules.target')}</th>${columnHeads(g.targets)}</tr><tr class="lowers"><th scope="col">${t('rules.lower')}</th>${columnHeads(g.lowers)}</tr>`;
    const body = g.rows.map(
      (row) =>
        html`<tr><th scope="row">${g.heading} = ${row.head}</th>${row.cells.map((cell, column) =>
          cellHtml(cell, row.n, column),
        )}</tr>`,
    );
    fillTable($('design-rules'), head, body);
    $('design-rule-count').textContent = '(' + g.rows.length + ' × ' + g.targets.length + ')';
    $('design-rules-note').textContent =
      g.perCluster === null ? t('design.rules-note-n') : t('design.rules-note-k', { m: g.perCluster });
  }

  $('design-rules-csv').addEventListener('click', () => {
    if (!state.stale && state.grid !== null) app.download(state.name, new Blob([state.grid.csv], { type: 'text/csv' }));
  });
  setStale(false);

  return { show, update, setStale, stale: () => state.stale };
}
