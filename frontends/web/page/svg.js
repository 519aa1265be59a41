// SPDX-License-Identifier: MIT
// The plots' SVG elements, and a drawn plot's downloads as SVG and PNG.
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
