// SPDX-License-Identifier: MIT
// The Operating characteristic page: up to three plans (n, d, population)
// read and checked by the module, their curves overlaid against the
// standards and error levels, the table of `lqas oc` for each, and its
// CSV. Where the labels and the legend go is the core's layout.
import { createDesignCurve } from './design_curve.js';
import { createDesignPanel } from './design_panel.js';
import { html, paragraphs, setHtml } from './dom.js';
import { fieldTexts } from './field.js';
import { axisTitles, crossings, curveLine, markLine, plotFrame } from './plot_frame.js';
import { savePlot, svgElement } from './svg.js';
import { bodyRow, fillTable, headRow } from './table.js';

export function createOcPage(app) {
  const $ = (id) => document.getElementById(id);
  const { core, t } = app;
  const { decimal } = app.i18n;
  const kPlans = [1, 2, 3];
  const kPlanFields = ['sample-size', 'decision-rule', 'population'];
  const kShared = ['lower-standard', 'upper-standard', 'upper-error-level', 'lower-error-level', 'step'];
  // The fields by their keys in the address: "sample-size-2", "step", ….
  const inputs = {};
  for (const k of kPlans) for (const name of kPlanFields) inputs[name + '-' + k] = $('oc-' + name + '-' + k);
  for (const name of kShared) inputs[name] = $('oc-' + name);

  // What the tests read: the plans shown, whether they are out of date,
  // and the boxes the last plot put its texts in.
  const state = { plans: [], stale: false, plot: null };
  app.state.oc = state;

  // The design's choices, and the first plan's curve under them.
  const design = createDesignPanel(app, 'oc-design');
  const designCurve = createDesignCurve(app, design);

  // The field a fault of plan k names: its own for n, d and population.
  const faultField = (field, k) => inputs[kPlanFields.includes(field) ? field + '-' + k : field];

  // The first plan under the design, in place of the page's own curves.
  function updateDesign(text) {
    const faults = designCurve.update(
      {
        'sample-size': text['sample-size-1'],
        'decision-rule': text['decision-rule-1'],
        population: text['population-1'],
        'group-separator': app.groupSeparator,
        step: app.coreNumber(text.step),
        'lower-standard': app.coreNumber(text['lower-standard']),
        'upper-standard': app.coreNumber(text['upper-standard']),
        'upper-error-level': text['upper-error-level'],
        'lower-error-level': text['lower-error-level'],
      },
      [...kPlanFields, ...kShared],
    );
    for (const field of Object.values(inputs)) app.mark(field, '');
    for (const fault of faults) {
      const field = faultField(fault.field, 1);
      if (field) app.mark(field, fault.message);
    }
  }

  function update() {
    const text = fieldTexts(inputs);
    design.refresh();
    designCurve.show(design.active());
    if (design.active()) {
      updateDesign(text);
      return;
    }
    const faults = new Map();
    const plans = [];
    for (const k of kPlans) {
      const own = kPlanFields.map((name) => text[name + '-' + k].trim());
      if (k > 1 && own.every((value) => value === '')) continue;
      const fields = {
        'sample-size': text['sample-size-' + k],
        'decision-rule': text['decision-rule-' + k],
        population: text['population-' + k],
        'group-separator': app.groupSeparator,
        step: app.coreNumber(text.step),
        'lower-standard': app.coreNumber(text['lower-standard']),
        'upper-standard': app.coreNumber(text['upper-standard']),
        'upper-error-level': text['upper-error-level'],
        'lower-error-level': text['lower-error-level'],
      };
      const answer = core.ask('oc', fields);
      if (answer.faults) {
        const [fault] = answer.faults;
        const field = faultField(fault.field, k);
        if (!faults.has(field)) faults.set(field, fault.message);
        continue;
      }
      answer.population = answer.population ?? -1;
      answer.fields = fields;
      plans.push({ ...answer, plan: k });
    }
    for (const field of Object.values(inputs)) app.mark(field, faults.get(field) || '');
    if (faults.size > 0) {
      setStale(state.plans.length > 0);
      return;
    }
    state.plans = plans;
    state.inputs = {
      step: app.coreNumber(text.step).trim(),
      lower: text['lower-standard'].trim(),
      upper: text['upper-standard'].trim(),
    };
    setStale(false);
    renderTable();
    if (app.activePage() === 'oc') schedule();
  }

  function setStale(stale) {
    state.stale = stale;
    $('oc-stale').hidden = !stale;
    $('oc-box').classList.toggle('stale', stale);
    $('oc-plot-section').classList.toggle('stale', stale);
    for (const button of [$('oc-svg'), $('oc-png'), ...$('oc-downloads').querySelectorAll('button')])
      button.disabled = stale || state.plans.length === 0;
  }

  // The lines above `lqas oc`'s table, worded from the plan's figures.
  function headingLines(plan) {
    const values = { ...plan, lower: decimal(plan.lower), upper: decimal(plan.upper) };
    return [
      t('oc.heading-plan', values),
      t('oc.heading-rule', values),
      t(plan.population > 0 ? 'oc.heading-population' : 'oc.heading-infinite', values),
      t('oc.heading-lower', values),
      t('oc.heading-upper', values),
    ];
  }

  function renderTable() {
    const tables = state.plans.map((plan) => ({ heading: headingLines(plan), rows: plan.rows }));
    setHtml(
      $('oc-headings'),
      state.plans.map(
        (plan, i) =>
          html`<div class="oc-heading" data-plan="${plan.plan}"><h3><span class="swatch plot-curve-${i + 1}" aria-hidden="true"></span>${t('oc.plan', { k: plan.plan })}</h3>${paragraphs(tables[i].heading)}</div>`,
      ),
    );
    const levels = tables.length > 0 ? tables[0].rows.map((row) => row[0]) : [];
    fillTable(
      $('oc-table'),
      headRow([t('oc.level'), ...state.plans.map((plan) => t('oc.plan', { k: plan.plan }))]),
      levels.map((level, row) =>
        bodyRow(
          decimal(level),
          tables.map((table) => decimal(table.rows[row][1])),
        ),
      ),
    );
    const downloads = $('oc-downloads');
    setHtml(
      downloads,
      state.plans.map((plan) => html`<button type="button">${t('oc.plan-csv', { k: plan.plan })}</button>`),
    );
    downloads
      .querySelectorAll('button')
      .forEach((button, slot) => button.addEventListener('click', () => downloadCsv(slot)));
  }

  // Named after the plan: oc-n19-d12.csv, -N1000 for an area, -s0.5 for
  // a step other than 1 %.
  function planName(plan) {
    return 'n' + plan.n + '-d' + plan.d + (plan.population > 0 ? '-N' + plan.population : '');
  }

  function downloadCsv(slot) {
    if (state.stale || !state.plans[slot]) return;
    const step = state.inputs.step === '1' ? '' : '-s' + state.inputs.step;
    app.download(
      'oc-' + planName(state.plans[slot]) + step + '.csv',
      new Blob([core.ask('oc-csv', state.plans[slot].fields).csv], { type: 'text/csv' }),
    );
  }

  // Text measured in the font the plot draws it in (style.css's .plot-text).
  const measure = (() => {
    const context = document.createElement('canvas').getContext('2d');
    return (text) => {
      context.font = '12px system-ui, sans-serif';
      return Math.ceil(context.measureText(text).width);
    };
  })();
  const kLineHeight = 16,
    kLabelHeight = 16,
    kSwatch = 24,
    kPadding = 6;

  let pending = false;
  function schedule() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() => {
      pending = false;
      if (design.active()) designCurve.draw();
      else if (!state.stale && state.plans.length > 0) draw();
    });
  }

  let plotWidth = 640,
    plotHeight = 400;

  function draw() {
    plotWidth = Math.round(Math.min(720, Math.max(280, $('oc-plot').clientWidth || 640)));
    plotHeight = Math.round(plotWidth * 0.62);
    // First the marks, for the labels' texts, then the texts' places.
    const plans = state.plans.map((plan) => plan.fields);
    const marks = core.ask('oc-plot', { plans, width: plotWidth, height: plotHeight }).marks;
    const { lower, upper } = state.inputs;
    const labels = marks.map((m) =>
      t(m.lower ? 'plot.lower-mark' : 'plot.upper-mark', { standard: m.lower ? lower : upper, p: m.pAbove }),
    );
    const legendLines = state.plans.map((plan) =>
      t(plan.population > 0 ? 'oc.legend-in-area' : 'oc.legend', {
        k: plan.plan,
        n: plan.n,
        d: plan.d,
        population: plan.population,
      }),
    );
    const legendWidth = 2 * kPadding + kSwatch + kPadding + Math.max(...legendLines.map(measure));
    const legendHeight = 2 * kPadding + kLineHeight * legendLines.length;
    const plot = core.ask('oc-plot', {
      plans,
      width: plotWidth,
      height: plotHeight,
      'lower-label-width': measure(labels[0] || ''),
      'upper-label-width': measure(labels[1] || ''),
      'label-height': labels.length > 0 ? kLabelHeight : 0,
      'legend-width': legendWidth,
      'legend-height': legendHeight,
    });
    state.plot = {
      width: plotWidth,
      height: plotHeight,
      area: plot.area,
      labels: plot.labels,
      legend: plot.legend,
      marks: plot.marks.map((m) => [m.from, m.to]),
    };
    const svg = plotFrame(plot, plotWidth, plotHeight);
    svg.append(
      ...plot.marks.map(markLine),
      ...plot.lines.map((line, i) => curveLine('plot-curve plot-curve-' + (i + 1), line)),
      ...crossings(plot.crossings),
    );
    plot.labels.forEach(([x, y], i) =>
      svg.append(svgElement('text', { class: 'plot-text plot-label', x, y: y + 12 }, labels[i])),
    );
    if (plot.legend) {
      const [x, y, w, h] = plot.legend;
      svg.append(svgElement('rect', { class: 'plot-legend', x, y, width: w, height: h, rx: 3 }));
      legendLines.forEach((line, i) => {
        const middle = y + kPadding + kLineHeight * i + kLineHeight / 2;
        svg.append(
          svgElement('line', {
            class: 'plot-curve plot-curve-' + (i + 1),
            x1: x + kPadding,
            y1: middle,
            x2: x + kPadding + kSwatch,
            y2: middle,
          }),
        );
        svg.append(svgElement('text', { class: 'plot-text', x: x + 2 * kPadding + kSwatch, y: middle + 4 }, line));
      });
    }
    svg.append(...axisTitles(plot, plotHeight, t));
    $('oc-plot').replaceChildren(svg);
    $('oc-caption').textContent = state.plans
      .map((plan) =>
        t(plan.population > 0 ? 'oc.caption-in-area' : 'oc.caption', {
          k: plan.plan,
          n: plan.n,
          d: plan.d,
          population: plan.population,
          upperRisk: plan.upperRisk,
          upper,
          lowerRisk: plan.lowerRisk,
          lower,
        }),
      )
      .join(' ');
  }

  function plotName(suffix) {
    return 'oc-' + state.plans.map(planName).join('-') + suffix;
  }

  const plotSvg = () => $('oc-plot').querySelector('svg');
  $('oc-svg').addEventListener('click', () => {
    if (!state.stale) savePlot(app, plotSvg(), plotWidth, plotHeight, plotName('.svg'));
  });
  $('oc-png').addEventListener('click', () => {
    if (!state.stale) savePlot(app, plotSvg(), plotWidth, plotHeight, plotName('.png'));
  });
  if ('ResizeObserver' in window) {
    let seen = 0;
    new ResizeObserver((entries) => {
      const width = Math.round(entries[0].contentRect.width);
      if (width === seen || width === 0) return;
      seen = width;
      if (app.activePage() === 'oc') schedule();
    }).observe($('oc-plot'));
  }
  setStale(false);

  return {
    name: 'oc',
    form: $('oc-inputs'),
    fields: { ...inputs, ...design.fields },
    update,
    stale: () => (design.active() ? designCurve.stale() : state.stale),
    // Its own plot: the shared curve stays with the other pages.
    ownCurve: true,
    shown: schedule,
  };
}
