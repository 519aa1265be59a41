// SPDX-License-Identifier: MIT
// The curve of one plan under the page whose selection it draws, where
// the core's layout puts every line and mark, and its downloads.
import { axisTitles, crossings, curveLine, markLine, plotFrame } from './plot_frame.js';
import { savePlot, svgElement } from './svg.js';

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
    const [left, top, width] = curve.area;
    const svg = plotFrame(curve, plotWidth, plotHeight);
    const labels = [];
    for (const m of curve.marks) {
      svg.append(markLine(m));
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
      curveLine('plot-curve', curve.lines[0]),
      ...crossings(curve.crossings),
      ...axisTitles(curve, plotHeight, app.t),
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
