// SPDX-License-Identifier: MIT
// The Survey records page: field records, one row per respondent, opened
// or dropped and read in the browser only; indicators opened from a file
// or defined here, each answer of an indicator's column given its kind;
// the tabulation as `lqas tabulate` makes it, its CSVs as that command
// writes them, and the definitions saved as the indicators file it reads.
import { createCoreClient } from './core_client.js';

export function createRecordsPage(app) {
  const $ = (id) => document.getElementById(id);
  const { module, limits, t } = app;
  // The files, their answers and the tabulation live in a worker of the
  // page's own: 10^5 records take a second, which the page spends
  // answering. The indicators file is written here, and a link's
  // indicators read here: both are quick.
  const cores = createCoreClient(module, () => app.i18n.language());
  // The answer select to give the keyboard back to once drawn again.
  let refocus = null;
  const { core } = app;
  const kRecords = 0,
    kAreas = 1,
    kIndicators = 2;
  const kKinds = ['positive', 'negative', 'excluded'];
  // A long table shows its first rows; the CSV holds them all.
  const kShownRows = 1000;
  // Progress and Cancel show only for a run the user would wait for.
  const kProgressDelayMs = 250;

  $('page-records').innerHTML = `
  <form id="records-inputs" class="inputs" autocomplete="off" novalidate>
    <div class="field">
      <label for="records-upper-error-level" data-i18n="field.upper-error-level">Upper error level (%)</label>
      <input id="records-upper-error-level" inputmode="numeric" value="${limits.defaultErrorLevel}" aria-describedby="records-upper-error-level-message">
      <p class="message" id="records-upper-error-level-message" role="alert"></p>
    </div>
    <div class="field">
      <label for="records-lower-error-level" data-i18n="field.lower-error-level">Lower error level (%)</label>
      <input id="records-lower-error-level" inputmode="numeric" value="${limits.defaultErrorLevel}" aria-describedby="records-lower-error-level-message">
      <p class="message" id="records-lower-error-level-message" role="alert"></p>
    </div>
    <fieldset class="field wide">
      <legend data-i18n="rule.legend">Rule</legend>
      <label class="choice"><input type="radio" name="records-rule" id="records-balanced" value="balanced" checked> <span data-i18n="rule.balanced">Balanced: both risks within, smallest sum</span></label>
      <label class="choice"><input type="radio" name="records-rule" id="records-table" value="table"> <span data-i18n="rule.table">Table: largest d with the upper risk within</span></label>
    </fieldset>
    <fieldset class="field wide" id="records-editor" data-print-skip>
      <legend data-i18n="records.indicators">Indicators</legend>
      <label for="records-indicator" data-i18n="records.indicator">Indicator</label>
      <select id="records-indicator" aria-describedby="records-indicator-message"></select>
      <p class="message" id="records-indicator-message" role="status"></p>
      <div class="actions editor-actions">
        <button type="button" id="records-add" data-i18n="records.add">Add an indicator</button>
        <button type="button" id="records-remove" data-i18n="records.remove">Remove the indicator</button>
      </div>
      <div class="field">
        <label for="records-name" data-i18n="records.name">Name</label>
        <input id="records-name">
      </div>
      <div class="field">
        <label for="records-column" data-i18n="records.column">Records column</label>
        <select id="records-column"></select>
      </div>
      <div class="plan-fields">
        <div>
          <label for="records-lower" data-i18n="records.lower">Lower (%)</label>
          <input id="records-lower" inputmode="decimal">
        </div>
        <div>
          <label for="records-upper" data-i18n="records.upper">Upper (%)</label>
          <input id="records-upper" inputmode="decimal">
        </div>
        <div>
          <label for="records-classes" data-i18n="survey.classes">Classes</label>
          <select id="records-classes"><option value="2">2</option><option value="3">3</option></select>
        </div>
      </div>
    </fieldset>
  </form>

  <section id="records-results" class="results" aria-labelledby="records-title">
    <div class="section-head">
      <h2 id="records-title"><span data-i18n="records.title">Survey records</span> <span id="records-count"></span></h2>
      <div class="actions">
        <button type="button" id="records-csv" data-i18n="records.csv">Tabulation as CSV</button>
        <button type="button" id="records-overall-csv" data-i18n="survey.overall-csv">Overall as CSV</button>
        <button type="button" id="records-save-indicators" data-i18n="records.save-indicators">Indicators as CSV</button>
        <button type="button" id="print-records" data-print data-i18n="print.button">Print</button>
      </div>
    </div>
    <div id="records-drop" class="drop">
      <label for="records-file" data-i18n="records.file">Field records (CSV, a header, one row per respondent)</label>
      <input type="file" id="records-file" accept=".csv,.tsv,.txt,text/csv,text/plain" aria-describedby="records-privacy">
      <label for="records-indicators-file" data-i18n="records.indicators-file">Indicators file (optional: or define them beside)</label>
      <input type="file" id="records-indicators-file" accept=".csv,.tsv,.txt,text/csv,text/plain">
      <label for="records-areas-file" data-i18n="records.areas-file">Areas file (optional: area, population)</label>
      <input type="file" id="records-areas-file" accept=".csv,.tsv,.txt,text/csv,text/plain">
      <button type="button" id="records-no-areas" data-i18n="records.no-areas">No areas file</button>
      <p class="note" id="records-privacy" data-i18n="records.privacy">Or drop the records here. The files are read in this browser only: nothing leaves the device.</p>
    </div>
    <div class="field screen-only">
      <label for="records-area-column" data-i18n="records.area-column">Area column</label>
      <select id="records-area-column"></select>
    </div>
    <p class="message" id="records-file-message" role="alert"></p>
    <p class="message" id="records-fault" role="alert"></p>
    <p class="message warning" id="records-areas-missing" role="alert"></p>
    <p class="note" id="records-status" aria-live="polite"></p>
    <div id="records-busy" class="busy screen-only" hidden>
      <progress id="records-progress" max="1" aria-labelledby="records-progress-text"></progress>
      <span id="records-progress-text"></span>
      <button type="button" id="records-cancel" data-i18n="records.cancel">Cancel</button>
    </div>
    <h3 id="records-answers-title" class="screen-only">Answers</h3>
    <p class="message screen-only" id="records-answer-message" role="alert"></p>
    <div id="records-answers-box" class="screen-only">
      <table id="records-answers" aria-labelledby="records-answers-title">
        <thead><tr><th scope="col" data-i18n="records.answer">Answer</th><th scope="col" data-i18n="records.count">Count</th><th scope="col" data-i18n="records.kind">Kind</th></tr></thead>
        <tbody></tbody>
      </table>
    </div>
    <div id="records-key">
      <p class="note rule-reading" id="records-reading" data-i18n="rule.reading">An area is classified above when at least r = d + 1 of its n sampled cases are positive (the decision rule r of field manuals); with d or fewer it is below.</p>
      <p class="note" data-i18n="records.key-cells">Each cell: positives/n and the class, ▲ above or ▼ below the rule (two classes), L low, M moderate or H high (three classes).</p>
      <p class="note" data-i18n="records.key-marks">* marks a rule whose risks are not both within the error levels; ? an n without a rule; - an area without records.</p>
    </div>
    <div id="records-box" tabindex="0" role="region" aria-label="Tabulation" data-i18n-label="records.table">
      <table id="records-tabulation">
        <thead></thead>
        <tbody></tbody>
      </table>
    </div>
    <p class="note" id="records-more" hidden></p>
    <div id="records-summaries"></div>
  </section>`;
  app.i18n.apply($('page-records'));

  const inputs = {
    'upper-error-level': $('records-upper-error-level'),
    'lower-error-level': $('records-lower-error-level'),
  };
  const rule = {
    get value() {
      return $('records-table').checked ? 'table' : 'balanced';
    },
    set value(text) {
      $(text === 'table' ? 'records-table' : 'records-balanced').checked = true;
    },
  };

  // What the tests read: the files' names, the indicators as defined, the
  // last tabulation or fault, how long the last change took to its table
  // (ms), and whether a change is still on its way to the table (busy).
  // Every change is numbered (seq): only the newest draws, and busy clears
  // when it has.
  const state = {
    records: null,
    areas: null,
    indicatorsFile: null,
    columns: [],
    indicators: [],
    selected: -1,
    answers: [],
    answersFor: null,
    result: null,
    fault: null,
    ms: null,
    busy: false,
    seq: 0,
    stale: false,
  };
  Object.defineProperty(state, 'runsIn', { get: () => cores.where, enumerable: true });
  app.state.records = state;
  // The files the worker holds, to give again to a fresh one after a
  // cancel; each records file read is a new generation of answers.
  let held = { records: null, areas: null };
  let generation = 0;
  let pendingAnswers = null; // {key, promise} of answers asked for
  let busyTimer = null;
  let cancels = 0;
  // The state at the last table drawn, which a cancel goes back to.
  let committed = null;
  // The indicators added here and left out of the last table, each with
  // the fault that kept it out.
  let leftOut = new Map();

  // The files cannot be in the address: their names are, with the area
  // column and the indicators while their file is short enough for a
  // link, so that a link opened without the files says which to open.
  const kLinkedIndicatorsBytes = 2000;
  const linked = { records: '', areas: '', indicators: '', area: '' };
  const nameField = (key, open) => ({
    get value() {
      return open() ? open().name : linked[key];
    },
    set value(text) {
      linked[key] = text;
    },
  });
  const linkedFields = {
    'records-file': nameField('records', () => state.records),
    'areas-file': nameField('areas', () => state.areas),
    'indicators-file': nameField('indicators', () => state.indicatorsFile),
    'area-column': {
      get value() {
        return state.records ? $('records-area-column').value : linked.area;
      },
      set value(text) {
        linked.area = text;
        if (state.columns.includes(text)) $('records-area-column').value = text;
      },
    },
    indicators: {
      get value() {
        const text = indicatorsText();
        return text.length <= kLinkedIndicatorsBytes ? text : '';
      },
      set value(text) {
        if (text !== '' && text !== indicatorsText()) readLinkedIndicators(text);
      },
    },
  };

  // The message about the files opened last, kept as how to word it, so
  // that it follows a change of language.
  let fileMessage = () => '';
  function showFileMessage(word) {
    fileMessage = word;
    app.showAlert($('records-file-message'), word());
  }

  // Why the last marking was not made, kept as how to word it.
  let refusal = () => '';
  function showRefusal(word) {
    refusal = word;
    app.showAlert($('records-answer-message'), word());
  }

  // A marking refused, as lqas_indicators_overflow gives its reason.
  function refusalText(overflow) {
    const d = state.indicators[overflow.indicator];
    const values = {
      answer: overflow.answer,
      name: (d && d.name) || t('records.unnamed'),
      bytes: app.i18n.whole(overflow.bytes),
      mib: overflow.bytes / 1048576,
    };
    return t('records.refused-' + overflow.limit, values);
  }

  const escape = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const option = (value, text) => {
    const o = document.createElement('option');
    o.value = value;
    o.textContent = text;
    return o;
  };

  // A file's bytes to the worker by transfer, no copy kept here: {failure}
  // ('' when read) with the records' header or the indicators'
  // definitions; no file forgets the areas file.
  async function readFile(kind, file) {
    const since = cancels;
    const bytes = file ? await file.arrayBuffer() : null;
    if (since !== cancels) return undefined; // cancelled while the browser read it
    return cores.request('readRecordsFile', { kind, bytes }, { transfer: bytes ? [bytes] : [] });
  }

  // A change on its way to the table: numbered, the page marked busy, and
  // after a moment the progress with Cancel (only a worker can be stopped).
  function begin(since = performance.now(), { quiet = false } = {}) {
    const run = { seq: ++state.seq, since };
    state.busy = true;
    $('records-csv').disabled = $('records-overall-csv').disabled = true;
    if (!quiet && $('records-busy').hidden && busyTimer === null) {
      showProgress(t('records.tabulating'), null);
      busyTimer = setTimeout(() => {
        busyTimer = null;
        if (state.busy && cores.cancellable) $('records-busy').hidden = false;
      }, kProgressDelayMs);
    }
    return run;
  }

  const newest = (run) => run.seq === state.seq;

  function finish(run) {
    state.busy = false;
    state.ms = performance.now() - run.since;
    clearTimeout(busyTimer);
    busyTimer = null;
    $('records-busy').hidden = true;
    committed = snapshot();
    render();
  }

  function showProgress(label, share) {
    const bar = $('records-progress');
    if (share === null) bar.removeAttribute('value');
    else bar.value = share;
    $('records-progress-text').textContent =
      share === null ? label : label + ' ' + app.i18n.percent(Math.floor(share * 100));
  }

  const progress = (label) => (share) => showProgress(label, share);

  function snapshot() {
    return {
      records: state.records,
      areas: state.areas,
      columns: state.columns,
      area: $('records-area-column').value,
      answers: state.answers,
      answersFor: state.answersFor,
      result: state.result,
      fault: state.fault,
      asked: state.asked,
      held: { ...held },
      message: fileMessage,
    };
  }

  // An indicator's column missing from the records stays listed, so that
  // its fault shows instead of the choice changing.
  function showColumns(select, chosen, none) {
    const columns = chosen === '' || state.columns.includes(chosen) ? state.columns : [...state.columns, chosen];
    select.replaceChildren(option('', none), ...columns.map((c) => option(c, c)));
    select.value = chosen;
  }

  // A file read by the worker is kept, whatever came meanwhile: the worker
  // holds it now. Only a cancel drops it (read is then undefined).
  async function openRecords(file) {
    if (!file) return;
    const run = begin();
    showFileMessage(() => '');
    const read = await readFile(kRecords, file);
    if (read === undefined) return;
    held.records = file;
    state.records = null;
    state.columns = [];
    state.answersFor = null;
    if (read.failure) {
      showFileMessage(() => app.readFailure(file.name, read.failure));
      held.records = null;
    } else {
      state.records = { name: file.name, generation: ++generation };
      if (read.header.fileFault) showFileMessage(() => app.fileFault(file.name, read.header.fileFault));
      else state.columns = read.header.columns;
    }
    const area = state.columns.includes(linked.area) ? linked.area : state.columns.find((c) => /area/i.test(c)) || '';
    showColumns($('records-area-column'), area, t('records.choose-area'));
    fillEditor();
    refresh(begin(run.since));
    app.inputsChanged();
  }

  async function openIndicators(file) {
    if (!file) return;
    const run = begin();
    showFileMessage(() => '');
    const read = await readFile(kIndicators, file);
    if (read === undefined) return;
    if (read.failure || read.definitions.fileFault) {
      showFileMessage(() =>
        read.failure ? app.readFailure(file.name, read.failure) : app.fileFault(file.name, read.definitions.fileFault),
      );
      if (newest(run)) finish(run);
      return;
    }
    state.indicatorsFile = { name: file.name };
    takeIndicators(read.definitions);
    refresh(begin(run.since));
    app.inputsChanged();
  }

  // The indicators the module read as an indicators file, the first selected.
  function takeIndicators(read) {
    state.indicators = read.indicators.map((d) => ({
      name: d.name,
      column: d.column,
      lower: d.lower,
      upper: d.upper,
      classes: String(d.classes),
      kinds: Object.fromEntries(d.answers.map(([folded, kind]) => [folded, { kind: kKinds[kind], spelled: folded }])),
    }));
    state.selected = state.indicators.length > 0 ? 0 : -1;
    fillEditor();
  }

  async function openAreas(file) {
    const run = begin();
    showFileMessage(() => '');
    let read = file ? await readFile(kAreas, file) : { failure: null };
    if (read === undefined) return;
    state.areas = null;
    held.areas = null;
    if (file && read.failure) {
      showFileMessage(() => app.readFailure(file.name, read.failure));
    } else if (file) {
      state.areas = { name: file.name };
      held.areas = file;
    }
    linked.areas = '';
    if (!state.areas) {
      read = await readFile(kAreas, null);
      if (read === undefined) return;
      $('records-areas-file').value = '';
    }
    refresh(begin(run.since));
    app.inputsChanged();
  }

  const selectedIndicator = () => state.indicators[state.selected] || null;

  // The editor shows the selected indicator; its fields are read back on
  // every keystroke.
  function fillEditor() {
    showRefusal(() => '');
    const list = $('records-indicator');
    list.replaceChildren(...state.indicators.map((d, i) => option(String(i), listedName(d))));
    list.value = String(state.selected);
    const d = selectedIndicator();
    for (const id of [
      'records-name',
      'records-column',
      'records-lower',
      'records-upper',
      'records-classes',
      'records-remove',
      'records-indicator',
    ])
      $(id).disabled = d === null;
    showColumns($('records-column'), d ? d.column : '', t('records.choose'));
    $('records-name').value = d ? d.name : '';
    $('records-lower').value = d ? app.i18n.decimal(d.lower) : '';
    $('records-upper').value = d ? app.i18n.decimal(d.upper) : '';
    $('records-classes').value = d ? d.classes : '2';
    showLeftOut();
  }

  // An indicator in the list, said incomplete while it is left out.
  const listedName = (d) => {
    const name = d.name || t('records.unnamed');
    return leftOut.has(d) ? t('records.incomplete-name', { name }) : name;
  };

  function showListed() {
    const list = $('records-indicator');
    state.indicators.forEach((d, i) => {
      if (list.options[i]) list.options[i].textContent = listedName(d);
    });
    showLeftOut();
  }

  // Why the selected indicator is not in the table, beside it.
  function showLeftOut() {
    const d = selectedIndicator();
    const fault = d && leftOut.get(d);
    app.showAlert(
      $('records-indicator-message'),
      fault ? t('records.incomplete', { name: d.name || t('records.unnamed'), reason: fault.message }) : '',
    );
  }

  function readEditor() {
    const d = selectedIndicator();
    if (!d) return;
    d.name = $('records-name').value;
    d.column = $('records-column').value;
    d.lower = app.coreNumber($('records-lower').value);
    d.upper = app.coreNumber($('records-upper').value);
    d.classes = $('records-classes').value;
    const shown = $('records-indicator').options[state.selected];
    if (shown) shown.textContent = listedName(d);
  }

  // The distinct answers of the selected indicator's column with their
  // counts, {key, answers}: kept for the same records and column, and one
  // read asked for at a time per column.
  function answersOf(d) {
    const key = state.records && d && d.column !== '' ? state.records.generation + '\n' + d.column : null;
    if (key === state.answersFor) return Promise.resolve({ key, answers: state.answers });
    if (key === null) return Promise.resolve({ key, answers: [] });
    if (pendingAnswers && pendingAnswers.key === key) return pendingAnswers.promise;
    const promise = cores
      .request(
        'answers',
        { column: d.column },
        { latest: 'answers', onProgress: progress(t('records.reading-answers')) },
      )
      .then((read) => (read === undefined ? undefined : { key, answers: read.fileFault ? [] : read.answers }));
    pendingAnswers = { key, promise };
    return promise;
  }

  // Each distinct answer with its count and kind. A blank answer is always
  // excluded.
  function showAnswers() {
    const d = selectedIndicator();
    $('records-answers-title').textContent = !d
      ? t('records.answers')
      : t('records.answers-of', {
          name: d.name || t('records.the-indicator'),
          column: d.column || t('records.no-column'),
        });
    $('records-answers').tBodies[0].replaceChildren(
      ...state.answers.map(([spelled, folded, count], i) => {
        const tr = document.createElement('tr');
        const id = 'records-answer-' + i;
        tr.innerHTML =
          '<th scope="row"><label for="' +
          id +
          '">' +
          (folded === '' ? escape(t('records.blank')) : escape(spelled)) +
          '</label></th><td>' +
          count +
          '</td><td></td>';
        const select = document.createElement('select');
        select.id = id;
        select.dataset.folded = folded;
        if (folded === '') {
          select.append(option('excluded', t('kind.excluded')));
          select.disabled = true;
        } else {
          select.append(option('', t('kind.none')), ...kKinds.map((kind) => option(kind, t('kind.' + kind))));
          select.value = d.kinds[folded] ? d.kinds[folded].kind : '';
        }
        tr.cells[2].append(select);
        tr.classList.toggle('unassigned', folded !== '' && select.value === '');
        return tr;
      }),
    );
    if (refocus && $(refocus)) $(refocus).focus();
    refocus = null;
  }

  const answersOfKind = (d, kind) =>
    Object.entries(d.kinds)
      .filter(([folded, k]) => folded !== '' && k.kind === kind)
      .map(([, k]) => k.spelled);

  // The definitions as the core writes them into an indicators file.
  const definitions = (indicators = state.indicators) =>
    indicators.map((d) => ({
      name: d.name,
      column: d.column,
      lower: d.lower,
      upper: d.upper,
      classes: +d.classes,
      ...Object.fromEntries(kKinds.map((kind) => [kind, answersOfKind(d, kind)])),
    }));
  const indicatorsFile = (indicators) => core.ask('indicators-file', { indicators: definitions(indicators) }).csv;

  const indicatorsText = () => (state.indicators.length > 0 ? indicatorsFile() : '');

  // The indicators of a link, read by the module as an indicators file.
  function readLinkedIndicators(text) {
    if (core.readFile('indicators', new TextEncoder().encode(text)) !== null) return;
    const read = core.ask('indicators-definitions');
    if (!read.fileFault) takeIndicators(read);
  }

  // Which of the files a link or the last visit was made from are not open.
  function linkNote() {
    const missing = [
      ['records', state.records],
      ['areas', state.areas],
      ['indicators', state.indicators.length > 0],
    ].filter(([key, open]) => !open && linked[key] !== '');
    if (missing.length === 0) return '';
    const list = new Intl.ListFormat(app.i18n.language(), { type: 'conjunction' });
    return t('records.link-note', {
      files: list.format(missing.map(([key]) => t('records.the-' + key + '-file'))),
      names: list.format(missing.map(([key]) => linked[key])),
    });
  }

  // Paper shows the choice of rule in words, the files, the area column
  // and each indicator's definition, whose fields it leaves out.
  function printLines() {
    const files = [
      ['records', state.records],
      ['areas', state.areas],
      ['indicators', state.indicatorsFile],
    ]
      .filter(([, file]) => file)
      .map(([what, file]) => t('print.' + what + '-file', { file: file.name }));
    const area = state.records ? t('print.area-column', { column: $('records-area-column').value }) : '';
    const separator = t('print.separator');
    return [
      t('print.rule-' + rule.value),
      files.join(separator),
      area,
      ...state.indicators.map((d) => {
        const lists = kKinds
          .map((kind) => [kind, answersOfKind(d, kind)])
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
      }),
    ];
  }

  const levelArg = (text) => (/^\s*\d{1,3}\s*$/.test(text) ? +text : -1);

  // The tabulation the inputs ask for, as the worker takes it: the
  // indicators but those left out.
  const asked = (kept = state.indicators.filter((d) => !leftOut.has(d))) => ({
    indicators: indicatorsFile(kept),
    'area-column': $('records-area-column').value,
    'upper-error-level': levelArg(inputs['upper-error-level'].value),
    'lower-error-level': levelArg(inputs['lower-error-level'].value),
    convention: rule.value,
    'row-limit': kShownRows,
    marks: Object.fromEntries(['low', 'moderate', 'high'].map((name) => [name, t('mark.' + name)])),
  });

  // What the table still waits for; a link's files not yet opened are
  // named first.
  function missingInput() {
    const linkedNote = linkNote();
    return linkedNote && !state.records
      ? linkedNote
      : !state.records
        ? t('records.need-records')
        : $('records-area-column').value === ''
          ? t('records.need-area')
          : state.indicators.length === 0
            ? linkedNote || t('records.need-indicators')
            : '';
  }

  // A table of a link or of the last visit made without its areas file
  // weighs the areas equally: its figures are not those the link shared.
  const areasMissing = () => state.result !== null && !state.areas && linked.areas !== '';

  const showStatus = () => {
    const names = [...leftOut.keys()].map((d) => d.name || t('records.unnamed'));
    const left =
      names.length === 0
        ? ''
        : t('records.left-out', {
            count: names.length,
            names: new Intl.ListFormat(app.i18n.language(), { type: 'conjunction' }).format(names),
          });
    const missing = missingInput() || (areasMissing() ? '' : linkNote());
    $('records-status').textContent = [missing, left].filter(Boolean).join(' ');
  };

  // The indicator a fault is of, when it is one added here and never yet
  // tabulated: its line in the indicators file the page writes, or its
  // column in the records.
  function faultyDraft(fault, kept) {
    const of =
      fault.file === 'indicators'
        ? [kept[fault.line - 2]]
        : fault.file === 'records' && fault.column > 0
          ? kept.filter((d) => d.column === state.columns[fault.column - 1])
          : [];
    return of.find((d) => d && d.draft);
  }

  // An indicator just added, whose fields are not all filled yet, is left
  // out and the others tabulated: its fault is of a file the user never
  // saw. {request, answer}, answer null when none is left to tabulate.
  async function tabulateLeavingOutDrafts() {
    const left = new Map();
    for (;;) {
      const kept = state.indicators.filter((d) => !left.has(d));
      const request = asked(kept);
      const answer =
        kept.length === 0
          ? null
          : await cores.request(
              'tabulate',
              { fields: request },
              {
                latest: 'tabulate',
                onProgress: progress(t('records.tabulating')),
              },
            );
      const draft = answer && answer.fileFault && faultyDraft(answer.fileFault, kept);
      if (!draft) {
        if (answer !== undefined) leftOut = left;
        return answer === undefined ? undefined : { request, answer };
      }
      left.set(draft, answer.fileFault);
    }
  }

  function showTabulation(request, answer) {
    state.result = null;
    state.fault = null;
    state.stale = false;
    state.asked = request;
    for (const field of Object.values(inputs)) app.mark(field, '');
    if (!answer) return;
    if (answer.faults) {
      const [fault] = answer.faults;
      app.mark(
        fault.field === 'lower-error-level' ? inputs['lower-error-level'] : inputs['upper-error-level'],
        fault.message,
      );
      return;
    }
    if (answer.fileFault) {
      const f = answer.fileFault;
      const file =
        f.file === 'records'
          ? state.records.name
          : f.file === 'areas'
            ? state.areas.name
            : state.indicatorsFile
              ? t('records.as-defined', { file: state.indicatorsFile.name })
              : t('records.defined-here');
      state.fault = { ...f, shown: app.fileFault(file, f) };
      return;
    }
    state.result = answer;
  }

  // An indicator's line under the table, as `lqas tabulate` writes it,
  // worded from the module's figures.
  function summaryLine(s) {
    const percent = app.i18n.decimal;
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

  function render() {
    const r = state.result;
    $('records-fault').textContent = state.fault ? t('records.nothing-tabulated', { fault: state.fault.shown }) : '';
    showStatus();
    app.showAlert($('records-areas-missing'), areasMissing() ? t('records.areas-missing', { name: linked.areas }) : '');
    $('records-box').classList.toggle('empty', r === null);
    $('records-box').classList.toggle('stale', state.stale);
    $('records-key').hidden = r === null;
    $('records-csv').disabled = $('records-overall-csv').disabled = r === null || state.busy || state.stale;
    $('records-save-indicators').disabled = state.indicators.length === 0;
    $('records-count').textContent = r ? t('count.areas', { count: r.count }) : '';
    const table = $('records-tabulation');
    if (r === null) {
      table.tHead.innerHTML = table.tBodies[0].innerHTML = '';
      $('records-summaries').replaceChildren();
      $('records-more').hidden = true;
      return;
    }
    table.tHead.innerHTML =
      '<tr><th scope="col">' +
      t('column.area') +
      '</th>' +
      r.indicators.map((name) => '<th scope="col">' + escape(name) + '</th>').join('') +
      '</tr>';
    table.tBodies[0].innerHTML = r.cells
      .map(
        (cells, a) =>
          '<tr><th scope="row">' +
          escape(r.areas[a]) +
          '</th>' +
          cells.map((cell) => '<td>' + escape(cell) + '</td>').join('') +
          '</tr>',
      )
      .join('');
    $('records-summaries').replaceChildren(
      ...r.summaries.map(summaryLine).map((line) => {
        const p = document.createElement('p');
        p.textContent = line;
        return p;
      }),
    );
    $('records-more').hidden = r.areas.length === r.count;
    $('records-more').textContent = t('survey.more', { shown: r.areas.length, count: r.count });
  }

  // The answers of the selected column, then the tabulation, drawn if the
  // run is still the newest when they come.
  async function refresh(run) {
    const picked = +$('records-indicator').value;
    if (state.indicators.length > 0 && picked !== state.selected && picked >= 0) {
      state.selected = picked;
      fillEditor();
    } else {
      readEditor();
    }
    const read = await answersOf(selectedIndicator());
    if (read === undefined || !newest(run)) return;
    if (pendingAnswers && pendingAnswers.key === read.key) pendingAnswers = null;
    state.answersFor = read.key;
    state.answers = read.answers;
    showAnswers();
    // With nothing to tabulate, no indicator is left out of a table.
    if (missingInput()) leftOut = new Map();
    const tabulated = missingInput() ? { request: asked(), answer: null } : await tabulateLeavingOutDrafts();
    if (tabulated === undefined || !newest(run)) return;
    // Tabulated once, an indicator is one like the others.
    if (tabulated.answer && tabulated.answer.indicators)
      for (const d of state.indicators) if (!leftOut.has(d)) d.draft = false;
    showListed();
    showTabulation(tabulated.request, tabulated.answer);
    finish(run);
  }

  // Also what a change of language asks for: the texts set when a file
  // was opened are worded again.
  function update() {
    showFileMessage(fileMessage);
    showRefusal(refusal);
    $('records-area-column').options[0].textContent = t('records.choose-area');
    $('records-column').options[0].textContent = t('records.choose');
    refresh(begin());
  }

  // Cancel stops the worker: the page goes back to its last table, and a
  // fresh worker is given the files of that table, then its tabulation
  // again for the downloads. A table of other inputs than those now typed
  // stays, marked out of date, until the next change.
  function cancel() {
    ++cancels;
    cores.restart();
    pendingAnswers = null;
    const c = committed;
    Object.assign(state, {
      records: c.records,
      areas: c.areas,
      columns: c.columns,
      answers: c.answers,
      answersFor: c.answersFor,
      result: c.result,
      fault: c.fault,
      asked: c.asked,
    });
    held = { ...c.held };
    showColumns($('records-area-column'), c.area, t('records.choose-area'));
    fillEditor();
    showAnswers();
    showStatus();
    showFileMessage(c.message);
    for (const id of ['records-file', 'records-areas-file', 'records-indicators-file']) $(id).value = '';
    clearTimeout(busyTimer);
    busyTimer = null;
    $('records-busy').hidden = true;
    const run = begin(performance.now(), { quiet: true });
    state.stale = c.asked !== undefined && c.asked !== null && JSON.stringify(asked()) !== JSON.stringify(c.asked);
    render();
    const given = [];
    if (held.records) given.push(readFile(kRecords, held.records));
    if (held.areas) given.push(readFile(kAreas, held.areas));
    Promise.all(given).then((reads) => {
      if (reads.includes(undefined) || !newest(run)) return;
      if (state.stale || !c.asked) finish(run);
      else refresh(run);
    });
  }

  // A change outside the form, which the address and the storage keep too.
  function changed() {
    update();
    app.inputsChanged();
  }

  const baseName = () => (state.records ? state.records.name.replace(/\.[^.]*$/, '') : '') || 'records';
  const save = (name, text) => app.download(name, new Blob([text], { type: 'text/csv' }));

  $('records-file').addEventListener('change', (event) => openRecords(event.target.files[0]));
  $('records-indicators-file').addEventListener('change', (event) => openIndicators(event.target.files[0]));
  $('records-areas-file').addEventListener('change', (event) => openAreas(event.target.files[0]));
  $('records-no-areas').addEventListener('click', () => openAreas(null));
  $('records-area-column').addEventListener('change', changed);
  $('records-answers').addEventListener('change', (event) => {
    const d = selectedIndicator();
    const folded = event.target.dataset.folded;
    if (!d || folded === undefined) return;
    const spelled = state.answers.find((a) => a[1] === folded)[0];
    const before = d.kinds[folded];
    if (event.target.value === '') delete d.kinds[folded];
    else d.kinds[folded] = { kind: event.target.value, spelled };
    // A marking the indicators file could not hold is not made.
    const refused =
      event.target.value === '' ? {} : core.ask('indicators-overflow', { indicators: definitions(), answer: spelled });
    if (refused.limit) {
      if (before) d.kinds[folded] = before;
      else delete d.kinds[folded];
      event.target.value = before ? before.kind : '';
      showRefusal(() => refusalText(refused));
      return;
    }
    showRefusal(() => '');
    // The answers are drawn anew once the worker has them: the keyboard
    // stays on the one just changed.
    refocus = event.target.id;
    changed();
  });
  $('records-add').addEventListener('click', () => {
    readEditor();
    state.indicators.push({
      name: t('records.new-indicator', { k: state.indicators.length + 1 }),
      column: '',
      lower: '50',
      upper: '80',
      classes: '2',
      kinds: {},
      draft: true,
    });
    state.selected = state.indicators.length - 1;
    fillEditor();
    changed();
    $('records-name').focus();
  });
  $('records-remove').addEventListener('click', () => {
    state.indicators.splice(state.selected, 1);
    state.selected = Math.min(state.selected, state.indicators.length - 1);
    fillEditor();
    changed();
  });
  // The CSVs come from the worker that made the table shown: the buttons
  // are off while a newer one is on its way.
  const saveCsv = async (name, overall) => {
    if (!state.result || state.busy || state.stale) return;
    const csv = await cores.request('tabulationCsv', { overall });
    if (csv !== undefined) save(name, csv);
  };
  $('records-csv').addEventListener('click', () => saveCsv(baseName() + '-tabulation.csv', false));
  $('records-overall-csv').addEventListener('click', () => saveCsv(baseName() + '-tabulation-overall.csv', true));
  $('records-cancel').addEventListener('click', cancel);
  $('records-save-indicators').addEventListener('click', () => {
    if (state.indicators.length > 0) save('indicators.csv', indicatorsFile());
  });
  const drop = $('page-records');
  drop.addEventListener('dragover', (event) => {
    event.preventDefault();
    $('records-drop').classList.add('over');
  });
  drop.addEventListener('dragleave', () => $('records-drop').classList.remove('over'));
  drop.addEventListener('drop', (event) => {
    event.preventDefault();
    $('records-drop').classList.remove('over');
    openRecords(event.dataTransfer.files[0]);
  });
  fillEditor();
  showColumns($('records-area-column'), $('records-area-column').value, t('records.choose-area'));
  committed = snapshot();

  return {
    name: 'records',
    form: $('records-inputs'),
    fields: { ...inputs, rule, ...linkedFields },
    update,
    stale: () => false,
    ownCurve: true,
    shown: () => undefined,
    printLines,
  };
}
