// SPDX-License-Identifier: MIT
// The Survey records page's table of answers: each distinct answer of the
// selected indicator's column with its count, and the kind it is given.
// A blank answer is always excluded.
import { html } from './dom.js';

export const kKinds = ['positive', 'negative', 'excluded'];

export const option = (value, text, selected = false) =>
  selected ? html`<option value="${value}" selected>${text}</option>` : html`<option value="${value}">${text}</option>`;

// answers: [spelled, folded, count] each; kinds: the indicator's, by
// folded answer. Each select is records-answer-i.
export function answerRows(answers, kinds, t) {
  return answers.map(([spelled, folded, count], i) => {
    const id = 'records-answer-' + i;
    if (folded === '') {
      return html`<tr><th scope="row"><label for="${id}">${t('records.blank')}</label></th><td>${count}</td><td><select id="${id}" data-folded="" disabled>${option('excluded', t('kind.excluded'))}</select></td></tr>`;
    }
    const kind = kinds[folded] ? kinds[folded].kind : '';
    const choices = [
      option('', t('kind.none'), kind === ''),
      ...kKinds.map((k) => option(k, t('kind.' + k), kind === k)),
    ];
    const unassigned = kind === '' ? html` class="unassigned"` : '';
    return html`<tr${unassigned}><th scope="row"><label for="${id}">${spelled}</label></th><td>${count}</td><td><select id="${id}" data-folded="${folded}">${choices}</select></td></tr>`;
  });
}
