// SPDX-License-Identifier: MIT
// The Plans page: reads the four inputs and the population as they are
// typed, asks the module for every plan, lists them, and draws the curve
// of the selected one.
import { createDesignPanel } from './design_panel.js';
import { createDesignPlans } from './design_plans.js';
import { html, setHtml } from './dom.js';

export function createPlansPage(app) {
  const $ = (id) => document.getElementById(id);
  const { core, limits, state } = app;
  const fields = {
    lower: $('lower'),
    upper: $('upper'),
    upperError: $('upper-error'),
    lowerError: $('lower-error'),
    population: $('population'),
  };
  // The spin arrows' bounds, from the module like every other limit.
  for (const field of [fields.upperError, fields.lowerError]) {
    field.min = limits.minErrorLevel;
    field.max = limits.maxErrorLevel;
  }
  Object.assign(state, { inputs: null, selected: -1, stale: false, lastUpdateMs: 0 });
  // The plans as the module hands them over, four numbers each: n, d, the
  // upper and the lower risk. state.plans lists them as [n, d, upper,
  // lower] for whoever reads the page from outside, made only when read.
  let rows = new Int32Array(0);
  let count = 0;
  let listed = [];
  Object.defineProperty(state, 'plans', {
    enumerable: true,
    get() {
      if (listed === null)
        listed = Array.from({ length: count }, (_, i) => Array.from(rows.subarray(4 * i, 4 * i + 4)));
      return listed;
    },
  });
  // The design's choices, and its results when one is made.
  const design = createDesignPanel(app, 'plans-design');
  const designPlans = createDesignPlans(app, design);
  // The plan last chosen by hand (n, d): kept through inputs typed on the
  // way that leave it out, and selected again once it is back.
  let chosen = null;

  // The module's field names, by which its faults name the fields.
  const byCoreName = {
    'lower-standard': fields.lower,
    'upper-standard': fields.upper,
    'upper-error-level': fields.upperError,
    'lower-error-level': fields.lowerError,
    population: fields.population,
  };

  // The inputs as the module takes them, every field read, checked and
  // marked by the core on every change, so that no field keeps a message
  // after it was mended; valid is false when one is at fault.
  function readInputs() {
    const lower = app.coreNumber(fields.lower.value),
      upper = app.coreNumber(fields.upper.value);
    const answer = core.ask('plans', {
      'lower-standard': lower,
      'upper-standard': upper,
      'upper-error-level': fields.upperError.value,
      'lower-error-level': fields.lowerError.value,
      population: fields.population.value,
      'group-separator': app.groupSeparator,
    });
    const faults = answer.faults || [];
    for (const [name, field] of Object.entries(byCoreName)) {
      app.mark(field, app.faultMessage(faults.find((f) => f.field === name)));
    }
    if (faults.length > 0) return { valid: false };
    return {
      valid: true,
      lower,
      upper,
      lowerTyped: fields.lower.value,
      upperTyped: fields.upper.value,
      upperError: answer['upper-error-level'],
      lowerError: answer['lower-error-level'],
      population: answer.population ?? -1,
      found: answer.count,
    };
  }

  // A population typed digit by digit passes through sizes that no plan
  // fits ("1" on the way to "1500"): that none was found is said once the
  // typing pauses or the field is left, not at the first key.
  const kNoPlansPauseMs = 700;
  let populationTyped = false;
  let noPlansTimer = null;
  fields.population.addEventListener('input', () => {
    populationTyped = true;
  });
  // Whether "no plans" waits for the typing to pause, for the tests.
  Object.defineProperty(state, 'noPlansPending', { enumerable: true, get: () => noPlansTimer !== null });
  fields.population.addEventListener('change', () => {
    if (noPlansTimer !== null) update();
  });

  function update() {
    const start = performance.now();
    const typing = populationTyped;
    populationTyped = false;
    clearTimeout(noPlansTimer);
    noPlansTimer = null;
    design.refresh();
    const typed = readInputs();
    if (!typed.valid) {
      setStale(state.inputs !== null);
      designPlans.setStale(true);
      return;
    }
    const { valid, found, ...inputs } = typed;
    designPlans.show(design.active());
    if (design.active()) {
      updateDesign(inputs);
      return;
    }
    if (found === 0 && typing && state.inputs !== null) {
      noPlansTimer = setTimeout(update, kNoPlansPauseMs);
      return;
    }
    rows = core.planRows(4 * found);
    count = found;
    listed = null;
    state.inputs = inputs;
    setStale(false);
    renderTable();
    let keep = chosen ? indexOf(chosen[0], chosen[1]) : -1;
    if (keep < 0 && count > 0) keep = 0;
    select(keep, true);
    state.lastUpdateMs = performance.now() - start;
  }

  // The design's plans in place of the page's own; the curve is the
  // Operating characteristic page's then.
  function updateDesign(inputs) {
    const faults = designPlans.update(
      planFields(inputs),
      csvName(inputs).replace(/\.csv$/, ''),
      Object.keys(byCoreName),
    );
    for (const [name, field] of Object.entries(byCoreName)) {
      const fault = faults.find((f) => f.field === name);
      if (fault) app.mark(field, app.faultMessage(fault));
    }
    app.curve.clear('');
  }

  function indexOf(n, d) {
    for (let i = 0; i < count; ++i) if (rows[4 * i] === n && rows[4 * i + 1] === d) return i;
    return -1;
  }

  // While a field is refused the table and the curve are those of the
  // last accepted inputs: said so, and not downloaded as if current.
  function setStale(stale) {
    state.stale = stale;
    $('plans-stale').hidden = !stale;
    $('table-box').classList.toggle('stale', stale);
    $('plans-csv').disabled = stale || count === 0;
    app.refreshCurveState();
  }

  // Only the rows in view and a margin around them are in the document,
  // between two spacers of the height of the rest: thousands of plans cost
  // a few dozen rows per keystroke and per scroll.
  const kRowsAround = 12;
  // The table's geometry, measured once it is laid out and again when its
  // box changes size, and the box's scroll position as last seen or set:
  // a keystroke then reads no layout, which would lay out the page twice.
  const geometry = { row: 0, header: 0, view: 0, scrollTop: 0 };
  // The rows in the document: the same again are not written again.
  let drawn = { first: -1, last: -1, rows: null, selected: -1 };
  const box = $('table-box');
  const body = $('plans').tBodies[0];

  function renderTable() {
    let smallest = Infinity;
    for (let i = 0; i < count; ++i) smallest = Math.min(smallest, rows[4 * i]);
    state.smallest = smallest;
    $('plans').setAttribute('aria-rowcount', String(count + 1));
    $('plan-count').textContent = '(' + count + ')';
    $('no-plans').hidden = count > 0;
    $('no-plans').textContent = app.coreText(limits.noPlansMessage, 'plans.none');
  }

  function rowHtml(i) {
    const n = rows[4 * i],
      d = rows[4 * i + 1];
    const smallest = n === state.smallest ? html` class="smallest"` : '';
    const selected = i === state.selected ? html` aria-selected="true"` : '';
    return html`<tr data-row="${i}" aria-rowindex="${i + 2}"${smallest}${selected}><td>${n}</td><td>${d}</td><td>${d + 1}</td><td>${rows[4 * i + 2]}</td><td>${rows[4 * i + 3]}</td></tr>`;
  }

  // Once, and after a change of size: one row laid out to measure.
  function measure() {
    geometry.view = box.clientHeight;
    if (geometry.view === 0 || count === 0) return;
    setHtml(body, rowHtml(0));
    geometry.row = body.rows[0].getBoundingClientRect().height || 28;
    geometry.header = $('plans').tHead.getBoundingClientRect().height;
    geometry.scrollTop = box.scrollTop;
    drawn = { first: -1 };
  }

  // Paper has no scrolling: every row is drawn for a print, and only those
  // in view again after it.
  let printing = false;

  function renderRows() {
    if (printing) {
      const all = [];
      for (let i = 0; i < count; ++i) all.push(rowHtml(i));
      setHtml(body, all);
      drawn = { first: -1 };
      return;
    }
    if (geometry.row === 0) measure();
    const height = geometry.row || 28;
    const scrollTop = Math.min(geometry.scrollTop, Math.max(0, count * height + geometry.header - geometry.view));
    const inView = Math.ceil(geometry.view / height);
    const first = Math.max(0, Math.floor(scrollTop / height) - kRowsAround);
    const last = Math.min(count, first + inView + 2 * kRowsAround);
    if (drawn.first === first && drawn.last === last && drawn.rows === rows && drawn.selected === state.selected)
      return;
    drawn = { first, last, rows, selected: state.selected };
    const spacer = (rowsHidden) =>
      html`<tr class="spacer" aria-hidden="true" style="height:${rowsHidden * height}px"></tr>`;
    const shown = [];
    if (first > 0) shown.push(spacer(first));
    for (let i = first; i < last; ++i) shown.push(rowHtml(i));
    if (last < count) shown.push(spacer(count - last));
    setHtml(body, shown);
  }

  function curveContext() {
    const i = state.inputs;
    return {
      population: i.population,
      lower: i.lower,
      upper: i.upper,
      lowerTyped: i.lowerTyped,
      upperTyped: i.upperTyped,
      upperError: i.upperError,
      lowerError: i.lowerError,
    };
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
    app.curve.show(rows[4 * state.selected], rows[4 * state.selected + 1], curveContext());
  }

  function choose(index) {
    chosen = [rows[4 * index], rows[4 * index + 1]];
    select(index, true);
  }

  function select(index, scroll) {
    state.selected = index;
    if (geometry.row === 0) measure();
    // Where the selected row is in view, from the geometry alone; the
    // rows are written for that position before it is scrolled to.
    let scrollTop = geometry.scrollTop;
    if (scroll && index >= 0 && geometry.row > 0) {
      const top = index * geometry.row;
      if (top < scrollTop) scrollTop = top;
      else if (top + geometry.row > scrollTop + geometry.view - geometry.header)
        scrollTop = top + geometry.row - geometry.view + geometry.header;
    }
    const scrolled = scrollTop !== geometry.scrollTop;
    geometry.scrollTop = scrollTop;
    renderRows();
    if (scrolled) box.scrollTop = scrollTop;
    if (app.activePage() === 'plans') showCurve();
  }

  // Named after its inputs: plans-6.3-30-e10-3.csv, -N1000 for an area.
  function csvName(i = state.inputs) {
    return (
      'plans-' +
      i.lower.trim() +
      '-' +
      i.upper.trim() +
      '-e' +
      i.upperError +
      '-' +
      i.lowerError +
      (i.population > 0 ? '-N' + i.population : '') +
      '.csv'
    );
  }

  // Inputs already read, as a request takes them.
  const planFields = (i) => ({
    'lower-standard': i.lower,
    'upper-standard': i.upper,
    'upper-error-level': String(i.upperError),
    'lower-error-level': String(i.lowerError),
    population: i.population > 0 ? String(i.population) : '',
  });

  function downloadCsv() {
    const i = state.inputs;
    if (!i || state.stale || count === 0 || noPlansTimer !== null) return;
    app.download(csvName(), new Blob([core.ask('plans-csv', planFields(i)).csv], { type: 'text/csv' }));
  }

  function onTableKey(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10, Home: -Infinity, End: Infinity };
    if (!(event.key in moves) || count === 0) return;
    event.preventDefault();
    const target = Math.min(count - 1, Math.max(0, state.selected + moves[event.key]));
    choose(target);
  }

  $('plans').tBodies[0].addEventListener('click', (event) => {
    const row = event.target.closest('tr[data-row]');
    if (row) choose(+row.dataset.row);
  });
  $('table-box').addEventListener('keydown', onTableKey);
  box.addEventListener(
    'scroll',
    () => {
      geometry.scrollTop = box.scrollTop;
      renderRows();
    },
    { passive: true },
  );
  // A new size (the window, the text size, the page shown again) is
  // measured after the browser laid it out.
  if ('ResizeObserver' in window) {
    new ResizeObserver(() => {
      if (box.clientHeight === geometry.view) return;
      geometry.row = 0;
      renderRows();
    }).observe(box);
  }
  $('plans-csv').addEventListener('click', downloadCsv);

  return {
    name: 'plans',
    form: $('inputs'),
    // The address and the stored inputs, by the key each field has there.
    fields: {
      lower: fields.lower,
      upper: fields.upper,
      'upper-error': fields.upperError,
      'lower-error': fields.lowerError,
      population: fields.population,
      ...design.fields,
    },
    update,
    stale: () => (design.active() ? designPlans.stale() : state.stale),
    // Shown again: its rows were laid out hidden, and the curve is its own.
    shown() {
      renderRows();
      if (design.active()) app.curve.clear('');
      else showCurve();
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
}
