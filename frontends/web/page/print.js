// SPDX-License-Identifier: MIT
// The browser's own print of the page shown: its fields become one line of
// text over the results, since paper has no fields to read, and the page
// may lay out its results for paper (every row of a table drawn, a wide
// grid split) before the print and go back after.
import { fromHtml, html, paragraphs, setHtml } from './dom.js';
import { i18n } from './i18n.js';

// A label's own words, without the hint beside them.
function labelText(element) {
  const copy = element.cloneNode(true);
  for (const hint of copy.querySelectorAll('.hint, input, select')) hint.remove();
  return copy.textContent.replace(/\s+/g, ' ').trim();
}
const ownLabel = (control) => (control.labels && control.labels[0] ? labelText(control.labels[0]) : control.id);
// A choice is named by the words before its explanation: "Balanced", "Two".
const choiceName = (control) => ownLabel(control).split(':')[0].trim();
// "Label: value" and the "; " between entries, as the language punctuates
// them (French sets a no-break space before ":" and ";").
const { t } = i18n;
const entry = (label, value) => t('print.entry', { label, value });

function value(control) {
  if (control.tagName === 'SELECT') return control.selectedOptions[0] ? control.selectedOptions[0].textContent : '';
  return control.value.trim();
}

// One entry per field, and per fieldset one of its fields together; a
// fieldset whose fields are all empty (an optional plan) is left out,
// and an empty field reads as its placeholder ("infinite").
function entries(form) {
  const groups = new Map();
  for (const control of form.querySelectorAll('input, select')) {
    if (control.type === 'file' || control.closest('[data-print-skip]')) continue;
    const set = control.closest('fieldset');
    const key = set || control;
    if (!groups.has(key)) groups.set(key, []);
    groups.get(key).push(control);
  }
  const out = [];
  for (const [key, controls] of groups) {
    if (controls[0].type === 'radio') {
      const chosen = controls.find((c) => c.checked);
      if (chosen) out.push(entry(labelText(key.querySelector('legend')), choiceName(chosen)));
      continue;
    }
    const shown = (c) => value(c) || c.placeholder;
    if (key === controls[0]) {
      if (shown(key) !== '') out.push(entry(ownLabel(key), shown(key)));
    } else if (controls.some((c) => value(c) !== '')) {
      const values = controls.map((c) => ownLabel(c) + ' ' + shown(c)).join(', ');
      out.push(entry(labelText(key.querySelector('legend')), values));
    }
  }
  return out;
}

// The page's inputs as the first lines of its print, kept in a block
// that only paper shows.
function writeSummary(page) {
  const section = document.getElementById('page-' + page.name);
  let box = section.querySelector(':scope > .print-summary');
  if (!box) {
    box = fromHtml(html`<div class="print-summary"></div>`);
    section.prepend(box);
  }
  const lines = [entries(page.form).join(t('print.separator')), ...(page.printLines ? page.printLines() : [])];
  setHtml(box, paragraphs(lines.filter((line) => line !== '')));
}

// pages: the page objects; active: the one shown. A phone has no
// Ctrl+P: each page has a Print button.
export function watchPrint(pages, active) {
  for (const button of document.querySelectorAll('button[data-print]'))
    button.addEventListener('click', () => window.print());
  window.addEventListener('beforeprint', () => {
    const page = active();
    document.body.dataset.printing = page.name;
    writeSummary(page);
    if (page.beforePrint) page.beforePrint();
  });
  window.addEventListener('afterprint', () => {
    const page = pages.find((p) => p.name === document.body.dataset.printing);
    delete document.body.dataset.printing;
    if (page && page.afterPrint) page.afterPrint();
  });
}
