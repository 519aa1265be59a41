// SPDX-License-Identifier: MIT
// What every plot of the page draws alike, where the core's layout puts
// it: the grid and its ticks, the frame, the standards, the points where
// a curve meets an error level, and the axes' titles.
import { svgElement, svgNS } from './svg.js';

// layout: the core's {area: [left, top, width, height], xTicks, yTicks,
// standards}; the plot's size in pixels.
export function plotFrame(layout, plotWidth, plotHeight) {
  const [left, top, width, height] = layout.area;
  const bottom = top + height;
  const svg = svgElement('svg', { viewBox: '0 0 ' + plotWidth + ' ' + plotHeight, xmlns: svgNS });
  for (const [value, x] of layout.xTicks) {
    svg.append(svgElement('line', { class: 'plot-grid', x1: x, y1: top, x2: x, y2: bottom }));
    svg.append(svgElement('text', { class: 'plot-text', x, y: bottom + 16, 'text-anchor': 'middle' }, value));
  }
  for (const [value, y] of layout.yTicks) {
    svg.append(svgElement('line', { class: 'plot-grid', x1: left, y1: y, x2: left + width, y2: y }));
    svg.append(svgElement('text', { class: 'plot-text', x: left - 6, y: y + 4, 'text-anchor': 'end' }, value));
  }
  svg.append(svgElement('rect', { class: 'plot-frame', x: left, y: top, width, height }));
  for (const x of layout.standards)
    svg.append(svgElement('line', { class: 'plot-standard', x1: x, y1: top, x2: x, y2: bottom }));
  return svg;
}

export const markLine = (m) =>
  svgElement('line', { class: 'plot-mark', x1: m.from[0], y1: m.from[1], x2: m.to[0], y2: m.to[1] });

export const curveLine = (className, points) =>
  svgElement('polyline', { class: className, points: points.map((p) => p.join(',')).join(' ') });

export const crossings = (points) =>
  points.map(([x, y]) => svgElement('circle', { class: 'plot-crossing', cx: x, cy: y, r: 3 }));

// The titles under the x axis and along the y axis, in the language shown.
export function axisTitles(layout, plotHeight, t) {
  const [left, top, width, height] = layout.area;
  return [
    svgElement(
      'text',
      { class: 'plot-text', x: left + width / 2, y: plotHeight - 6, 'text-anchor': 'middle' },
      t('plot.x-axis'),
    ),
    svgElement(
      'text',
      {
        class: 'plot-text',
        transform: 'translate(13 ' + (top + height / 2) + ') rotate(-90)',
        'text-anchor': 'middle',
      },
      t('plot.y-axis'),
    ),
  ];
}
