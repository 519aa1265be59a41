// SPDX-License-Identifier: MIT
// The Survey records page: field records, one row per respondent, opened
// or dropped and read in the browser only; indicators opened from a file
// or defined here, each answer of an indicator's column given its kind;
// the tabulation as `lqas tabulate` makes it, its CSVs as that command
// writes them, and the definitions saved as the indicators file it reads.
import { createCoreClient } from './core_client.js';
import { paragraphs, setHtml } from './dom.js';
import { createProgress } from './progress.js';
import { createLinkedFields } from './records_link.js';
import { answerRows, kKinds, option } from './records_answers.js';
import { recordsMarkup } from './records_markup.js';
import { printedIndicator, summaryLine } from './records_wording.js';
import { bodyRow, fillTable, headRow } from './table.js';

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
  // A long table shows its first rows; the CSV holds them all.
  const kShownRows = 1000;
  // Progress and Cancel show only for a run the user would wait for.
  const kProgressDelayMs = 250;

  setHtml($('page-records'), recordsMarkup(limits));
  app.i18n.apply($('page-records'));
  const progressBox = createProgress(
    { box: $('records-busy'), bar: $('records-progress'), text: $('records-progress-text') },
    kProgressDelayMs,
    app.i18n.percent,
  );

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
  let cancels = 0;
  // The state at the last table drawn, which a cancel goes back to.
  let committed = null;
  // The indicators added here and left out of the last table, each with
  // the fault that kept it out.
  let leftOut = new Map();

  const { linked, fields: linkedFields } = createLinkedFields(state, $('records-area-column'), {
    text: () => indicatorsText(),
    read: (text) => readLinkedIndicators(text),
  });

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
    if (!quiet) progressBox.showSoon(t('records.tabulating'), () => state.busy && cores.cancellable);
    return run;
  }

  const newest = (run) => run.seq === state.seq;

  function finish(run) {
    state.busy = false;
    state.ms = performance.now() - run.since;
    progressBox.hide();
    committed = snapshot();
    render();
  }

  const progress = (label) => (share) => progressBox.show(label, share);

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
    setHtml(select, [option('', none), ...columns.map((c) => option(c, c))]);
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
    setHtml(
      list,
      state.indicators.map((d, i) => option(String(i), listedName(d))),
    );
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
      fault
        ? t('records.incomplete', { name: d.name || t('records.unnamed'), reason: app.fileFaultWords(fault).message })
        : '',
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
    setHtml($('records-answers').tBodies[0], answerRows(state.answers, d ? d.kinds : {}, t));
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
      ...state.indicators.map((d) =>
        printedIndicator(
          d,
          kKinds.map((kind) => [kind, answersOfKind(d, kind)]),
          t,
        ),
      ),
    ];
  }

  // The tabulation the inputs ask for, as the worker takes it: the
  // indicators but those left out.
  const asked = (kept = state.indicators.filter((d) => !leftOut.has(d))) => ({
    indicators: indicatorsFile(kept),
    'area-column': $('records-area-column').value,
    'upper-error-level': inputs['upper-error-level'].value,
    'lower-error-level': inputs['lower-error-level'].value,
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
      fillTable(table);
      $('records-summaries').replaceChildren();
      $('records-more').hidden = true;
      return;
    }
    fillTable(
      table,
      headRow([t('column.area'), ...r.indicators]),
      r.cells.map((cells, a) => bodyRow(r.areas[a], cells)),
    );
    setHtml($('records-summaries'), paragraphs(r.summaries.map((summary) => summaryLine(summary, app.i18n))));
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
    progressBox.hide();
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
