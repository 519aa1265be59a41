// SPDX-License-Identifier: MIT
// The Survey records page's lines worded from the module's figures and
// the indicators' definitions, in the language shown.

// An indicator's line under the table, as `lqas tabulate` writes it,
// worded from the module's figures.
export function summaryLine(s, i18n) {
  const { t } = i18n;
  const percent = i18n.decimal;
  const counts = t(
    s.classes === 3 ? 'records.summary-three' : s.noRule > 0 ? 'records.summary-two-no-rule' : 'records.summary-two',
    { ...s, count: s.areas },
  );
  const shares =
    'coverage' in s ? { coverage: percent(s.coverage), low: percent(s.ciLow), high: percent(s.ciHigh) } : {};
  const coverage = !('coverage' in s)
    ? t('records.coverage-none')
    : s.ciLow === null
      ? t(s.weighted ? 'records.coverage-undefined-weighted' : 'records.coverage-undefined-equal', shares)
      : t(s.weighted ? 'records.coverage-weighted' : 'records.coverage-equal', shares);
  return t('records.summary', { name: s.name, counts, coverage });
}

// An indicator's definition on paper, with its answers of each kind
// (kinds: [kind, answers] each), the fields it leaves out.
export function printedIndicator(d, kinds, t) {
  const separator = t('print.separator');
  const lists = kinds
    .filter(([, answers]) => answers.length > 0)
    .map(([kind, answers]) => t('kind.' + kind) + ' ' + answers.map((answer) => '"' + answer + '"').join(', '));
  return (
    t('print.indicator', {
      name: d.name || t('records.unnamed'),
      column: d.column || '-',
      lower: d.lower,
      upper: d.upper,
      count: d.classes,
    }) + (lists.length > 0 ? separator + lists.join(separator) : '')
  );
}
