// SPDX-License-Identifier: MIT
// The page over the core: reads the fields as they are typed, asks the
// WebAssembly module for the plans and curves, and shows them. All figures
// come from the module; this file only reads, draws and downloads.
'use strict';

(function () {
  // The domain's limits and their messages, from the module once it runs.
  let limits = null;

  const $ = (id) => document.getElementById(id);
  const fields = {
    lower: $('lower'), upper: $('upper'), upperError: $('upper-error'), lowerError: $('lower-error'),
    population: $('population'),
  };

  // What the tests and the curve read: the last valid inputs and results.
  const page = { ready: false, plans: [], inputs: null, selected: -1, curve: null, lastUpdateMs: 0 };
  window.lqasPage = page;

  // A comma is a decimal separator where the browser's language writes one.
  const commaDecimal = new Intl.NumberFormat(navigator.language).formatToParts(1.5)
    .some((part) => part.type === 'decimal' && part.value === ',');
  const coreNumber = (text) => (commaDecimal ? text.replaceAll(',', '.') : text);

  function mark(field, message) {
    const box = $(field.id + '-message');
    if (message) field.setAttribute('aria-invalid', 'true'); else field.removeAttribute('aria-invalid');
    box.textContent = message || '';
  }

  function readErrorLevel(field) {
    const text = field.value.trim();
    const digits = String(limits.maxErrorLevel).length;
    if (!/^\d+$/.test(text) || text.length > digits || +text < limits.minErrorLevel || +text > limits.maxErrorLevel)
      return null;
    return +text;
  }

  // The language's group separator ("," in English, "." in German, a
  // narrow space in French), the only one a population may be grouped by.
  const groupSeparator = (new Intl.NumberFormat(navigator.language).formatToParts(1000000)
    .find((part) => part.type === 'group') || { value: '' }).value;

  // The core reads the population, so that "2.5" is refused as lqas refuses it.
  function readPopulation() {
    const answer = JSON.parse(core.population(fields.population.value, groupSeparator));
    return answer.error ? { valid: false } : { valid: true, size: answer.size };
  }

  // The inputs as the module takes them, each field checked and marked on
  // every change; valid is false when one is at fault.
  function readInputs() {
    const upperError = readErrorLevel(fields.upperError);
    const lowerError = readErrorLevel(fields.lowerError);
    const population = readPopulation();
    mark(fields.upperError, upperError === null ? limits.errorLevelMessage : '');
    mark(fields.lowerError, lowerError === null ? limits.errorLevelMessage : '');
    mark(fields.population, population.valid ? '' : limits.populationMessage);
    return {
      valid: upperError !== null && lowerError !== null && population.valid,
      lower: coreNumber(fields.lower.value), upper: coreNumber(fields.upper.value),
      lowerTyped: fields.lower.value, upperTyped: fields.upper.value,
      upperError, lowerError, population: population.valid ? population.size : -1,
    };
  }

  let core = null;

  function update() {
    const start = performance.now();
    const typed = readInputs();
    // The standards are checked even while another field is refused (with
    // stand-in error levels, which the check does not use), so that no
    // field keeps a message after it was mended.
    const answer = JSON.parse(core.plans(typed.lower, typed.upper, typed.upperError || limits.defaultErrorLevel,
                                         typed.lowerError || limits.defaultErrorLevel, typed.population));
    if (answer.error) {
      const field = answer.error.field === 'lower' ? fields.lower : fields.upper;
      mark(field, answer.error.message);
      mark(field === fields.lower ? fields.upper : fields.lower, '');
      return;
    }
    mark(fields.lower, '');
    mark(fields.upper, '');
    if (!typed.valid) return;
    const { valid, ...inputs } = typed;
    const chosen = page.selected >= 0 ? page.plans[page.selected] : null;
    page.plans = answer.plans;
    page.inputs = inputs;
    renderTable();
    let keep = chosen ? page.plans.findIndex((p) => p[0] === chosen[0] && p[1] === chosen[1]) : -1;
    if (keep < 0 && page.plans.length > 0) keep = 0;
    select(keep, false);
    page.lastUpdateMs = performance.now() - start;
  }

  // Only the rows in view and a margin around them are in the document,
  // between two spacers of the height of the rest: thousands of plans cost
  // a few dozen rows per keystroke and per scroll.
  const kRowsAround = 40;
  let rowHeight = 0;

  function renderTable() {
    let smallest = Infinity;
    for (const plan of page.plans) smallest = Math.min(smallest, plan[0]);
    page.smallest = smallest;
    $('plans').setAttribute('aria-rowcount', String(page.plans.length + 1));
    $('plan-count').textContent = '(' + page.plans.length + ')';
    renderRows();
  }

  function rowHtml(i) {
    const [n, d, upper, lower] = page.plans[i];
    return '<tr data-row="' + i + '" aria-rowindex="' + (i + 2) + '"' +
      (n === page.smallest ? ' class="smallest"' : '') + (i === page.selected ? ' aria-selected="true"' : '') +
      '><td>' + n + '</td><td>' + d + '</td><td>' + (d + 1) + '</td><td>' + upper + '</td><td>' + lower +
      '</td></tr>';
  }

  function renderRows() {
    const box = $('table-box');
    const body = $('plans').tBodies[0];
    const count = page.plans.length;
    if (rowHeight === 0 && count > 0) {
      body.innerHTML = rowHtml(0);
      rowHeight = body.rows[0].getBoundingClientRect().height || 28;
    }
    const inView = Math.ceil(box.clientHeight / (rowHeight || 28));
    const first = Math.max(0, Math.floor(box.scrollTop / (rowHeight || 28)) - kRowsAround);
    const last = Math.min(count, first + inView + 2 * kRowsAround);
    const html = [];
    if (first > 0) html.push('<tr class="spacer" aria-hidden="true" style="height:' + first * rowHeight + 'px"></tr>');
    for (let i = first; i < last; ++i) html.push(rowHtml(i));
    if (last < count)
      html.push('<tr class="spacer" aria-hidden="true" style="height:' + (count - last) * rowHeight + 'px"></tr>');
    body.innerHTML = html.join('');
  }

  function select(index, scroll) {
    page.selected = index;
    if (index < 0) {
      page.curve = null;
      renderRows();
      $('curve').replaceChildren();
      $('curve-caption').textContent = 'No plan meets these levels.';
      return;
    }
    if (scroll) {
      const box = $('table-box');
      const header = $('plans').tHead.getBoundingClientRect().height;
      const top = index * rowHeight;
      if (top < box.scrollTop) box.scrollTop = top;
      else if (top + rowHeight > box.scrollTop + box.clientHeight - header)
        box.scrollTop = top + rowHeight - box.clientHeight + header;
    }
    renderRows();
    scheduleCurve();
  }

  // The curve follows a frame after the table, so that a keystroke shows
  // its table at once; keys typed in between draw it once.
  let curvePending = false;
  function scheduleCurve() {
    if (curvePending) return;
    curvePending = true;
    requestAnimationFrame(() => {
      curvePending = false;
      if (page.selected >= 0) drawCurve(page.plans[page.selected]);
    });
  }

  const svgNS = 'http://www.w3.org/2000/svg';
  function svgElement(name, attributes, text) {
    const element = document.createElementNS(svgNS, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (text !== undefined) element.textContent = text;
    return element;
  }

  // The plot is laid out at the width it gets, so that its text keeps its
  // size on a phone.
  let plotWidth = 640, plotHeight = 400;
  // Kept up to date by an observer, so that drawing forces no layout.
  let curveBoxWidth = 640;
  function watchCurveWidth() {
    const fit = (width) => Math.round(Math.min(720, Math.max(280, width || 640)));
    curveBoxWidth = fit($('curve').clientWidth);
    if (!('ResizeObserver' in window)) return;
    new ResizeObserver((entries) => {
      const width = fit(entries[0].contentRect.width);
      if (width === curveBoxWidth) return;
      curveBoxWidth = width;
      if (page.selected >= 0) scheduleCurve();
    }).observe($('curve'));
  }

  function drawCurve(plan) {
    const [n, d] = plan;
    const inputs = page.inputs;
    plotWidth = curveBoxWidth;
    plotHeight = Math.round(plotWidth * 0.62);
    const curve = JSON.parse(core.curve(n, d, inputs.population, inputs.lower, inputs.upper, inputs.upperError,
                                        inputs.lowerError, plotWidth, plotHeight));
    page.curve = { n, d, population: inputs.population, points: curve.points };
    const [left, top, width, height] = curve.area;
    const bottom = top + height;
    const svg = svgElement('svg', { viewBox: '0 0 ' + plotWidth + ' ' + plotHeight, xmlns: svgNS });
    for (const [value, x] of curve.xTicks) {
      svg.append(svgElement('line', { class: 'plot-grid', x1: x, y1: top, x2: x, y2: bottom }));
      svg.append(svgElement('text', { class: 'plot-text', x, y: bottom + 16, 'text-anchor': 'middle' }, value));
    }
    for (const [value, y] of curve.yTicks) {
      svg.append(svgElement('line', { class: 'plot-grid', x1: left, y1: y, x2: left + width, y2: y }));
      svg.append(svgElement('text', { class: 'plot-text', x: left - 6, y: y + 4, 'text-anchor': 'end' }, value));
    }
    svg.append(svgElement('rect', { class: 'plot-frame', x: left, y: top, width, height }));
    for (const x of curve.standards)
      svg.append(svgElement('line', { class: 'plot-standard', x1: x, y1: top, x2: x, y2: bottom }));
    for (const m of curve.marks) {
      svg.append(svgElement('line', { class: 'plot-mark', x1: m.from[0], y1: m.from[1], x2: m.to[0], y2: m.to[1] }));
      const label = (m.lower ? 'lower ' + inputs.lowerTyped + ' %: ≤ ' : 'upper ' + inputs.upperTyped + ' %: ≥ ') +
        m.pAbove + ' %';
      svg.append(svgElement('text', m.lower
        ? { class: 'plot-text', x: m.to[0] + 4, y: m.from[1] - 5 }
        : { class: 'plot-text', x: m.from[0] - 4, y: m.from[1] + 15, 'text-anchor': 'end' }, label));
    }
    svg.append(svgElement('polyline', { class: 'plot-curve', points: curve.line.map((p) => p.join(',')).join(' ') }));
    for (const [x, y] of curve.crossings) svg.append(svgElement('circle', { class: 'plot-crossing', cx: x, cy: y, r: 3 }));
    svg.append(svgElement('text', { class: 'plot-text', x: left + width / 2, y: plotHeight - 6, 'text-anchor': 'middle' },
                          'True level (%)'));
    svg.append(svgElement('text', { class: 'plot-text', transform: 'translate(13 ' + (top + height / 2) + ') rotate(-90)',
                                    'text-anchor': 'middle' }, 'P(classified above) (%)'));
    svg.append(svgElement('text', { class: 'plot-text', x: left + 10, y: top + 18 },
                          'n = ' + n + ', d = ' + d + (inputs.population > 0 ? ', N = ' + inputs.population : '')));
    $('curve').replaceChildren(svg);
    $('curve-caption').textContent = 'P(classified above) of the plan n = ' + n + ', d = ' + d + ': upper risk ' +
      curve.upperRisk + ' %, lower risk ' + curve.lowerRisk + ' %.';
  }

  // Files carry their own light colours, whatever the screen shows.
  const kPaperStyle = '.plot-frame{fill:none;stroke:#1b1b1b}.plot-grid{stroke:#e4e4e4}' +
    '.plot-text{fill:#1b1b1b;font:12px sans-serif}.plot-curve{fill:none;stroke:#1f77b4;stroke-width:2}' +
    '.plot-standard{stroke:#1b1b1b;stroke-dasharray:6 3 2 3}.plot-mark{stroke:#1b1b1b;stroke-width:3}' +
    '.plot-crossing{fill:#fff;stroke:#1b1b1b}';
  function paperSvg() {
    const svg = $('curve').querySelector('svg');
    if (!svg) return null;
    const copy = svg.cloneNode(true);
    copy.setAttribute('width', plotWidth);
    copy.setAttribute('height', plotHeight);
    copy.prepend(svgElement('rect', { width: '100%', height: '100%', fill: '#ffffff' }));
    copy.prepend(svgElement('style', {}, kPaperStyle));
    return new XMLSerializer().serializeToString(copy);
  }

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function curveName(suffix) {
    const c = page.curve;
    return 'oc-n' + c.n + '-d' + c.d + (c.population > 0 ? '-N' + c.population : '') + suffix;
  }

  function downloadSvg() {
    const text = paperSvg();
    if (text) download(curveName('.svg'), new Blob([text], { type: 'image/svg+xml' }));
  }

  function downloadPng() {
    const text = paperSvg();
    if (!text) return;
    const scale = Math.max(2, window.devicePixelRatio || 1);
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = plotWidth * scale;
      canvas.height = plotHeight * scale;
      const context = canvas.getContext('2d');
      context.scale(scale, scale);
      context.drawImage(image, 0, 0);
      canvas.toBlob((blob) => download(curveName('.png'), blob), 'image/png');
    };
    image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
  }

  function downloadPlansCsv() {
    const i = page.inputs;
    if (!i) return;
    download('plans.csv', new Blob([core.plansCsv(i.lower, i.upper, i.upperError, i.lowerError, i.population)],
                                   { type: 'text/csv' }));
  }

  function onTableKey(event) {
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10, Home: -Infinity, End: Infinity };
    if (!(event.key in moves) || page.plans.length === 0) return;
    event.preventDefault();
    const target = Math.min(page.plans.length - 1, Math.max(0, page.selected + moves[event.key]));
    select(target, true);
  }

  async function start() {
    const module = await createLqasModule();
    core = {
      plans: module.cwrap('lqas_plans', 'string', ['string', 'string', 'number', 'number', 'number']),
      plansCsv: module.cwrap('lqas_plans_csv', 'string', ['string', 'string', 'number', 'number', 'number']),
      curve: module.cwrap('lqas_curve', 'string',
                          ['number', 'number', 'number', 'string', 'string', 'number', 'number', 'number', 'number']),
      rulesCsv: module.cwrap('lqas_rules_csv', 'string', []),
      population: module.cwrap('lqas_population', 'string', ['string', 'string']),
    };
    limits = JSON.parse(module.cwrap('lqas_limits', 'string', [])());
    $('inputs').addEventListener('input', update);
    $('inputs').addEventListener('submit', (event) => event.preventDefault());
    $('plans').tBodies[0].addEventListener('click', (event) => {
      const row = event.target.closest('tr');
      if (row) select(+row.dataset.row, false);
    });
    $('table-box').addEventListener('keydown', onTableKey);
    $('table-box').addEventListener('scroll', renderRows, { passive: true });
    $('plans-csv').addEventListener('click', downloadPlansCsv);
    $('rules-csv').addEventListener('click', () =>
      download('rules-n19.csv', new Blob([core.rulesCsv()], { type: 'text/csv' })));
    $('curve-svg').addEventListener('click', downloadSvg);
    $('curve-png').addEventListener('click', downloadPng);
    watchCurveWidth();
    update();
    page.ready = true;
    page.readyAt = performance.now();
  }

  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {
      $('status').textContent = 'Offline use is not available here.';
    });
  }
  start().catch((error) => {
    $('status').textContent = 'The calculator could not start: ' + error.message;
  });
})();
