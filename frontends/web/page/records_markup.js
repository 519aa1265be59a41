// SPDX-License-Identifier: MIT
// The Survey records page's fields and sections, its texts in English
// until the catalogue of the language chosen is applied. The error levels
// start at the core's default (limits.defaultErrorLevel).
import { html } from './dom.js';

export const recordsMarkup = (limits) => html`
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
