// SPDX-License-Identifier: MIT
// The page over the core: starts the WebAssembly module, switches between
// the pages, and keeps each page's inputs in the address and in the
// browser's storage. All figures come from the module; the pages only
// read, draw and download.
import { createCoreSurface } from './core_surface.js';
import { fieldTexts, markField } from './field.js';
import { i18n } from './i18n.js';
import './i18n_en.js';
import { createOcPage } from './oc_page.js';
import { createPlansPage } from './plans_page.js';
import { createCurve } from './plot.js';
import { watchPrint } from './print.js';
import { createRecordsPage } from './records_page.js';
import { createRulesPage } from './rules_page.js';
import { watchScrollHints } from './scroll_hints.js';
import { createSurveyPage } from './survey_page.js';

// When every script has been read, the last being this one; the speed
// test prints it with the module's and the page's readiness.
performance.mark('lqas-scripts-read');
const $ = (id) => document.getElementById(id);

// What the tests and the curve read: the last valid inputs and results.
const state = { ready: false, curve: null };
window.lqasPage = state;

function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The address is "#page?key=value&…", the keys those of the page's fields.
function readAddress() {
  const hash = location.hash.slice(1);
  const at = hash.indexOf('?');
  const name = decodeURIComponent(at < 0 ? hash : hash.slice(0, at));
  const params = new URLSearchParams(at < 0 ? '' : hash.slice(at + 1));
  return { name, values: Object.fromEntries(params) };
}

const kStorageKey = 'lqas-inputs';
function readStorage() {
  try {
    return JSON.parse(localStorage.getItem(kStorageKey)) || {};
  } catch {
    return {};
  }
}

// The fields typed as decimals, whose sign follows the language.
const decimalFields = () => document.querySelectorAll('input[inputmode="decimal"]');

// The fields' first texts, from the core: the page writes none of its own.
function fillFirstTexts({ fields, curvePlans }) {
  const texts = {
    lower: fields['lower-standard'],
    upper: fields['upper-standard'],
    'upper-error': fields['upper-error-level'],
    'lower-error': fields['lower-error-level'],
    'oc-sample-size-1': curvePlans[0]['sample-size'],
    'oc-decision-rule-1': curvePlans[0]['decision-rule'],
    'oc-step': fields.step,
  };
  for (const page of ['oc', 'survey'])
    for (const name of ['lower-standard', 'upper-standard', 'upper-error-level', 'lower-error-level'])
      texts[page + '-' + name] = fields[name];
  for (const [id, text] of Object.entries(texts)) {
    $(id).defaultValue = text;
    $(id).value = text;
  }
}

async function start() {
  // English stands in when a catalogue cannot be loaded.
  const [module] = await Promise.all([createLqasModule(), i18n.use(i18n.initial()).catch(() => i18n.use('en'))]);
  performance.mark('lqas-module-ready');
  // Requests to the core: a kind and fields as typed, keyed by the core's
  // field names, in the page's language.
  const core = createCoreSurface(module, () => i18n.language());
  const app = {
    core,
    module,
    state,
    mark: markField,
    download,
    i18n,
    t: i18n.t,
    // The language's group separator ("," in English, a narrow space in
    // French), the only one a population may be grouped by.
    get groupSeparator() {
      return i18n.groupSeparator();
    },
    limits: core.ask('defaults'),
    // A comma is the decimal separator where the language writes one.
    coreNumber: (text) => (i18n.commaDecimal() ? text.replaceAll(',', '.') : text),
    // A refused field's message, the core's words; '' for none.
    faultMessage: (fault) => (fault ? fault.message : ''),
    // A file's fault at its line and column, worded by the core in the
    // page's language at the time it is shown: the core's own text in
    // English, else its message placed as the language places it.
    fileFault: (name, fault) => {
      const worded = app.fileFaultWords(fault);
      return i18n.language() === 'en'
        ? name + ': ' + worded.text
        : i18n.t(fault.column > 0 ? 'file.fault-column' : 'file.fault-line', {
            file: name,
            line: fault.line,
            column: fault.column,
            message: worded.message,
          });
    },
    // What is wrong at the line, in the page's language.
    fileFaultWords: (fault) => core.ask('file-fault-words', { fault }),
    // An alert's text, set only when it changes: an alert is said again
    // at each change, and a page is updated at every key.
    showAlert: (element, text) => {
      if (element.textContent !== text) element.textContent = text;
    },
    // A text the core gives: its own English, else the catalogue's.
    coreText: (english, key, values) => (i18n.language() === 'en' ? english : i18n.t(key, values)),
    // Why a file cannot be read, as the module gives it ({reason,
    // largerThan}): its limit worded here, any other reason as it is.
    readFailure: (name, failure) =>
      i18n.t('file.cannot-read', {
        file: name,
        reason: failure.largerThan ? i18n.t('file.larger-than', { size: failure.largerThan }) : failure.reason,
      }),
    // A file's bytes into the module as "survey", "records", "areas" or
    // "indicators", at most one beyond what the core reads of it: null
    // when read, else why it cannot be.
    readFile: (file, bytes) => core.readFile(file, bytes),
    readSurvey: (bytes) => core.readFile('survey', bytes),
    activePage: () => active.name,
    // The curve is out of date with its page, and has no files to give
    // then or when there is none.
    refreshCurveState: () => {
      const stale = active !== null && active.stale();
      const drawn = $('curve').querySelector('svg') !== null;
      $('curve-section').classList.toggle('stale', stale);
      $('curve-png').disabled = $('curve-svg').disabled = stale || !drawn;
    },
  };
  fillFirstTexts(app.limits);
  const pages = [];
  let active = null;
  app.curve = createCurve(app);
  pages.push(
    createPlansPage(app),
    createRulesPage(app),
    createOcPage(app),
    createSurveyPage(app),
    createRecordsPage(app),
  );
  const byName = Object.fromEntries(pages.map((page) => [page.name, page]));
  active = pages[0];
  watchPrint(pages, () => active);
  watchScrollHints(['table-box', 'rule-box', 'oc-box', 'survey-box', 'records-box', 'records-answers-box']);

  const values = (page) => fieldTexts(page.fields);
  const apply = (page, given) => {
    for (const [key, field] of Object.entries(page.fields))
      if (typeof given[key] === 'string') field.value = given[key];
  };
  const address = () => '#' + active.name + '?' + new URLSearchParams(values(active)).toString();

  // Every change is kept: the address for a link or a bookmark, the
  // storage for the next visit.
  function save() {
    if (location.hash !== address()) history.replaceState(null, '', address());
    try {
      localStorage.setItem(
        kStorageKey,
        JSON.stringify({ page: active.name, ...Object.fromEntries(pages.map((page) => [page.name, values(page)])) }),
      );
    } catch {
      // Private windows may refuse storage; the address still keeps the inputs.
    }
  }
  // A keystroke's table is shown first: the address and the storage
  // follow in a task of their own, once for keys typed in between.
  let saving = false;
  function saveSoon() {
    if (saving) return;
    saving = true;
    setTimeout(() => {
      saving = false;
      save();
    }, 0);
  }

  // A page's inputs outside its form (a file opened, a column chosen).
  app.inputsChanged = save;

  // A page computes its results when first shown, not at start: the
  // start then waits for one page, not five.
  const updated = new Set();
  function show(page, { push = false, focus = false } = {}) {
    active = page;
    for (const other of pages) {
      const tab = $('tab-' + other.name);
      tab.setAttribute('aria-selected', String(other === page));
      tab.tabIndex = other === page ? 0 : -1;
      $('page-' + other.name).hidden = other !== page;
    }
    // One curve, under the page whose selection it draws; a page with a
    // plot of its own has none.
    $('curve-section').hidden = Boolean(page.ownCurve);
    if (!page.ownCurve) $('page-' + page.name).append($('curve-section'));
    if (focus) $('tab-' + page.name).focus();
    if (!updated.has(page)) {
      updated.add(page);
      page.update();
    }
    page.shown();
    app.refreshCurveState();
    if (push) history.pushState(null, '', address());
    save();
  }

  for (const page of pages) {
    page.form.addEventListener('input', () => {
      (page.changed || page.update)();
      saveSoon();
    });
    page.form.addEventListener('submit', (event) => event.preventDefault());
    $('tab-' + page.name).addEventListener('click', () => {
      if (page !== active) show(page, { push: true });
    });
  }
  $('tab-plans').parentElement.addEventListener('keydown', (event) => {
    const at = pages.indexOf(active);
    const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: pages.length - 1 }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    show(pages[(to + pages.length) % pages.length], { push: true, focus: true });
  });

  // The address first, then what was stored, then the defaults.
  function restore() {
    const stored = readStorage();
    const given = readAddress();
    for (const page of pages) {
      apply(page, stored[page.name] || {});
      if (given.name === page.name) apply(page, given.values);
    }
    show(byName[given.name] || byName[stored.page] || pages[0]);
  }
  window.addEventListener('hashchange', () => {
    const given = readAddress();
    const page = byName[given.name];
    if (!page) return;
    apply(page, given.values);
    updated.delete(page);
    show(page);
  });
  restore();

  // Another language at once: the decimals typed take its sign, and every
  // page is shown again in it with its inputs as they were.
  const chooser = $('language');
  chooser.value = i18n.language();
  chooser.addEventListener('change', async () => {
    const wasComma = i18n.commaDecimal();
    await i18n.use(chooser.value, { remember: true });
    if (wasComma !== i18n.commaDecimal())
      for (const field of decimalFields())
        field.value = wasComma ? field.value.replaceAll(',', '.') : field.value.replaceAll('.', ',');
    for (const page of pages) page.update();
    show(active);
  });
  state.ready = true;
  state.readyAt = performance.now();
  performance.mark('lqas-ready');
}

if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
  navigator.serviceWorker.register('sw.js').catch(() => {
    $('status').textContent = i18n.t('status.no-offline');
  });
}
start().catch((error) => {
  $('status').textContent = i18n.t('status.no-start', { reason: error.message });
});
