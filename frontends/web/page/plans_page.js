// SPDX-License-Identifier: MIT
// The Plans page: reads the four inputs and the population as they are
// typed, asks the module for every plan, lists them, and draws the curve
// of the selected one.
'use strict';

window.Lqas = window.Lqas || {};

window.Lqas.createPlansPage = function (app) {
  const $ = (id) => document.getElementById(id);
  const { core, limits, state } = app;
  const fields = {
    lower: $('lower'), upper: $('upper'), upperError: $('upper-error'), lowerError: $('lower-error'),
    population: $('population'),
  };
  // The spin arrows' bounds, from the module like every other limit.
  for (const field of [fields.upperError, fields.lowerError]) {
    field.min = limits.minErrorLevel;
    field.max = limits.maxErrorLevel;
  }
  Object.assign(state, { plans: [], inputs: null, selected: -1, stale: false, lastUpdateMs: 0 });
  // The plan last chosen by hand (n, d): kept through inputs typed on the
  // way that leave it out, and selected again once it is back.
  let chosen = null;

  // The module's field names, by which its faults name the fields.
  const byCoreName = {
    'lower-standard': fields.lower, 'upper-standard': fields.upper, 'upper-error-level': fields.upperError,
    'lower-error-level': fields.lowerError, population: fields.population,
  };

  // The inputs as the module takes them, every field read, checked and
  // marked by the core on every change, so that no field keeps a message
  // after it was mended; valid is false when one is at fault.
  function readInputs() {
    const lower = app.coreNumber(fields.lower.value), upper = app.coreNumber(fields.upper.value);
    const answer = JSON.parse(core.planFields(lower, upper, fields.upperError.value, fields.lowerError.value,
                                              fields.population.value, app.groupSeparator));
    const faults = answer.error || [];
    for (const [name, field] of Object.entries(byCoreName)) {
      const fault = faults.find((f) => f.field === name);
      app.mark(field, app.i18n.faultText(fault));
    }
    if (faults.length > 0) return { valid: false };
    return {
      valid: true, lower, upper, lowerTyped: fields.lower.value, upperTyped: fields.upper.value,
      upperError: answer.fields.upperError, lowerError: answer.fields.lowerError, population: answer.fields.population,
    };
  }

  function update() {
    const start = performance.now();
    const typed = readInputs();
    if (!typed.valid) {
      setStale(state.inputs !== null);
      return;
    }
    const answer = JSON.parse(core.plans(typed.lower, typed.upper, typed.upperError, typed.lowerError,
                                         typed.population));
    const { valid, ...inputs } = typed;
    state.plans = answer.plans;
    state.inputs = inputs;
    setStale(false);
    renderTable();
    let keep = chosen ? state.plans.findIndex((p) => p[0] === chosen[0] && p[1] === chosen[1]) : -1;
    if (keep < 0 && state.plans.length > 0) keep = 0;
    select(keep, true);
    state.lastUpdateMs = performance.now() - start;
  }

  // While a field is refused the table and the curve are those of the
  // last accepted inputs: said so, and not downloaded as if current.
  function setStale(stale) {
    state.stale = stale;
    $('plans-stale').hidden = !stale;
    $('table-box').classList.toggle('stale', stale);
    $('plans-csv').disabled = stale || state.plans.length === 0;
    app.refreshCurveState();
  }

  // Only the rows in view and a margin around them are in the document,
  // between two spacers of the height of the rest: thousands of plans cost
  // a few dozen rows per keystroke and per scroll.
  const kRowsAround = 40;
  let rowHeight = 0;

  function renderTable() {
    let smallest = Infinity;
    for (const plan of state.plans) smallest = Math.min(smallest, plan[0]);
    state.smallest = smallest;
    $('plans').setAttribute('aria-rowcount', String(state.plans.length + 1));
    $('plan-count').textContent = '(' + state.plans.length + ')';
    $('no-plans').hidden = state.plans.length > 0;
    $('no-plans').textContent = app.coreText(limits.noPlansMessage, 'plans.none');
    renderRows();
  }

  function rowHtml(i) {
    const [n, d, upper, lower] = state.plans[i];
    return '<tr data-row="' + i + '" aria-rowindex="' + (i + 2) + '"' +
      (n === state.smallest ? ' class="smallest"' : '') + (i === state.selected ? ' aria-selected="true"' : '') +
      '><td>' + n + '</td><td>' + d + '</td><td>' + (d + 1) + '</td><td>' + upper + '</td><td>' + lower +
      '</td></tr>';
  }

  // Paper has no scrolling: every row is drawn for a print, and only those
  // in view again after it.
  let printing = false;

  function renderRows() {
    const box = $('table-box');
    const body = $('plans').tBodies[0];
    const count = state.plans.length;
    if (printing) {
      body.innerHTML = state.plans.map((_, i) => rowHtml(i)).join('');
      return;
    }
    if (rowHeight === 0 && count > 0 && box.clientHeight > 0) {
      body.innerHTML = rowHtml(0);
      rowHeight = body.rows[0].getBoundingClientRect().height || 28;
    }
    const height = rowHeight || 28;
    const inView = Math.ceil(box.clientHeight / height);
    const first = Math.max(0, Math.floor(box.scrollTop / height) - kRowsAround);
    const last = Math.min(count, first + inView + 2 * kRowsAround);
    const html = [];
    if (first > 0) html.push('<tr class="spacer" aria-hidden="true" style="height:' + first * height + 'px"></tr>');
    for (let i = first; i < last; ++i) html.push(rowHtml(i));
    if (last < count)
      html.push('<tr class="spacer" aria-hidden="true" style="height:' + (count - last) * height + 'px"></tr>');
    body.innerHTML = html.join('');
  }

  function curveContext() {
    const i = state.inputs;
    return { population: i.population, lower: i.lower, upper: i.upper, lowerTyped: i.lowerTyped,
             upperTyped: i.upperTyped, upperError: i.upperError, lowerError: i.lowerError };
  }

  function showCurve() {
    if (!state.inputs) {
      app.curve.clear('');
      return;
    }
    if (state.selected < 0) {
      app.curve.clear(app.coreText(limits.noPlansMessage, 'plans.none'));
      return;
    }
    const [n, d] = state.plans[state.selected];
    app.curve.show(n, d, curveContext());
  }

  function choose(index) {
    chosen = state.plans[index].slice(0, 2);
    select(index, true);
  }

  function select(index, scroll) {
    state.selected = index;
    if (scroll && index >= 0) {
      const box = $('table-box');
      const header = $('plans').tHead.getBoundingClientRect().height;
      const top = index * rowHeight;
      if (top < box.scrollTop) box.scrollTop = top;
      else if (top + rowHeight > box.scrollTop + box.clientHeight - header)
        box.scrollTop = top + rowHeight - box.clientHeight + header;
    }
    renderRows();
    if (app.activePage() === 'plans') showCurve();
  }

  // Named after its inputs: plans-6.3-30-e10-3.csv, -N1000 for an area.
  function csvName() {
    const i = state.inputs;
    return 'plans-' + i.lower.trim() + '-' + i.upper.trim() + '-e' + i.upperError + '-' + i.lowerError +
      (i.population > 0 ? '-N' + i.population : '') + '.csv';
  }

  function downloadCsv() {
    const i = state.inputs;
    if (!i || state.stale || state.plans.length === 0) return;
    app.download(csvName(), new Blob([core.plansCsv(i.lower, i.upper, i.upperError, i.lowerError, i.population)],
                                       { type: 'text/csv' }));
  }

  function onTableKey(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10, Home: -Infinity, End: Infinity };
    if (!(event.key in moves) || state.plans.length === 0) return;
    event.preventDefault();
    const target = Math.min(state.plans.length - 1, Math.max(0, state.selected + moves[event.key]));
    choose(target);
  }

  $('plans').tBodies[0].addEventListener('click', (event) => {
    const row = event.target.closest('tr[data-row]');
    if (row) choose(+row.dataset.row);
  });
  $('table-box').addEventListener('keydown', onTableKey);
  $('table-box').addEventListener('scroll', renderRows, { passive: true });
  $('plans-csv').addEventListener('click', downloadCsv);

  return {
    name: 'plans',
    form: $('inputs'),
    // The address and the stored inputs, by the key each field has there.
    fields: { lower: fields.lower, upper: fields.upper, 'upper-error': fields.upperError,
              'lower-error': fields.lowerError, population: fields.population },
    update,
    stale: () => state.stale,
    // Shown again: its rows were laid out hidden, and the curve is its own.
    shown() {
      renderRows();
      showCurve();
    },
    beforePrint() {
      printing = true;
      renderRows();
    },
    afterPrint() {
      printing = false;
      renderRows();
    },
  };
};
