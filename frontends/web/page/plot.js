// SPDX-License-Identifier: MIT
// The curve of one plan, drawn where the core's layout puts every line and
// mark, and its downloads as SVG and PNG. Both pages draw through here.
export const svgNS = 'http://www.w3.org/2000/svg';

export function svgElement(name, attributes, text) {
  const element = document.createElementNS(svgNS, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// Files carry their own light colours, whatever the screen shows.
const kPaperStyle =
  '.plot-frame{fill:none;stroke:#1b1b1b}.plot-grid{stroke:#e4e4e4}' +
  '.plot-text{fill:#1b1b1b;font:12px sans-serif}.plot-curve{fill:none;stroke:#1f77b4;stroke-width:2}' +
  '.plot-curve-1{stroke:#1f77b4}.plot-curve-2{stroke:#c0392b;stroke-dasharray:8 4}' +
  '.plot-curve-3{stroke:#2e7d32;stroke-dasharray:2 3}.plot-legend{fill:#ffffff;stroke:#c8c8c8}' +
  '.plot-standard{stroke:#1b1b1b;stroke-dasharray:6 3 2 3}.plot-mark{stroke:#1b1b1b;stroke-width:3}' +
  '.plot-crossing{fill:#fff;stroke:#1b1b1b}';

// A drawn plot saved as name, SVG or PNG by its suffix, on white paper.
export function savePlot(app, svg, width, height, name) {
  if (!svg) return;
  const copy = svg.cloneNode(true);
  copy.setAttribute('width', width);
  copy.setAttribute('height', height);
  copy.prepend(svgElement('rect', { width: '100%', height: '100%', fill: '#ffffff' }));
  copy.prepend(svgElement('style', {}, kPaperStyle));
  const text = new XMLSerializer().serializeToString(copy);
  if (name.endsWith('.svg')) {
    app.download(name, new Blob([text], { type: 'image/svg+xml' }));
    return;
  }
  const scale = Math.max(2, window.devicePixelRatio || 1);
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement('canvas');
    canvas.width = width * scale;
    canvas.height = height * scale;
    const context = canvas.getContext('2d');
    context.scale(scale, scale);
    context.drawImage(image, 0, 0);
    canvas.toBlob((blob) => app.download(name, blob), 'image/png');
  };
  image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
}

export function createCurve(app) {
  const $ = (id) => document.getElementById(id);

  // The plot is laid out at the width it gets, so that its text keeps its
  // size on a phone.
  let plotWidth = 640,
    plotHeight = 400;
  // Kept up to date by an observer, so that drawing forces no layout.
  let curveBoxWidth = 640;
  // What to draw: a plan (n, d) and the inputs it is drawn against.
  let wanted = null;

  function watchWidth() {
    const fit = (width) => Math.round(Math.min(720, Math.max(280, width || 640)));
    curveBoxWidth = fit($('curve').clientWidth);
    if (!('ResizeObserver' in window)) return;
    new ResizeObserver((entries) => {
      const width = fit(entries[0].contentRect.width);
      if (width === curveBoxWidth) return;
      curveBoxWidth = width;
      if (wanted) schedule();
    }).observe($('curve'));
  }

  // The curve is drawn in the frame after the one that shows the table,
  // so that a keystroke's table is painted without waiting for it; keys
  // typed in between draw it once.
  let pending = false;
  function schedule() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(() =>
      requestAnimationFrame(() => {
        pending = false;
        if (wanted) draw(wanted);
      }),
    );
  }

  // context: population (-1 for none), lower and upper as the core reads
  // them, as typed for the labels, and the two error levels.
  function show(n, d, context) {
    wanted = { n, d, context };
    schedule();
  }

  function clear(message) {
    wanted = null;
    app.state.curve = null;
    $('curve').replaceChildren();
    $('curve-caption').textContent = message;
    app.refreshCurveState();
  }

  function draw({ n, d, context }) {
    plotWidth = curveBoxWidth;
    plotHeight = Math.round(plotWidth * 0.62);
    const curve = app.core.ask('curve', {
      'sample-size': n,
      'decision-rule': d,
      population: context.population > 0 ? String(context.population) : '',
      'lower-standard': context.lower,
      'upper-standard': context.upper,
      'upper-error-level': String(context.upperError),
      'lower-error-level': String(context.lowerError),
      width: plotWidth,
      height: plotHeight,
    });
    app.state.curve = {
      n,
      d,
      population: context.population,
      lower: context.lower,
      upper: context.upper,
      points: curve.points,
    };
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
    const labels = [];
    for (const m of curve.marks) {
      svg.append(svgElement('line', { class: 'plot-mark', x1: m.from[0], y1: m.from[1], x2: m.to[0], y2: m.to[1] }));
      const label = app.t(m.lower ? 'plot.lower-mark' : 'plot.upper-mark', {
        standard: m.lower ? context.lowerTyped : context.upperTyped,
        p: m.pAbove,
      });
      const text = svgElement(
        'text',
        m.lower
          ? { class: 'plot-text', x: m.to[0] + 4, y: m.from[1] - 5 }
          : { class: 'plot-text', x: m.from[0] - 4, y: m.from[1] + 15, 'text-anchor': 'end' },
        label,
      );
      svg.append(text);
      labels.push([text, m]);
    }
    svg.append(
      svgElement('polyline', { class: 'plot-curve', points: curve.lines[0].map((p) => p.join(',')).join(' ') }),
    );
    for (const [x, y] of curve.crossings)
      svg.append(svgElement('circle', { class: 'plot-crossing', cx: x, cy: y, r: 3 }));
    svg.append(
      svgElement(
        'text',
        { class: 'plot-text', x: left + width / 2, y: plotHeight - 6, 'text-anchor': 'middle' },
        app.t('plot.x-axis'),
      ),
    );
    svg.append(
      svgElement(
        'text',
        {
          class: 'plot-text',
          transform: 'translate(13 ' + (top + height / 2) + ') rotate(-90)',
          'text-anchor': 'middle',
        },
        app.t('plot.y-axis'),
      ),
    );
    svg.append(
      svgElement(
        'text',
        { class: 'plot-text', x: left + 10, y: top + 18 },
        app.t(context.population > 0 ? 'plot.plan-in-area' : 'plot.plan', { n, d, population: context.population }),
      ),
    );
    $('curve').replaceChildren(svg);
    // A mark near an edge leaves no room for its label on its side: an
    // upper standard's goes after its mark instead of off the plot, and one
    // past the frame's right edge (a phone's narrow plot) before its mark,
    // or where that has no room either, ends at the frame's edge.
    for (const [text, m] of labels) {
      if (!m.lower && text.getBBox().x < 0) {
        text.setAttribute('x', m.to[0] + 4);
        text.removeAttribute('text-anchor');
      }
      const { width: wide, x } = text.getBBox();
      if (x + wide <= left + width) continue;
      text.setAttribute(
        'x',
        Math.min(m.from[0], m.to[0]) - 4 - wide >= 0 ? Math.min(m.from[0], m.to[0]) - 4 : left + width - 4,
      );
      text.setAttribute('text-anchor', 'end');
    }
    app.refreshCurveState();
    $('curve-caption').textContent = app.t('plot.caption', {
      n,
      d,
      upperRisk: curve.upperRisk,
      upper: context.upperTyped,
      lowerRisk: curve.lowerRisk,
      lower: context.lowerTyped,
    });
  }

  function fileName(suffix) {
    const c = app.state.curve;
    return 'oc-n' + c.n + '-d' + c.d + (c.population > 0 ? '-N' + c.population : '') + suffix;
  }

  const plotSvg = () => $('curve').querySelector('svg');
  const downloadSvg = () => savePlot(app, plotSvg(), plotWidth, plotHeight, fileName('.svg'));
  const downloadPng = () => savePlot(app, plotSvg(), plotWidth, plotHeight, fileName('.png'));

  $('curve-svg').addEventListener('click', downloadSvg);
  $('curve-png').addEventListener('click', downloadPng);
  watchWidth();
  return { show, clear };
}
