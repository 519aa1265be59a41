// SPDX-License-Identifier: MIT
// The page's result tables: a head row of column names, and body rows of
// a header cell (the area, the level) and the cells beside it.
import { html, setHtml } from './dom.js';

export const headRow = (names) => html`<tr>${names.map((name) => html`<th scope="col">${name}</th>`)}</tr>`;

// labels: each cell's column name, which a phone's card shows before it;
// flagged: the row marked as style.css shows it.
export function bodyRow(head, cells, { labels = null, flagged = false } = {}) {
  const cell = (text, i) => (labels ? html`<td data-label="${labels[i]}">${text}</td>` : html`<td>${text}</td>`);
  const flag = flagged ? html` class="flagged"` : '';
  return html`<tr${flag}><th scope="row">${head}</th>${cells.map(cell)}</tr>`;
}

// Fills table's head and body; none of either empties it.
export function fillTable(table, head = [], rows = []) {
  setHtml(table.tHead, head);
  setHtml(table.tBodies[0], rows);
}
