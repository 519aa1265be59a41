// SPDX-License-Identifier: MIT
// The Decision rules page: the inputs of `lqas rules`, read and checked by
// the module, a grid of one rule per sample size and target, the curve of
// the selected cell, and the grid as the CSV of `lqas rules`.
import { createCoreClient } from './core_client.js';
import { createDesignPanel } from './design_panel.js';
import { createDesignRules } from './design_rules.js';
import { fromHtml, html } from './dom.js';
import { fillTable } from './table.js';

export function createRulesPage(app) {
  const $ = (id) => document.getElementById(id);
  const { core, limits, t } = app;
  const { decimal } = app.i18n;
  // The grid is made in a worker: the largest takes a second or more.
  const grids = createCoreClient(app.module, () => app.i18n.language());
  // The module's field names, which are also the fields' keys in the address.
  const kFieldNames = [
    'first-sample-size',
    'last-sample-size',
    'first-target',
    'last-target',
    'target-step',
    'gap',
    'upper-error-level',
    'lower-error-level',
    'population',
  ];
  const inputs = Object.fromEntries(kFieldNames.map((name) => [name, $('rules-' + name)]));
  for (const field of [inputs['upper-error-level'], inputs['lower-error-level']]) {
    field.min = limits.minErrorLevel;
    field.max = limits.maxErrorLevel;
  }
  // The core's first texts, a population left empty.
  const kDefaults = { ...limits.fields, population: '' };
  for (const name of kFieldNames) inputs[name].value = kDefaults[name];
  const convention = {
    get value() {
      return $('rules-table').checked ? 'table' : 'balanced';
    },
    set value(text) {
      $(text === 'table' ? 'rules-table' : 'rules-balanced').checked = true;
    },
  };

  // The design's choices, and its grid when one is made.
  const design = createDesignPanel(app, 'rules-design');
  const designRules = createDesignRules(app, design);

  // What the tests read: the grid shown, the inputs it was made from,
  // whether it is out of date, the selected cell, and whether a grid is
  // being made. Every change is numbered (seq); a grid is drawn only for
  // the newest, and pending clears only when the newest change is shown.
  const state = { grid: null, stale: false, selected: null, pending: false, seq: 0 };
  Object.defineProperty(state, 'runsIn', { get: () => grids.where, enumerable: true });
  app.state.rules = state;

  function typed() {
    const text = Object.fromEntries(kFieldNames.map((name) => [name, inputs[name].value]));
    for (const name of ['first-target', 'last-target', 'target-step', 'gap']) text[name] = app.coreNumber(text[name]);
    text.rule = convention.value;
    return text;
  }

  function update() {
    const text = typed();
    const fields = {
      ...Object.fromEntries(kFieldNames.map((name) => [name, text[name]])),
      'group-separator': app.groupSeparator,
      convention: text.rule,
    };
    design.refresh();
    designRules.show(design.active());
    if (design.active()) {
      updateDesign(text, fields);
      return;
    }
    // The fields are checked here at once; only the grid waits.
    const fault = (core.ask('rules-check', fields).faults || [])[0];
    for (const name of kFieldNames) app.mark(inputs[name], fault && name === fault.field ? fault.message : '');
    const seq = ++state.seq;
    if (fault) {
      setPending(false);
      setStale(state.grid !== null);
      return;
    }
    setPending(true);
    grids.request('rules', { fields }, { latest: 'rules' }).then((made) => {
      if (made === undefined || seq !== state.seq) return;
      show(made, text, seq, fields);
    });
  }

  // The design's grid in place of the page's own; the core reads and
  // checks every field, the rows' k among them.
  function updateDesign(text, fields) {
    ++state.seq;
    setPending(false);
    const faults = designRules.update(fields, designCsvName(text), kFieldNames);
    for (const name of kFieldNames) {
      const fault = faults.find((f) => f.field === name);
      app.mark(inputs[name], fault ? fault.message : '');
    }
    app.curve.clear('');
  }

  function show({ answer, cells }, text, seq, fields) {
    const rows = answer.sizes[1] - answer.sizes[0] + 1;
    const columns = answer.targets.length;
    state.grid = { ...answer, population: answer.population ?? -1, rows, columns, cells, inputs: text, fields, seq };
    setStale(false);
    render();
    const keep =
      state.selected && state.selected.row < rows && state.selected.column < columns
        ? state.selected
        : { row: 0, column: 0 };
    select(keep.row, keep.column, false);
    setPending(false);
  }

  // Out of date while the worker makes the next grid; the look comes late
  // (style.css), so that a grid made at once does not flicker.
  function setPending(pending) {
    state.pending = pending;
    $('rule-box').classList.toggle('pending', pending);
    $('rules-pending').hidden = !pending;
    $('rules-csv').disabled = state.stale || pending || state.grid === null;
  }

  function setStale(stale) {
    state.stale = stale;
    $('rules-stale').hidden = !stale;
    $('rule-box').classList.toggle('stale', stale);
    $('rules-csv').disabled = stale || state.pending || state.grid === null;
    app.refreshCurveState();
  }

  // One cell's figures: d (-1 for none), both risks, and whether both are
  // within the levels.
  function cell(row, column) {
    const at = (row * state.grid.columns + column) * 4;
    const c = state.grid.cells;
    return { d: c[at], upperRisk: c[at + 1], lowerRisk: c[at + 2], within: c[at + 3] === 1 };
  }

  function describe(row, column) {
    const g = state.grid;
    const { d, upperRisk, lowerRisk, within } = cell(row, column);
    const place = { n: g.sizes[0] + row, target: decimal(g.targets[column]), lower: decimal(g.lowers[column]) };
    if (d < 0) return t('rules.cell-none', place);
    return t(within ? 'rules.cell' : 'rules.cell-flagged', { ...place, d, r: d + 1, upperRisk, lowerRisk });
  }

  // The manuals' rule r first, then the d the module gives: "13 (d 12)",
  // as the workbench writes it; d in smaller type, so that r leads and a
  // laptop's grid keeps its usual targets in view.
  const ruleHtml = (d) => html`${d + 1} <span class="rule-d">(d ${d})</span>`;

  function cellHtml(row, column) {
    const { d, within } = cell(row, column);
    const text = d < 0 ? '-' : html`${ruleHtml(d)}${within ? '' : ' *'}`;
    const kind = d < 0 ? 'none' : within ? 'within' : 'flagged';
    return html`<td class="${kind}" data-row="${row}" data-column="${column}" tabindex="-1" title="${describe(row, column)}">${text}</td>`;
  }

  // The head and body of the grid's target columns from to to.
  function gridHtml(from, to) {
    const g = state.grid;
    const targets = g.targets.slice(from, to),
      lowers = g.lowers.slice(from, to);
    const columnHeads = (values) => values.map((value) => html`<th scope="col">${decimal(value)}</th>`);
    const head = html`<tr><th scope="col">${t('rules.target')}</th>${columnHeads(targets)}</tr><tr class="lowers"><th scope="col">${t('rules.lower')}</th>${columnHeads(lowers)}</tr>`;
    const body = [];
    for (let row = 0; row < g.rows; ++row) {
      const cells = [];
      for (let column = from; column < to; ++column) cells.push(cellHtml(row, column));
      body.push(html`<tr><th scope="row">n = ${g.sizes[0] + row}</th>${cells}</tr>`);
    }
    return { head, body };
  }

  function render() {
    const g = state.grid;
    const { head, body } = gridHtml(0, g.columns);
    fillTable($('rules'), head, body);
    $('rule-count').textContent = '(' + g.rows + ' × ' + g.columns + ')';
  }

  // On a landscape sheet in small type, 12 targets of "13 (d 12) *" and
  // the n column fit the narrowest common paper; a wider grid is printed
  // as several tables of at most that many, in as even parts as they go.
  const kPrintedTargets = 12;

  function renderForPrint() {
    const g = state.grid;
    const box = $('rules-print');
    box.replaceChildren();
    if (!g) return;
    const parts = Math.ceil(g.columns / kPrintedTargets);
    const size = Math.ceil(g.columns / parts);
    for (let from = 0; from < g.columns; from += size) {
      const { head, body } = gridHtml(from, Math.min(g.columns, from + size));
      box.append(fromHtml(html`<table class="rules-printed"><thead>${head}</thead><tbody>${body}</tbody></table>`));
    }
  }

  function cellElement(row, column) {
    return $('rules').querySelector('td[data-row="' + row + '"][data-column="' + column + '"]');
  }

  // Scrolls the grid's box, not the page, to show a cell clear of the
  // sticky headers.
  function reveal(element) {
    const box = $('rule-box');
    const head = $('rules').tHead.offsetHeight;
    const side = element.parentElement.cells[0].offsetWidth;
    const top = element.offsetTop,
      left = element.offsetLeft;
    if (top - head < box.scrollTop) box.scrollTop = top - head;
    else if (top + element.offsetHeight > box.scrollTop + box.clientHeight)
      box.scrollTop = top + element.offsetHeight - box.clientHeight;
    if (left - side < box.scrollLeft) box.scrollLeft = left - side;
    else if (left + element.offsetWidth > box.scrollLeft + box.clientWidth)
      box.scrollLeft = left + element.offsetWidth - box.clientWidth;
  }

  function select(row, column, focus) {
    const before = $('rules').querySelector('td[aria-selected="true"]');
    if (before) {
      before.removeAttribute('aria-selected');
      before.tabIndex = -1;
    }
    state.selected = { row, column };
    const element = cellElement(row, column);
    element.setAttribute('aria-selected', 'true');
    element.tabIndex = 0;
    if (focus) {
      element.focus({ preventScroll: true });
      reveal(element);
    }
    $('rule-detail').textContent = describe(row, column);
    if (app.activePage() === 'rules') showCurve();
  }

  function showCurve() {
    if (!state.grid || !state.selected) {
      app.curve.clear('');
      return;
    }
    const { row, column } = state.selected;
    const g = state.grid;
    const { d } = cell(row, column);
    const n = g.sizes[0] + row;
    if (d < 0) {
      app.curve.clear(t('rules.no-curve', { n, target: decimal(g.targets[column]) }));
      return;
    }
    app.curve.show(n, d, {
      population: g.population,
      lower: g.lowers[column],
      upper: g.targets[column],
      lowerTyped: decimal(g.lowers[column]),
      upperTyped: decimal(g.targets[column]),
      upperError: g.levels[0],
      lowerError: g.levels[1],
    });
  }

  function onGridKey(event) {
    if (!state.grid || !state.selected) return;
    const { row, column } = state.selected;
    const moves = {
      ArrowDown: [1, 0],
      ArrowUp: [-1, 0],
      ArrowRight: [0, 1],
      ArrowLeft: [0, -1],
      PageDown: [10, 0],
      PageUp: [-10, 0],
      Home: [0, -Infinity],
      End: [0, Infinity],
    };
    const move = moves[event.key];
    if (!move) return;
    event.preventDefault();
    const clamp = (value, count) => Math.min(count - 1, Math.max(0, value));
    select(clamp(row + move[0], state.grid.rows), clamp(column + move[1], state.grid.columns), true);
  }

  // Named after what it holds: rules-n12-30-t10-95-5.csv, and whatever
  // differs from the defaults after it.
  function csvName() {
    const i = state.grid.inputs;
    return gridName(i, 'n' + i['first-sample-size'] + '-' + i['last-sample-size'], state.grid.population);
  }

  // Under a design: rules-k5-6-m10-t10-95-5-exact.csv, or the sample sizes
  // when not in clusters.
  function designCsvName(i) {
    const asked = design.request();
    const rows = design.clusters()
      ? (asked.clusters ? 'k' + asked.clusters + '-' : '') + 'm' + asked['per-cluster']
      : 'n' + i['first-sample-size'] + '-' + i['last-sample-size'];
    // Only a name: the digits typed stand for the population.
    const name = gridName(i, rows, design.clusters() ? -1 : +i.population.replace(/\D/g, ''));
    return asked.risk === 'exact' ? name.replace(/\.csv$/, '-exact.csv') : name;
  }

  function gridName(i, rows, population) {
    let name = 'rules-' + rows + '-t' + i['first-target'] + '-' + i['last-target'] + '-' + i['target-step'];
    if (i.gap !== kDefaults.gap) name += '-gap' + i.gap;
    if (
      i['upper-error-level'] !== kDefaults['upper-error-level'] ||
      i['lower-error-level'] !== kDefaults['lower-error-level']
    )
      name += '-e' + i['upper-error-level'] + '-' + i['lower-error-level'];
    if (population > 0) name += '-N' + population;
    if (i.rule === 'table') name += '-table';
    return name + '.csv';
  }

  // The CSV comes from the worker that made the grid shown: the button is
  // off while a newer one is pending.
  async function downloadCsv() {
    if (!state.grid || state.stale || state.pending) return;
    const name = csvName();
    const csv = await grids.request('rulesCsv', { fields: state.grid.fields });
    if (csv !== undefined) app.download(name, new Blob([csv], { type: 'text/csv' }));
  }

  $('rules').tBodies[0].addEventListener('click', (event) => {
    const td = event.target.closest('td[data-row]');
    if (td) select(+td.dataset.row, +td.dataset.column, true);
  });
  $('rules').addEventListener('keydown', onGridKey);
  $('rules-csv').addEventListener('click', downloadCsv);
  setStale(false);

  return {
    name: 'rules',
    form: $('rule-inputs'),
    fields: { ...inputs, rule: convention, ...design.fields },
    update,
    stale: () => (design.active() ? designRules.stale() : state.stale),
    shown: () => (design.active() ? app.curve.clear('') : showCurve()),
    beforePrint: renderForPrint,
    // Paper names the choice of rule in words, not only by its name.
    printLines: () => [t('print.rule-' + convention.value)],
    afterPrint: () => $('rules-print').replaceChildren(),
  };
}
