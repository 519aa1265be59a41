// SPDX-License-Identifier: MIT
// The Survey results page: a table of pre-counted areas, opened or
// dropped and read in the browser only, classified by the module as
// `lqas classify` does (two or three classes, the overall coverage), its
// CSV as that command writes it; and one area typed by hand.
import { paragraphs, setHtml } from './dom.js';
import { createSleacMode } from './sleac_mode.js';
import { bodyRow, fillTable, headRow } from './table.js';

export function createSurveyPage(app) {
  const $ = (id) => document.getElementById(id);
  const { core, limits } = app;
  // The module's field names, prefixed here by "survey-".
  const kFieldNames = ['lower-standard', 'upper-standard', 'upper-error-level', 'lower-error-level', 'population'];
  const inputs = Object.fromEntries(kFieldNames.map((name) => [name, $('survey-' + name)]));
  const areaInputs = { 'sample-size': $('survey-area-sample-size'), positives: $('survey-area-positives') };
  const radios = (name, values) => ({
    get value() {
      return values.find((value) => $(name + '-' + value).checked);
    },
    set value(text) {
      if (values.includes(text)) $(name + '-' + text).checked = true;
    },
  });
  const classes = radios('survey-classes', ['2', '3']);
  const rule = {
    get value() {
      return $('survey-table').checked ? 'table' : 'balanced';
    },
    set value(text) {
      $(text === 'table' ? 'survey-table' : 'survey-balanced').checked = true;
    },
  };
  // A long table shows its first rows; the CSV holds them all.
  const kShownRows = 1000;

  // What the tests read: the file's name and result, whether it is out of date.
  const state = { file: null, result: null, stale: false, area: null };
  app.state.survey = state;
  // A file cannot be in the address: its name is, so that a link opened
  // without it says which file its table was made from.
  let linkedFile = '';
  // Why the last file opened could not be read, worded anew in each
  // language chosen; a file read words its own faults as it is classified.
  let readFailure = () => '';
  const showFileMessage = (text) => app.showAlert($('survey-file-message'), text);
  const fileName = {
    get value() {
      return state.file ? state.file.name : linkedFile;
    },
    set value(text) {
      linkedFile = text;
    },
  };

  function typed() {
    const text = Object.fromEntries(kFieldNames.map((name) => [name, inputs[name].value]));
    for (const name of ['lower-standard', 'upper-standard']) text[name] = app.coreNumber(text[name]);
    return { ...text, classes: +classes.value, rule: rule.value };
  }

  // The page's fields as the core's requests take them.
  const fields = (t) => ({
    'lower-standard': t['lower-standard'],
    'upper-standard': t['upper-standard'],
    'upper-error-level': t['upper-error-level'],
    'lower-error-level': t['lower-error-level'],
    population: t.population,
    'group-separator': app.groupSeparator,
    convention: t.rule,
    classes: t.classes,
  });
  const classifyArea = (t, n, positives) => core.ask('classify-area', { ...fields(t), 'sample-size': n, positives });

  function markFields(answer) {
    const faults = answer.faults || [];
    for (const name of kFieldNames) app.mark(inputs[name], app.faultMessage(faults.find((f) => f.field === name)));
    return faults.length > 0;
  }

  // Which number is the threshold, said while a two-class rule is shown.
  function showReading() {
    $('survey-reading').hidden = classes.value !== '2' || (state.result === null && state.area === null);
  }

  function update() {
    const t = typed();
    sleac.update({ classes: t.classes, convention: t.rule });
    if (sleac.active()) return;
    updateArea(t);
    showReading();
    $('survey-status').textContent =
      state.file || linkedFile === '' ? '' : app.t('survey.link-note', { file: linkedFile });
    if (!state.file) {
      showFileMessage(readFailure());
      markFields(core.ask('classify-check', fields(t)));
      setStale(false);
      return;
    }
    const answer = core.ask('classify', { ...fields(t), 'row-limit': kShownRows });
    if (markFields(answer)) {
      setStale(state.result !== null);
      return;
    }
    if (answer.fileFault) {
      // A faulty table gives no result, as lqas classify gives none.
      state.result = null;
      state.tableError = answer.fileFault;
      showFileMessage(app.fileFault(state.file.name, answer.fileFault));
      $('survey-file').setAttribute('aria-invalid', 'true');
      render();
      setStale(false);
      return;
    }
    showFileMessage('');
    $('survey-file').removeAttribute('aria-invalid');
    state.tableError = null;
    state.result = { ...answer, inputs: t };
    render();
    setStale(false);
  }

  function updateArea(t) {
    const n = areaInputs['sample-size'].value,
      positives = areaInputs.positives.value;
    app.mark(areaInputs['sample-size'], '');
    app.mark(areaInputs.positives, '');
    state.area = null;
    if (n.trim() === '' && positives.trim() === '') {
      $('survey-area-result').textContent = app.t('survey.by-hand-note');
      return;
    }
    const answer = classifyArea(t, n, positives);
    if (answer.faults) {
      $('survey-area-result').textContent = '';
      return;
    }
    if (answer.fileFault) {
      app.mark(
        answer.fileFault.column === 3 ? areaInputs.positives : areaInputs['sample-size'],
        answer.fileFault.message,
      );
      $('survey-area-result').textContent = '';
      return;
    }
    state.area = answer.row;
    $('survey-area-result').textContent = describeArea(answer.row, t.classes);
  }

  // The core's name of a class ("above", "no rule") in the page's language.
  const className = (name) => app.coreText(name, 'class.' + name.replace(' ', '-'));

  function describeArea(row, classCount) {
    const [, n, positives, , a, b, upperRisk, lowerRisk, areaClass, flagged] = row;
    const values = { n, count: positives, a, b, upperRisk, lowerRisk, areaClass: className(areaClass) };
    if (classCount === 3) return app.t('survey.area-three', values);
    if (a === null) return app.t('survey.area-no-rule', values);
    return app.t(flagged ? 'survey.area-flagged' : 'survey.area', values);
  }

  // The lines under the table, as `lqas classify --overall` writes them,
  // worded from the module's figures.
  function overallLines(o, classCount) {
    const percent = app.i18n.decimal;
    const counts =
      classCount === 3
        ? o.noRule > 0
          ? 'survey.overall-three-no-rule'
          : 'survey.overall-three'
        : o.noRule > 0
          ? 'survey.overall-two-no-rule'
          : 'survey.overall-two';
    return [
      app.t(counts, o),
      app.t(o.weighted ? 'survey.coverage-weighted' : 'survey.coverage-equal', { coverage: percent(o.coverage) }),
      o.ciLow === null
        ? app.t('survey.interval-undefined')
        : app.t('survey.interval', { low: percent(o.ciLow), high: percent(o.ciHigh) }),
    ];
  }

  function setStale(stale) {
    state.stale = stale;
    $('survey-stale').hidden = !stale;
    $('survey-results').classList.toggle('stale', stale);
    $('survey-box').classList.toggle('stale', stale);
    $('survey-csv').disabled = $('survey-overall-csv').disabled = stale || state.result === null;
  }

  const cellText = (value) => (value === null ? '-' : value);

  function render() {
    const r = state.result;
    $('survey-box').classList.toggle('empty', r === null);
    if (r === null) {
      showReading();
      $('survey-count').textContent = '';
      $('survey-overall').replaceChildren();
      fillTable($('survey-areas'));
      $('survey-more').hidden = true;
      return;
    }
    $('survey-count').textContent = app.t('count.areas', { count: r.count });
    setHtml($('survey-overall'), paragraphs(overallLines(r.overall, r.classes)));
    const rules = r.classes === 3 ? ['d_low', 'd_high'] : ['d', 'r'];
    const columns = [
      app.t('column.area'),
      'n',
      app.t('field.positives'),
      app.t('field.population-short'),
      ...rules,
      app.t('column.upper-risk'),
      app.t('column.lower-risk'),
      app.t('column.class'),
    ];
    // Each cell names its column, which a phone's card shows before it.
    const labels = columns.slice(1);
    fillTable(
      $('survey-areas'),
      headRow(columns),
      r.rows.map((row) =>
        bodyRow(row[0], [...row.slice(1, 8).map(cellText), className(row[8])], { labels, flagged: Boolean(row[9]) }),
      ),
    );
    $('survey-more').hidden = r.rows.length === r.count;
    $('survey-more').textContent = app.t('survey.more', { shown: r.rows.length, count: r.count });
    showReading();
  }

  // Named after the file and what differs from the defaults:
  // survey-classified-50-80.csv, survey-overall-50-80-e5-10-N1000-table-3.csv.
  function csvName(kind) {
    const t = state.result.inputs;
    const base = state.file.name.replace(/\.[^.]*$/, '') || 'survey';
    let name = base + '-' + kind + '-' + t['lower-standard'].trim() + '-' + t['upper-standard'].trim();
    const level = String(limits.defaultErrorLevel);
    if (t['upper-error-level'].trim() !== level || t['lower-error-level'].trim() !== level)
      name += '-e' + t['upper-error-level'].trim() + '-' + t['lower-error-level'].trim();
    if (t.population.trim() !== '') name += '-N' + t.population.trim().replace(/\D/g, '');
    if (t.rule === 'table') name += '-table';
    if (t.classes === 3) name += '-3';
    return name + '.csv';
  }

  function downloadCsv(overall) {
    if (state.stale || !state.result) return;
    app.download(
      csvName(overall ? 'overall' : 'classified'),
      new Blob([core.ask('classify-csv', { ...fields(state.result.inputs), overall }).csv], { type: 'text/csv' }),
    );
  }

  async function open(file) {
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const failure = app.readSurvey(bytes);
    readFailure = failure ? () => app.readFailure(file.name, failure) : () => '';
    if (failure) {
      state.file = null;
      state.result = null;
      showFileMessage(readFailure());
      render();
      setStale(false);
      return;
    }
    state.file = { name: file.name, size: bytes.length };
    update();
    app.inputsChanged();
  }

  $('survey-file').addEventListener('change', (event) => open(event.target.files[0]));
  const drop = $('page-survey');
  drop.addEventListener('dragover', (event) => {
    event.preventDefault();
    $('survey-drop').classList.add('over');
  });
  drop.addEventListener('dragleave', () => $('survey-drop').classList.remove('over'));
  drop.addEventListener('drop', (event) => {
    event.preventDefault();
    $('survey-drop').classList.remove('over');
    open(event.dataTransfer.files[0]);
  });
  // SLEAC's tables in place of a survey table's, on the same classes and rule.
  const sleac = createSleacMode(app, { update: () => update() });
  $('survey-csv').addEventListener('click', () => downloadCsv(false));
  $('survey-overall-csv').addEventListener('click', () => downloadCsv(true));
  render();
  setStale(false);

  return {
    name: 'survey',
    form: $('survey-inputs'),
    fields: {
      ...inputs,
      classes,
      rule,
      'area-sample-size': areaInputs['sample-size'],
      'area-positives': areaInputs.positives,
      file: fileName,
      ...sleac.fields,
    },
    update,
    stale: () => state.stale,
    ownCurve: true,
    shown: () => undefined,
    // Paper shows the choice of rule in words, the file's name and the area
    // typed by hand, whose fields it leaves out.
    printLines: () => [
      app.t('print.rule-' + rule.value),
      state.file ? app.t('print.table-of-areas', { file: state.file.name }) : '',
      state.area ? $('survey-area-result').textContent : '',
    ],
  };
}
