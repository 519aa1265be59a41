// SPDX-License-Identifier: MIT
// The page's texts in the language chosen. Each catalogue is a script that
// registers itself (a page opened from a folder cannot fetch a file), added
// when its language is first chosen; English is the source and stands in
// for any text a catalogue lacks. The elements marked data-i18n… take their
// text from it, and numbers are read and shown with its decimal sign.
// Each language by its own name, the locale its numbers follow
// (Portuguese as the Lusophone field manuals write it), and how a figure
// takes its percent sign: as the core writes it in English, after a
// no-break space elsewhere, as the catalogues write "{p} %", so that a
// narrow cell never breaks the sign from its figure.
const kLanguages = [
  { code: 'en', name: 'English', locale: 'en', percent: '%' },
  { code: 'fr', name: 'Français', locale: 'fr', percent: '\u00a0%' },
  { code: 'es', name: 'Español', locale: 'es', percent: '\u00a0%' },
  { code: 'pt', name: 'Português', locale: 'pt-PT', percent: '\u00a0%' },
];
const kStorageKey = 'lqas-language';
const catalogues = {};
let current = kLanguages[0];
let plurals = new Intl.PluralRules(current.locale);
let decimalSign = '.',
  groupSign = ',';
const byCode = (code) => kLanguages.find((language) => language.code === code);

function register(code, messages) {
  catalogues[code] = messages;
}

function load(code) {
  if (catalogues[code]) return Promise.resolve();
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'i18n_' + code + '.js';
    script.onload = () => resolve();
    script.onerror = () => reject(new Error('The texts in ' + byCode(code).name + ' could not be loaded.'));
    document.head.append(script);
  });
}

// The language chosen here before, else the first of the browser's
// languages with a catalogue, else English.
function initial() {
  let stored = null;
  try {
    stored = localStorage.getItem(kStorageKey);
  } catch {
    // Private windows may refuse storage.
  }
  if (byCode(stored)) return stored;
  for (const tag of navigator.languages || [navigator.language]) {
    const code = String(tag).toLowerCase().split('-')[0];
    if (byCode(code)) return code;
  }
  return 'en';
}

const lookup = (code, key) => (catalogues[code] || {})[key];

// A value shown in a text: a number with the language's decimal sign,
// anything else as it is.
const shown = (value) => (typeof value === 'number' ? decimal(String(value)) : String(value));

function fill(entry, values) {
  if (typeof entry === 'object') entry = entry[plurals.select(values.count)] || entry.other;
  return entry.replace(/\{(\w+)\}/g, (all, name) => (name in values ? shown(values[name]) : all));
}

// The text of key in the language chosen, its {name}s replaced by
// values; a plural entry picks its form by values.count.
function t(key, values = {}) {
  const entry = lookup(current.code, key) ?? lookup('en', key);
  return entry === undefined ? key : fill(entry, values);
}

// A number as the core writes it ("6.3", "0.50%") with the language's
// decimal sign and percent sign; any other text as it is.
function decimal(text) {
  if (!/^\s*-?\d+\.\d+\s*%?\s*$/.test(text)) return text;
  return text.replace('.', decimalSign).replace(/\s*%/, current.percent);
}

// A whole number of percent, as the language writes it.
const percent = (whole) => String(whole) + current.percent;

// What a field's text is refused for, in the core's English where the
// page speaks English or has no wording of its own: a text that cannot
// be read is worded as its field's range, except where the core words it
// apart.
const kUnreadAs = {
  population: 'population-out-of-range',
  'sample-size': 'sample-size-out-of-range',
  'first-sample-size': 'sample-size-out-of-range',
  'last-sample-size': 'sample-size-out-of-range',
  'decision-rule': 'decision-rule-out-of-range',
  step: 'step-out-of-range',
  'upper-error-level': 'error-level-out-of-range',
  'lower-error-level': 'error-level-out-of-range',
};
function faultText(fault) {
  if (!fault) return '';
  if (current.code === 'en' || !fault.reason) return fault.message;
  const own = (reason) =>
    lookup(current.code, 'fault.' + reason + '.' + fault.field) ?? lookup(current.code, 'fault.' + reason);
  const entry = own(fault.reason) ?? (fault.reason === 'not-a-number' ? own(kUnreadAs[fault.field]) : undefined);
  if (entry === undefined) return fault.message;
  const values = Object.fromEntries(
    Object.entries(fault.values || {}).map(([name, value]) => [
      name,
      /^\d+$/.test(value) ? whole(value) : decimal(value),
    ]),
  );
  return filledOr(entry, values, fault.message);
}

const whole = (digits) => new Intl.NumberFormat(current.locale).format(+digits);

// A text whose every placeholder has a value, else the core's English.
function filledOr(entry, values, english) {
  const text = fill(entry, values);
  return /\{\w+\}/.test(text) ? english : text;
}

// What a file's fault says is wrong at its line and column, worded from
// its reason and the values it quotes; a value the English quotes is
// text, any other in digits a number in the language's digit groups.
function fileFaultText(fault) {
  if (current.code === 'en' || !fault.reason) return fault.message;
  if (fault.standard) return faultText({ ...fault.standard, message: fault.message });
  const key = 'file-fault.' + fault.reason;
  const entry = lookup(current.code, key),
    english = lookup('en', key);
  if (entry === undefined || english === undefined) return fault.message;
  const values = Object.fromEntries(
    (fault.values || []).map((value, i) => [
      i + 1,
      !english.includes('"{' + (i + 1) + '}"') && /^\d+$/.test(value) ? whole(value) : value,
    ]),
  );
  return filledOr(entry, values, fault.message);
}

function apply(root = document) {
  for (const element of root.querySelectorAll('[data-i18n]')) element.textContent = t(element.dataset.i18n);
  for (const [marker, attribute] of [
    ['data-i18n-label', 'aria-label'],
    ['data-i18n-placeholder', 'placeholder'],
    ['data-i18n-title', 'title'],
    ['data-i18n-content', 'content'],
  ])
    for (const element of root.querySelectorAll('[' + marker + ']'))
      element.setAttribute(attribute, t(element.getAttribute(marker)));
  // The page's own texts with markup (a command in <code>), never a user's.
  for (const element of root.querySelectorAll('[data-i18n-html]')) element.innerHTML = t(element.dataset.i18nHtml);
}

// Chooses a language: its catalogue loaded, every marked text and
// <html lang> set, the choice kept for the next visit.
async function use(code, { remember = false } = {}) {
  const language = byCode(code) || kLanguages[0];
  await load(language.code);
  current = language;
  plurals = new Intl.PluralRules(language.locale);
  const parts = new Intl.NumberFormat(language.locale).formatToParts(1000000.5);
  decimalSign = parts.find((part) => part.type === 'decimal').value;
  // The only sign a population may be grouped by.
  groupSign = (parts.find((part) => part.type === 'group') || { value: '' }).value;
  document.documentElement.lang = language.code;
  apply();
  if (remember) {
    try {
      localStorage.setItem(kStorageKey, language.code);
    } catch {
      // The choice then lasts until the page is closed.
    }
  }
}

export const i18n = {
  languages: kLanguages,
  register,
  initial,
  use,
  t,
  decimal,
  percent,
  whole,
  faultText,
  fileFaultText,
  apply,
  language: () => current.code,
  commaDecimal: () => decimalSign === ',',
  groupSeparator: () => groupSign,
};

// The catalogues are classic scripts, loaded when first needed: each
// registers itself through the one name the page leaves on window.
window.Lqas = { i18n: { register } };
