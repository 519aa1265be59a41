// SPDX-License-Identifier: MIT
#include "workbench/records_page.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "input/indicator_definitions_reader.h"
#include "report/tabulation_report.h"
#include "requests/indicators_file_fit.h"
#include "workbench/coverage_plot_widget.h"
#include "workbench/fault_text.h"
#include "workbench/file_reading.h"
#include "workbench/file_writing.h"
#include "workbench/form_rows.h"
#include "workbench/indicator_editor.h"
#include "workbench/input_fields.h"
#include "workbench/job_progress.h"
#include "workbench/locale_numbers.h"
#include "workbench/page_heading.h"
#include "workbench/records_header.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"
#include "workbench/rule_wording.h"
#include "workbench/saved_indicators.h"
#include "workbench/tabulation_cells.h"
#include "workbench/tabulation_fault_wording.h"

namespace lqas {

namespace {

// Gathers a records file, an optional areas file, error levels and indicators, and shows the
// tabulation they give as a table, summaries and a chart. A change of input goes through
// inputsChanged to recalculate, which either shows why nothing can be tabulated or hands the
// inputs to jobs_; the result comes back to tabulated, which ends in showTabulation or showFault.
// tabulation_ and faultText_ hold what is shown and are not both set. asked_ describes the
// indicators last collected, shown_ those of the last result. Problems are kept as functions that
// make their text, so that retranslate can word them anew.
const char kFaultStyle[] = "background: #f8d7da; color: #58151c; border: 1px solid #d73a49; padding: 6px;";

// An indicator's definition, a line on paper: a sheet that leaves out
// which answers count as positive cannot be checked.
QString DefinitionLine(const TWrittenIndicator& indicator) {
  const auto answers = [](const std::vector<std::string>& listed) {
    QStringList texts;
    for (const std::string& answer : listed)
      texts << QStringLiteral("\"%1\"").arg(QString::fromStdString(answer));
    return texts.isEmpty() ? RecordsPage::tr("none") : texts.join(QStringLiteral(", "));
  };
  // An indicator may read: Vaccinated: column vacc, standards 50 % and 80 %, 3 classes; positive
  // "yes", "1"; negative "no"; excluded none. Answers are quoted, so that an answer "none" differs
  // from an empty list.
  return RecordsPage::tr(
             "%1: column %2, standards %3 % and %4 %, %5 classes; positive %6; negative %7; "
             "excluded %8")
      .arg(QString::fromStdString(indicator.Name), QString::fromStdString(indicator.Column),
           LocaleNumberText(indicator.Lower), LocaleNumberText(indicator.Upper))
      .arg(indicator.Classes)
      .arg(answers(indicator.Positive), answers(indicator.Negative), answers(indicator.Excluded));
}

void Selectable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace

// The callbacks of jobs_ and editor_ reach the other member through this at the time they are
// called, so neither has to exist when the other is made, as long as no callback runs during
// construction.
RecordsPage::RecordsPage(QWidget* parent)
    : WorkbenchPage(parent),
      areaColumn_(new QComboBox),
      upperError_(ErrorLevelBox(QString())),
      lowerError_(ErrorLevelBox(QString())),
      convention_(RuleConventionBox(QString())),
      sourceLabel_(new QLabel),
      areasLabel_(new QLabel),
      jobs_(new RecordsJobs(
          this, [this](TTabulationResult result) { tabulated(std::move(result)); },
          [this] { editor_->refreshAnswers(); })),
      editor_(new IndicatorEditor([this](const QString& column) { return jobs_->answersOf(column); })),
      fault_(new QLabel),
      overall_(new QLabel),
      chart_(new CoveragePlotWidget),
      progress_(new JobProgress(jobs_->job())),
      clearAreas_(new QPushButton),
      model_(new ResultTableModel(this)),
      files_(new QGroupBox),
      levels_(new QGroupBox),
      definitions_(new QGroupBox),
      filesForm_(new QFormLayout(files_)),
      levelsForm_(new QFormLayout(levels_)),
      marks_(new QLabel),
      inputsWidget_(new QWidget),
      scroll_(new QScrollArea) {
  NameInputs(savedInputs());
  buildFiles();
  buildLevels();
  buildDefinitions();
  // Scrolled, so that the inputs set no height on the window.
  auto* inputs = new QVBoxLayout(inputsWidget_);
  inputs->setContentsMargins(0, 0, 0, 0);
  inputs->addWidget(files_);
  inputs->addWidget(levels_);
  inputs->addWidget(definitions_, 1);
  scroll_->setWidget(inputsWidget_);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QHBoxLayout(this);
  // Halves: the indicators' five columns need the room.
  layout->addWidget(scroll_, 1);
  layout->addLayout(buildResults(), 1);
  connectInputs();
  // Most widgets are made without a text and get it here. This has to follow the build steps,
  // since it uses the buttons and the view that they create.
  retranslate();
  recalculate();
}

QPushButton* RecordsPage::button(const char* name, void (RecordsPage::*clicked)()) {
  auto* pushButton = new QPushButton;
  pushButton->setObjectName(QLatin1String(name));
  connect(pushButton, &QPushButton::clicked, this, clicked);
  return pushButton;
}

void RecordsPage::buildFiles() {
  areaColumn_->setObjectName(QStringLiteral("areaColumn"));
  sourceLabel_->setObjectName(QStringLiteral("source"));
  clearAreas_->setObjectName(QStringLiteral("clearAreas"));
  // The button is enabled just while areas_ is set: readAreasFile turns it on, clearAreasFile off
  // again.
  clearAreas_->setEnabled(false);
  sourceLabel_->setWordWrap(true);
  areasLabel_->setWordWrap(true);
  openRecords_ = new QPushButton;
  openRecords_->setObjectName(QStringLiteral("openRecords"));
  // The areas file is read by this page itself, but the records arrive as text, through loadTable.
  connect(openRecords_, &QPushButton::clicked, this, &RecordsPage::openRequested);
  openAreas_ = button("openAreas", &RecordsPage::chooseAreas);
  filesForm_->addRow(openRecords_);
  filesForm_->addRow(sourceLabel_);
  AddFormRow(filesForm_, areaColumn_);
  auto* areasButtons = new QHBoxLayout;
  areasButtons->addWidget(openAreas_);
  areasButtons->addWidget(clearAreas_);
  filesForm_->addRow(areasButtons);
  filesForm_->addRow(areasLabel_);
}

void RecordsPage::buildLevels() {
  for (QWidget* field : std::initializer_list<QWidget*>{upperError_, lowerError_, convention_})
    AddFormRow(levelsForm_, field);
}

void RecordsPage::buildDefinitions() {
  loadIndicators_ = button("loadIndicators", &RecordsPage::chooseIndicatorsToLoad);
  saveIndicators_ = button("saveIndicators", &RecordsPage::chooseIndicatorsToSave);
  auto* definitionsLayout = new QVBoxLayout(definitions_);
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(loadIndicators_);
  fileButtons->addWidget(saveIndicators_);
  fileButtons->addStretch();
  definitionsLayout->addLayout(fileButtons);
  definitionsLayout->addWidget(editor_, 1);
}

QLayout* RecordsPage::buildResults() {
  fault_->setObjectName(QStringLiteral("fault"));
  overall_->setObjectName(QStringLiteral("overall"));
  marks_->setObjectName(QStringLiteral("marks"));
  for (QLabel* label : {fault_, overall_, marks_}) label->setWordWrap(true);
  fault_->setStyleSheet(QLatin1String(kFaultStyle));
  Selectable(fault_);
  Selectable(overall_);
  chart_->setVisible(false);
  exportOverall_ = button("exportOverall", &RecordsPage::chooseOverallCsv);
  view_ = MakeResultView(model_, QString(), false);
  view_->setObjectName(QStringLiteral("tabulation"));
  view_->setMinimumHeight(view_->fontMetrics().height() * 5);
  auto* results = new QVBoxLayout;
  results->addWidget(staleBar());
  results->addWidget(progress_);
  // The fault and the table take turns in this place: showFault and showTabulation hide the one
  // when they show the other.
  results->addWidget(fault_);
  results->addWidget(view_, 1);
  results->addWidget(marks_);
  results->addWidget(overall_);
  results->addWidget(chart_, 1);
  auto* exports = new QHBoxLayout;
  exports->addStretch();
  exports->addWidget(exportOverall_);
  results->addLayout(exports);
  return results;
}

void RecordsPage::connectInputs() {
  connect(editor_, &IndicatorEditor::changed, this, &RecordsPage::inputsChanged);
  // The area column is followed twice: the editor is told its name here, and the next connection
  // tabulates anew with it.
  connect(areaColumn_, &QComboBox::currentTextChanged, editor_, &IndicatorEditor::setAreaColumn);
  connect(areaColumn_, &QComboBox::currentIndexChanged, this, &RecordsPage::inputsChanged);
  // Each step of a spin box asks for a tabulation, so several quick steps ask for several; the one
  // still running is dropped when the next is asked for.
  connect(upperError_, &QSpinBox::valueChanged, this, &RecordsPage::inputsChanged);
  connect(lowerError_, &QSpinBox::valueChanged, this, &RecordsPage::inputsChanged);
  connect(convention_, &QComboBox::currentIndexChanged, this, &RecordsPage::inputsChanged);
  connect(progress_, &JobProgress::cancelRequested, this, &RecordsPage::cancel);
  connect(clearAreas_, &QPushButton::clicked, this, &RecordsPage::clearAreasFile);
}

void RecordsPage::clearAreasFile() {
  areas_.reset();
  areasSource_.clear();
  areasLabel_->setText(tr("No areas file: the areas are those the records name."));
  clearAreas_->setEnabled(false);
  inputsChanged();
}

// The inputs, the tabulation and a tabulation running are kept; only
// their texts change.
void RecordsPage::retranslate() {
  const std::pair<QWidget*, QString> names[] = {
      {areaColumn_, tr("Area column")},       {upperError_, tr("Upper error level")},
      {lowerError_, tr("Lower error level")}, {fault_, tr("Why nothing is tabulated")},
      {overall_, tr("Overall coverage")},     {view_, tr("Tabulation")}};
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
  RetranslateRuleConventionBox(convention_, tr("Choice of rule"));
  const std::pair<QPushButton*, QString> buttons[] = {
      {openRecords_, tr("&Open records…")}, {openAreas_, tr("Open &areas file…")},
      {clearAreas_, tr("No areas file")},   {loadIndicators_, tr("Loa&d…")},
      {saveIndicators_, tr("&Save…")},      {exportOverall_, tr("E&xport overall CSV…")}};
  for (const auto& [pushButton, text] : buttons) pushButton->setText(text);
  progress_->retranslate(tr("Tabulating"), tr("Cancel"));
  files_->setTitle(tr("Records"));
  levels_->setTitle(tr("Error levels"));
  definitions_->setTitle(tr("Indicators"));
  SetRowLabel(filesForm_, areaColumn_, tr("A&rea column:"));
  SetRowLabel(levelsForm_, upperError_, tr("&Upper error level:"));
  SetRowLabel(levelsForm_, lowerError_, tr("&Lower error level:"));
  SetRowLabel(levelsForm_, convention_, tr("&Choice of rule:"));
  sourceLabel_->setText(source_.isEmpty()
                            ? tr("Open a records file, one row per respondent, or drop one here.")
                            : tr("Records: %1").arg(source_.name()));
  areasLabel_->setText(areas_ ? tr("Areas file: %1").arg(areasSource_)
                              : tr("No areas file: the areas are those the records name."));
  marks_->setText(RuleReadingSentence() + QLatin1Char('\n') + TabulationMarksLegend());
  editor_->retranslate();
  // The inputs' width follows their texts: the scroll area shows no
  // horizontal bar.
  scroll_->setMinimumWidth(inputsWidget_->sizeHint().width() +
                           scroll_->verticalScrollBar()->sizeHint().width());
  // The table and the summaries are made again from the kept tabulation_, and a fault by calling
  // its function again, so nothing is recalculated for a change of language.
  if (tabulation_)
    fillTabulation();
  else if (faultText_)
    fault_->setText(faultText_());
  showStatus();
}

QStringList RecordsPage::heading() const {
  QStringList lines;
  if (!source_.isEmpty())
    lines << tr("Records: %1, areas from the column %2").arg(source_.name(), areaColumn_->currentText());
  if (areas_) lines << tr("Areas file: %1").arg(areasSource_);
  lines << ErrorLevelsHeading(upperError_->value(), lowerError_->value())
        << RuleConventionHeading(RuleConventionOf(convention_));
  for (const TWrittenIndicator& indicator : editor_->written()) lines << DefinitionLine(indicator);
  return lines;
}

QStringList RecordsPage::closing() const {
  if (!tabulation_) return {};
  QStringList lines{RuleReadingSentence(), TabulationMarksLegend()};
  for (std::size_t k = 0; k < tabulation_->Indicators.size(); ++k)
    lines << IndicatorSummaryText(*tabulation_, k);
  return lines;
}

// Null is how a caller learns that there is no chart. The widget itself cannot tell, because
// showFault only hides it and leaves the last bars in it.
const CoveragePlotWidget* RecordsPage::coveragePlot() const { return tabulation_ ? chart_ : nullptr; }

const QAbstractItemModel& RecordsPage::table() const { return *model_; }

// For a spreadsheet to open, as the overall CSV.
std::string RecordsPage::csv() const {
  // With nothing tabulated an empty TTabulation is formatted, so there is no case in which
  // tabulation_ is read while unset.
  return FormatTabulationCsv(tabulation_.value_or(TTabulation{}), TCsvFor::Spreadsheets);
}

// isHidden asks whether the label itself was hidden. isVisible would also be false while the whole
// page is out of sight, and a standing fault would then be lost to the status and to emptyReason.
QString RecordsPage::fault() const { return fault_->isHidden() ? QString() : fault_->text(); }

QString RecordsPage::emptyReason() const {
  if (tabulation_) return {};
  const QString why = fault();
  return why.isEmpty() ? tr("Nothing is tabulated yet.") : why;
}

TSavedInputs RecordsPage::savedInputs() const {
  return {{upperError_, QStringLiteral("upperError")},
          {lowerError_, QStringLiteral("lowerError")},
          {convention_, QStringLiteral("convention")}};
}

void RecordsPage::save(QSettings& settings) const {
  WorkbenchPage::save(settings);
  SaveIndicators(editor_->written(), settings);
}

void RecordsPage::restoreInputs(const QSettings& settings) {
  WorkbenchPage::restoreInputs(settings);
  // With nothing saved the editor keeps the indicators it has, rather than being emptied.
  if (const std::vector<TWrittenIndicator> saved = SavedIndicators(settings); !saved.empty())
    editor_->restore(saved);
}

// Only the header is read here; the rows below it are first read by a job or by answersOf. The
// records, their source and the header change together, after the header has been read, so a
// refused file leaves the earlier ones as they were.
void RecordsPage::loadTable(std::string text, const TTableSource& source) {
  auto header = RecordsHeader(text);
  if (const auto* fault = std::get_if<TCsvFault>(&header)) {
    // With no records read, why these were not is why nothing is
    // tabulated, whatever file comes next; else the results stay shown.
    if (jobs_->records()) {
      showFileProblem(NotRead(source, *fault));
    } else {
      refusedRecords_ = NotRead(source, *fault);
      // showStatus prefers fileProblem_ to the fault, so an older file's problem would hide the
      // new reason if it stayed.
      fileProblem_ = nullptr;
      recalculate();
    }
    return;
  }
  // This comes before the editor gets its columns: the editor asks jobs_ for a column's answers,
  // and those must be of the new records. The text can be moved from, as the header holds its own
  // strings.
  jobs_->setRecords(std::make_shared<const std::string>(std::move(text)));
  refusedRecords_ = nullptr;
  source_ = source;
  header_ = std::get<QStringList>(std::move(header));
  sourceLabel_->setText(tr("Records: %1").arg(source.name()));
  {
    // Read before clear, which empties the current text. The blocker is needed because clear and
    // addItems change the current column too, and each change would start a tabulation with a
    // half-filled list.
    const QString kept = areaColumn_->currentText();
    const QSignalBlocker blocker(areaColumn_);
    areaColumn_->clear();
    areaColumn_->addItems(header_);
    // The column chosen for the last file is kept if the new one has it. With "Ward" chosen, the
    // header "ID, Ward, Area" gives 1; with "Zone" chosen it gives 2, by AreaColumnIn.
    areaColumn_->setCurrentIndex(header_.contains(kept) ? header_.indexOf(kept) : AreaColumnIn(header_));
  }
  // The editor's own change signals are held back, so that the whole load leads to the one
  // inputsChanged below. The combo box was blocked as well, which is why the editor has to be told
  // the area column by hand.
  const QSignalBlocker blocker(editor_);
  editor_->setAreaColumn(areaColumn_->currentText());
  editor_->setColumns(header_);
  inputsChanged();
}

bool RecordsPage::busy() const { return jobs_->busy(); }

// An empty wording returned means that the file was taken. Its rows are not checked here: a fault
// in them comes with the result of the tabulation. A file that cannot be read leaves the areas in
// use unchanged.
RecordsPage::TWording RecordsPage::readAreasFile(const QString& path) {
  auto read = ReadWholeFile(path, kAreasFile);
  if (auto* problem = std::get_if<TFileProblem>(&read)) return std::move(*problem);
  areas_ = std::make_shared<const std::string>(std::get<std::string>(std::move(read)));
  areasSource_ = QFileInfo(path).fileName();
  areasLabel_->setText(tr("Areas file: %1").arg(areasSource_));
  clearAreas_->setEnabled(true);
  inputsChanged();
  return {};
}

// The editor is touched only after the whole file has been read and understood, so a refused file
// leaves its indicators in place. The caller decides where the wording returned is shown.
RecordsPage::TWording RecordsPage::readIndicatorsFile(const QString& path) {
  const auto read = ReadWholeFile(path, kIndicatorsFile);
  if (const auto* problem = std::get_if<TFileProblem>(&read)) return *problem;
  const TIndicatorReading reading = ReadIndicatorDefinitions(std::get<std::string>(read));
  if (const auto* fault = std::get_if<TCsvFault>(&reading))
    return NotRead(QFileInfo(path).fileName(), *fault);
  refusedIndicators_ = nullptr;
  editor_->load(std::get<std::vector<TIndicatorDefinition>>(reading));
  return {};
}

std::string RecordsPage::indicatorsText() const { return FormatIndicatorsFile(editor_->written()); }

RecordsPage::TWording RecordsPage::writeIndicatorsFile(const QString& path) const {
  return WriteWholeFile(path, indicatorsText());
}

RecordsPage::TWording RecordsPage::writeOverallCsv(const QString& path) const {
  // The export button is off without a tabulation, but a job may end in a fault while the file
  // dialog is open, so it is checked again here. The reason is worked out when the function is
  // called, not now.
  if (!tabulation_) return [this] { return emptyReason(); };
  return WriteWholeFile(path, FormatTabulationOverallCsv(*tabulation_, TCsvFor::Spreadsheets));
}

// A file read or written leaves the status to the fault shown, if any.
void RecordsPage::showFileProblem(TWording problem) {
  fileProblem_ = std::move(problem);
  showStatus();
}

// A file's problem shows until the user changes something, even when
// results of an earlier change come after it.
void RecordsPage::showStatus() { setProblem(fileProblem_ ? fileProblem_() : fault(), false); }

// Both problems last only until the next change, and go before recalculate so that it does not
// show them again. refusedRecords_ stays, since it holds true until some records are read.
void RecordsPage::inputsChanged() {
  fileProblem_ = nullptr;
  refusedIndicators_ = nullptr;
  recalculate();
}

std::vector<TWrittenIndicator> RecordsPage::completeIndicators() {
  // An indicator still lacking a column or an answer of each kind is
  // marked and left out; the others are tabulated.
  const std::vector<TWrittenIndicator> defined = editor_->written();
  // The standards are taken by the same index as the indicators, so this list must have an entry
  // for each one in defined.
  const std::vector<std::pair<std::string, std::string>> definedStandards = editor_->standards();
  std::vector<TWrittenIndicator> complete;
  std::vector<bool> incomplete;
  asked_ = {};
  for (std::size_t k = 0; k < defined.size(); ++k) {
    incomplete.push_back(IndicatorIncomplete(defined[k]));
    if (incomplete.back()) continue;
    complete.push_back(defined[k]);
    asked_.Standards.push_back(definedStandards[k]);
    // Rows leads from a place among the complete indicators back to the editor's row. With rows 0,
    // 1 and 2 and row 1 incomplete, Rows is 0, 2, and the second indicator tabulated is row 2.
    asked_.Rows.push_back(static_cast<int>(k));
  }
  // The editor gets one flag for each row, in its own order, with the complete ones as false.
  editor_->markIncomplete(incomplete);
  return complete;
}

// The indicators are gone through first, even without records, because that also marks the
// incomplete ones. The checks then stop at the first thing missing, so one reason is shown at a
// time.
void RecordsPage::recalculate() {
  const std::vector<TWrittenIndicator> complete = completeIndicators();
  // No job has to be dropped here, as tabulations are asked for only once there are records.
  if (!jobs_->records()) {
    showFault(refusedRecords_);
    return;
  }
  if (editor_->count() == 0) {
    // A tabulation of the earlier inputs has to go before the fault is shown, or its result would
    // later take the fault's place.
    jobs_->dropTabulation();
    if (refusedIndicators_)
      showFault(refusedIndicators_);
    else
      showFault([] { return tr("Add an indicator, or load an indicators file, to tabulate the records."); });
    return;
  }
  if (complete.empty()) {
    jobs_->dropTabulation();
    showFault([] {
      return tr(
          "Choose an indicator's column and mark at least one positive and one negative answer to "
          "tabulate the records.");
    });
    emit resultsShown();
    return;
  }
  // Even a small file may hold many areas by many indicators: the window
  // stays drawn, and the work can be cancelled.
  jobs_->tabulate({.Records = jobs_->records(),
                   .Areas = areas_,
                   .Indicators = FormatIndicatorsFile(complete),
                   .AreaColumn = areaColumn_->currentText().toStdString(),
                   .UpperErrorLevel = upperError_->value(),
                   .LowerErrorLevel = lowerError_->value(),
                   .Convention = RuleConventionOf(convention_)});
}

// The worker stops at its next check and what it gives is thrown away;
// the page waits for new inputs.
void RecordsPage::cancel() {
  const RecordsJobs::TKind cancelled = jobs_->cancel();
  // The job may have ended before the click was handled; what it showed then stays.
  if (cancelled == RecordsJobs::TKind::None) return;
  fileProblem_ = nullptr;
  // Cancelling a column's read also forgets a tabulation waiting behind it, so in both cases the
  // page is left without results and showFault clears the table.
  if (cancelled == RecordsJobs::TKind::Answers)
    showFault([] {
      return tr("Reading the column's answers was cancelled; select an indicator to read them again.");
    });
  else
    showFault([] { return tr("The tabulation was cancelled; change an input to tabulate again."); });
  emit resultsShown();
}

void RecordsPage::tabulated(TTabulationResult result) {
  // A copy, because completeIndicators refills asked_ at the next edit, while the table and the
  // chart still need the standards and rows that belong to them.
  shown_ = asked_;
  if (auto* tabulation = std::get_if<TTabulation>(&result)) {
    tabulation_ = std::move(*tabulation);
    showTabulation();
  } else if (const TFieldFault* field = FieldFaultOf(result)) {
    showFault([fault = *field] { return FaultText(fault); });
  } else {
    // The page wrote the file of the indicators tabulated: its line 2 is
    // the first of them.
    const auto indicatorOnLine = [this](std::int64_t line) -> std::optional<QString> {
      const std::size_t row = static_cast<std::size_t>(std::max<std::int64_t>(line - 2, 0));
      if (line < 2 || row >= shown_.Rows.size() || shown_.Rows[row] >= editor_->count()) return std::nullopt;
      return editor_->name(shown_.Rows[row]);
    };
    // What is left here holds a file fault, so its pointer is followed unchecked. The fault is
    // copied into the function, which outlives the result.
    showFault([this, indicatorOnLine, fault = *FileFaultOf(result)] {
      return TabulationFaultText(
          fault, {.Records = source_.name(), .Areas = areasSource_, .IndicatorOnLine = indicatorOnLine});
    });
  }
  emit resultsShown();
}

// A null function stands for no fault: the label is hidden and an empty table is shown, as at the
// start before a file is opened.
void RecordsPage::showFault(std::function<QString()> fault) {
  faultText_ = std::move(fault);
  tabulation_.reset();
  // The cells of the last table are read from tabulation_, which is now empty, so the model must
  // let go of them before a view asks for one.
  model_->setTable({}, {});
  fault_->setText(faultText_ ? faultText_() : QString());
  fault_->setVisible(!fault_->text().isEmpty());
  view_->setVisible(fault_->text().isEmpty());
  overall_->clear();
  chart_->setVisible(false);
  // Only a tabulation has overall figures to export.
  exportOverall_->setEnabled(false);
  showStatus();
}

// tabulation_ must be set before the call, as fillTabulation reads it unchecked.
void RecordsPage::showTabulation() {
  faultText_ = nullptr;
  fault_->clear();
  fault_->setVisible(false);
  view_->setVisible(true);
  fillTabulation();
  chart_->setVisible(true);
  exportOverall_->setEnabled(true);
  // This comes last because the status is taken from the fault label, which must already be
  // hidden.
  showStatus();
}

void RecordsPage::fillTabulation() {
  const TTabulation& shown = *tabulation_;
  // The model keeps a function, not the cells: each one is worked out from tabulation_ when asked
  // for. The table therefore has to be set again whenever tabulation_ is replaced or the language
  // changes.
  model_->setTable(TabulationHeaders(shown), static_cast<int>(shown.Areas.size()),
                   [this](int row, int column) { return TabulationCell(*tabulation_, row, column); });
  QStringList summaries, names;
  std::vector<TCoverageBar> bars;
  for (std::size_t k = 0; k < shown.Indicators.size(); ++k) {
    summaries << IndicatorSummaryText(shown, k);
    names << QString::fromStdString(shown.Indicators[k].Name);
    const auto& [lower, upper] =
        k < shown_.Standards.size() ? shown_.Standards[k] : std::pair<std::string, std::string>();
    // Summaries is read by the indicator's index, so it must have an entry for each indicator.
    bars.push_back({.Overall = shown.Summaries[k].Overall,
                    .LowerStandard = QString::fromStdString(lower).toDouble(),
                    .UpperStandard = QString::fromStdString(upper).toDouble()});
  }
  overall_->setText(summaries.join(u'\n'));
  chart_->setBars(names, std::move(bars));
}

void RecordsPage::chooseAreas() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Open Areas File"), {},
                                                    tr("CSV files (*.csv *.txt *.tsv);;All files (*)"));
  // A cancelled dialog gives an empty path, and then nothing changes.
  if (!path.isEmpty()) showAreasFile(path);
}

void RecordsPage::showIndicatorsFile(const QString& path) {
  TWording problem = readIndicatorsFile(path);
  if (!problem) return;
  // With indicators in the editor the results stay and only the status tells of the refused file.
  // With none, the refusal becomes the reason shown in place of the table. It is copied here, as
  // the status needs it again below.
  if (editor_->count() == 0) {
    refusedIndicators_ = problem;
    recalculate();
  }
  showFileProblem(std::move(problem));
}

void RecordsPage::chooseIndicatorsToLoad() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Load Indicators"), {},
                                                    tr("CSV files (*.csv *.txt);;All files (*)"));
  if (!path.isEmpty()) showIndicatorsFile(path);
}

void RecordsPage::chooseIndicatorsToSave() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Save Indicators"), QStringLiteral("indicators.csv"), tr("CSV files (*.csv)"));
  // The wording is passed on even when it is empty, which clears an earlier file's problem from
  // the status.
  if (!path.isEmpty()) showFileProblem(writeIndicatorsFile(path));
}

void RecordsPage::chooseOverallCsv() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Export Overall CSV"), QStringLiteral("overall-coverage.csv"), tr("CSV files (*.csv)"));
  if (!path.isEmpty()) showFileProblem(writeOverallCsv(path));
}

}  // namespace lqas
