// SPDX-License-Identifier: MIT
// The Operating characteristic page under a design beyond the simple
// random sample: the first plan's curve in two or three classes, E[N] at
// each level when curtailed, the summary of correct classification, and
// the core's report and CSV as they are. Where the curves go is the
// core's layout.
import { axisTitles, curveLine, markLine, plotFrame } from './plot_frame.js';
import { svgElement } from './svg.js';
import { bodyRow, fillTable, headRow } from './table.js';

export function createDesignCurve(app, panel) {
  const $ = (id) => document.getElementById(id);
  const { core, t } = app;
  const { decimal } = app.i18n;
  // What the tests read: the curve shown and its request's fields.
  const state = { curve: null, fields: null, stale: false, plot: null };
  app.state.designCurve = state;

  function setStale(stale) {
    state.stale = stale;
    $('oc-design-stale').hidden = !stale;
    $('oc-design-box').classList.toggle('stale', stale);
    $('oc-design-results').classList.toggle('stale', stale);
    $('oc-design-csv').disabled = $('oc-design-report').disabled = stale || state.curve === null;
  }

  // Shows the section, or the page's own ones.
  function show(shown) {
    $('oc-design-results').hidden = !shown;
    $('oc-results').hidden = shown;
    $('oc-plot-section').hidden = shown;
    if (!shown) panel.mark([]);
  }

  // fields: the first plan's and the shared ones as typed; the faults
  // come back for the page to mark its own fields.
  function update(fields, pageFields) {
    const asked = { ...fields, ...panel.request() };
    const answer = core.ask('design-curve', asked);
    const faults = answer.faults || [];
    panel.mark(faults, pageFields);
    if (faults.length > 0) {
      setStale(state.curve !== null);
      return faults;
    }
    Object.assign(state, { curve: answer, fields: asked });
    render();
    setStale(false);
    if (app.activePage() === 'oc') draw();
    return [];
  }

  const classNames = () =>
    state.curve.classes === 3 ? [t('design.p-low'), t('design.p-moderate'), t('design.p-high')] : [t('design.p-above')];

  function render() {
    const curve = state.curve;
    const curtailed = curve.rows.length > 0 && curve.rows[0].length > 1 + classNames().length;
    fillTable(
      $('oc-design-table'),
      headRow([t('oc.level'), ...classNames(), ...(curtailed ? ['E[N]'] : [])]),
      curve.rows.map((row) => bodyRow(decimal(row[0]), row.slice(1).map(decimal))),
    );
    const s = curve.summary;
    $('oc-design-summary-line').textContent = s
      ? t('design.summary-line', {
          low: decimal(s.low),
          moderate: decimal(s.moderate),
          high: decimal(s.high),
          overall: decimal(s.overall),
          gross: decimal(s.gross),
        })
      : '';
    $('oc-design-caption').textContent =
      curve.classes === 3
        ? t('design.caption-three', { n: curve.n, dLow: curve.dLow, dHigh: curve.dHigh })
        : t('design.caption-two', { n: curve.n, d: curve.dLow });
    $('oc-design-text').textContent = curve.report;
  }

  let plotWidth = 640,
    plotHeight = 400;
  const kSwatch = 24,
    kLine = 16,
    kPadding = 6;

  function draw() {
    if (state.curve === null) return;
    plotWidth = Math.round(Math.min(720, Math.max(280, $('oc-design-plot').clientWidth || 640)));
    plotHeight = Math.round(plotWidth * 0.62);
    const plot = core.ask('design-curve-plot', { ...state.fields, width: plotWidth, height: plotHeight });
    if (plot.lines.length === 0) return;
    state.plot = { width: plotWidth, height: plotHeight, lines: plot.lines.length };
    const svg = plotFrame(plot, plotWidth, plotHeight);
    svg.append(
      ...plot.marks.map(markLine),
      ...plot.lines.map((line, i) => curveLine('plot-curve plot-curve-' + (i + 1), line)),
    );
    // The legend in the plot's top left corner, a line a class.
    const names = classNames();
    const [left, top] = plot.area;
    names.forEach((name, i) => {
      const y = top + kPadding + kLine * i + kLine / 2;
      svg.append(
        svgElement('line', {
          class: 'plot-curve plot-curve-' + (i + 1),
          x1: left + kPadding,
          y1: y,
          x2: left + kPadding + kSwatch,
          y2: y,
        }),
        svgElement('text', { class: 'plot-text', x: left + 2 * kPadding + kSwatch, y: y + 4 }, name),
      );
    });
    // Three curves are three classes' probabilities, not P(above).
    const titles = (key) => t(key === 'plot.y-axis' && state.curve.classes === 3 ? 'design.y-axis-three' : key);
    svg.append(...axisTitles(plot, plotHeight, titles));
    $('oc-design-plot').replaceChildren(svg);
  }

  const name = () => {
    const c = state.curve;
    return 'oc-n' + c.n + (c.classes === 3 ? '-d' + c.dLow + '-' + c.dHigh : '-d' + c.dLow);
  };
  $('oc-design-csv').addEventListener('click', () => {
    if (!state.stale && state.curve) app.download(name() + '.csv', new Blob([state.curve.csv], { type: 'text/csv' }));
  });
  $('oc-design-report').addEventListener('click', () => {
    if (!state.stale && state.curve)
      app.download(name() + '.txt', new Blob([state.curve.report], { type: 'text/plain' }));
  });
  setStale(false);

  return { show, update, draw, setStale, stale: () => state.stale };
}
