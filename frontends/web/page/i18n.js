// SPDX-License-Identifier: MIT
// The page's texts in the language chosen. Each catalogue is a script that
// registers itself (a page opened from a folder cannot fetch a file), added
// when its language is first chosen; English is the source and stands in
// for any text a catalogue lacks. The elements marked data-i18n… take their
// text from it, and numbers are read and shown with its decimal sign.
import { setHtml, trusted } from './dom.js';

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

const whole = (digits) => new Intl.NumberFormat(current.locale).format(+digits);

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
  for (const element of root.querySelectorAll('[data-i18n-html]'))
    setHtml(element, trusted(t(element.dataset.i18nHtml)));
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
  apply,
  language: () => current.code,
  commaDecimal: () => decimalSign === ',',
  groupSeparator: () => groupSign,
};

// The catalogues are classic scripts, loaded when first needed: each
// registers itself through the one name the page leaves on window.
window.Lqas = { i18n: { register } };
