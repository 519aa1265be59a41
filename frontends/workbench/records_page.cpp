// SPDX-License-Identifier: MIT
#include "workbench/records_page.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "calc/domain_limits.h"
#include "input/indicator_definitions_reader.h"
#include "report/indicators_file.h"
#include "report/tabulation_report.h"
#include "requests/indicators_file_fit.h"
#include "workbench/background_job.h"
#include "workbench/coverage_plot_widget.h"
#include "workbench/fault_text.h"
#include "workbench/file_reading.h"
#include "workbench/form_rows.h"
#include "workbench/indicator_editor.h"
#include "workbench/input_fields.h"
#include "workbench/locale_numbers.h"
#include "workbench/page_heading.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"
#include "workbench/rule_wording.h"
#include "workbench/saved_indicators.h"
#include "workbench/tabulation_cells.h"

namespace lqas {

namespace {

// Progress shows only for work the user would notice.
constexpr int kProgressDelay = 500;  // ms
const char kFaultStyle[] = "background: #f8d7da; color: #58151c; border: 1px solid #d73a49; padding: 6px;";

QString Capitalised(QString text) {
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}

std::function<QString()> WriteFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) < 0 ||
      !file.commit())
    return [shown = QDir::toNativeSeparators(path)] {
      return RecordsPage::tr("Could not write %1.").arg(shown);
    };
  return {};
}

// A file the page's reader refused, quoted by its name.
std::function<QString()> NotRead(const TTableSource& source, const TCsvFault& fault) {
  return [source, fault] {
    return RecordsPage::tr("%1 was not read: %2").arg(source.name(), Capitalised(CsvFaultText(fault)));
  };
}

// The header's fields, trimmed; none when the first line does not read.
std::variant<QStringList, TCsvFault> HeaderOf(std::string_view text) {
  CsvScanner scanner(text, {.MaxRowBytes = kMaxRecordsRowBytes, .MaxFieldBytes = kMaxRecordsFieldBytes});
  TCsvRecord header;
  std::optional<TCsvFault> fault;
  if (!scanner.Next(header, fault)) return fault.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
  QStringList fields;
  for (const std::string& field : header.Fields)
    fields << QString::fromStdString(std::string(TrimmedField(field)));
  return fields;
}

// An indicator's definition, a line on paper: a sheet that leaves out
// which answers count as positive cannot be checked.
QString DefinitionLine(const TWrittenIndicator& indicator) {
  const auto answers = [](const std::vector<std::string>& listed) {
    QStringList texts;
    for (const std::string& answer : listed)
      texts << QStringLiteral("\"%1\"").arg(QString::fromStdString(answer));
    return texts.isEmpty() ? RecordsPage::tr("none") : texts.join(QStringLiteral(", "));
  };
  return RecordsPage::tr(
             "%1: column %2, standards %3 % and %4 %, %5 classes; positive %6; negative %7; "
             "excluded %8")
      .arg(QString::fromStdString(indicator.Name), QString::fromStdString(indicator.Column),
           LocaleNumberText(indicator.Lower), LocaleNumberText(indicator.Upper))
      .arg(indicator.Classes)
      .arg(answers(indicator.Positive), answers(indicator.Negative), answers(indicator.Excluded));
}

// The column named "area", else the first whose name has it, else the first.
int AreaColumnIn(const QStringList& header) {
  for (int k = 0; k < header.size(); ++k)
    if (header[k].compare(QStringLiteral("area"), Qt::CaseInsensitive) == 0) return k;
  for (int k = 0; k < header.size(); ++k)
    if (header[k].contains(QStringLiteral("area"), Qt::CaseInsensitive)) return k;
  return 0;
}

}  // namespace

RecordsPage::RecordsPage(QWidget* parent)
    : WorkbenchPage(parent),
      areaColumn_(new QComboBox),
      upperError_(ErrorLevelBox(QString())),
      lowerError_(ErrorLevelBox(QString())),
      convention_(RuleConventionBox(QString())),
      sourceLabel_(new QLabel),
      areasLabel_(new QLabel),
      editor_(new IndicatorEditor([this](const QString& column) { return answersOf(column); })),
      fault_(new QLabel),
      overall_(new QLabel),
      chart_(new CoveragePlotWidget),
      progress_(new QProgressBar),
      cancel_(new QPushButton),
      clearAreas_(new QPushButton),
      progressDelay_(new QTimer(this)),
      jobs_(new BackgroundJob(this)),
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
  areaColumn_->setObjectName(QStringLiteral("areaColumn"));
  sourceLabel_->setObjectName(QStringLiteral("source"));
  fault_->setObjectName(QStringLiteral("fault"));
  overall_->setObjectName(QStringLiteral("overall"));
  marks_->setObjectName(QStringLiteral("marks"));
  progress_->setObjectName(QStringLiteral("progress"));
  cancel_->setObjectName(QStringLiteral("cancel"));
  clearAreas_->setObjectName(QStringLiteral("clearAreas"));
  for (QLabel* label : {sourceLabel_, areasLabel_, fault_, overall_, marks_}) label->setWordWrap(true);
  fault_->setStyleSheet(QLatin1String(kFaultStyle));
  fault_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  overall_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  progress_->setRange(0, 0);  // busy: the core gives no fraction done
  progress_->setVisible(false);
  cancel_->setVisible(false);
  progressDelay_->setSingleShot(true);
  clearAreas_->setEnabled(false);
  chart_->setVisible(false);

  const auto button = [this](const char* name, void (RecordsPage::*slot)()) {
    auto* pushButton = new QPushButton;
    pushButton->setObjectName(QLatin1String(name));
    connect(pushButton, &QPushButton::clicked, this, slot);
    return pushButton;
  };
  openRecords_ = new QPushButton;
  openRecords_->setObjectName(QStringLiteral("openRecords"));
  connect(openRecords_, &QPushButton::clicked, this, &RecordsPage::openRequested);
  openAreas_ = button("openAreas", &RecordsPage::chooseAreas);
  loadIndicators_ = button("loadIndicators", &RecordsPage::chooseIndicatorsToLoad);
  saveIndicators_ = button("saveIndicators", &RecordsPage::chooseIndicatorsToSave);
  exportOverall_ = button("exportOverall", &RecordsPage::chooseOverallCsv);

  filesForm_->addRow(openRecords_);
  filesForm_->addRow(sourceLabel_);
  AddFormRow(filesForm_, areaColumn_);
  auto* areasButtons = new QHBoxLayout;
  areasButtons->addWidget(openAreas_);
  areasButtons->addWidget(clearAreas_);
  filesForm_->addRow(areasButtons);
  filesForm_->addRow(areasLabel_);

  for (QWidget* field : std::initializer_list<QWidget*>{upperError_, lowerError_, convention_})
    AddFormRow(levelsForm_, field);

  auto* definitionsLayout = new QVBoxLayout(definitions_);
  auto* fileButtons = new QHBoxLayout;
  fileButtons->addWidget(loadIndicators_);
  fileButtons->addWidget(saveIndicators_);
  fileButtons->addStretch();
  definitionsLayout->addLayout(fileButtons);
  definitionsLayout->addWidget(editor_, 1);

  // Scrolled, so that the inputs set no height on the window.
  auto* inputs = new QVBoxLayout(inputsWidget_);
  inputs->setContentsMargins(0, 0, 0, 0);
  inputs->addWidget(files_);
  inputs->addWidget(levels_);
  inputs->addWidget(definitions_, 1);

  view_ = MakeResultView(model_, QString(), false);
  view_->setObjectName(QStringLiteral("tabulation"));
  view_->setMinimumHeight(view_->fontMetrics().height() * 5);
  auto* busy = new QHBoxLayout;
  busy->addWidget(progress_, 1);
  busy->addWidget(cancel_);
  auto* results = new QVBoxLayout;
  results->addWidget(staleBar());
  results->addLayout(busy);
  results->addWidget(fault_);
  results->addWidget(view_, 1);
  results->addWidget(marks_);
  results->addWidget(overall_);
  results->addWidget(chart_, 1);
  auto* exports = new QHBoxLayout;
  exports->addStretch();
  exports->addWidget(exportOverall_);
  results->addLayout(exports);

  scroll_->setWidget(inputsWidget_);
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* layout = new QHBoxLayout(this);
  // Halves: the indicators' five columns need the room.
  layout->addWidget(scroll_, 1);
  layout->addLayout(results, 1);

  connect(editor_, &IndicatorEditor::changed, this, &RecordsPage::inputsChanged);
  connect(areaColumn_, &QComboBox::currentTextChanged, editor_, &IndicatorEditor::setAreaColumn);
  connect(areaColumn_, &QComboBox::currentIndexChanged, this, &RecordsPage::inputsChanged);
  connect(upperError_, &QSpinBox::valueChanged, this, &RecordsPage::inputsChanged);
  connect(lowerError_, &QSpinBox::valueChanged, this, &RecordsPage::inputsChanged);
  connect(convention_, &QComboBox::currentIndexChanged, this, &RecordsPage::inputsChanged);
  connect(cancel_, &QPushButton::clicked, this, &RecordsPage::cancel);
  connect(clearAreas_, &QPushButton::clicked, this, [this] {
    areas_.reset();
    areasSource_.clear();
    areasLabel_->setText(tr("No areas file: the areas are those the records name."));
    clearAreas_->setEnabled(false);
    inputsChanged();
  });
  connect(progressDelay_, &QTimer::timeout, this, [this] {
    progress_->setVisible(true);
    cancel_->setVisible(true);
  });
  retranslate();
  recalculate();
}

// The inputs, the tabulation and a tabulation running are kept; only
// their texts change.
void RecordsPage::retranslate() {
  const std::pair<QWidget*, QString> names[] = {{areaColumn_, tr("Area column")},
                                                {upperError_, tr("Upper error level")},
                                                {lowerError_, tr("Lower error level")},
                                                {fault_, tr("Why nothing is tabulated")},
                                                {overall_, tr("Overall coverage")},
                                                {progress_, tr("Tabulating")},
                                                {view_, tr("Tabulation")}};
  for (const auto& [widget, name] : names) widget->setAccessibleName(name);
  RetranslateRuleConventionBox(convention_, tr("Choice of rule"));
  const std::pair<QPushButton*, QString> buttons[] = {{openRecords_, tr("&Open records…")},
                                                      {openAreas_, tr("Open &areas file…")},
                                                      {clearAreas_, tr("No areas file")},
                                                      {loadIndicators_, tr("Loa&d…")},
                                                      {saveIndicators_, tr("&Save…")},
                                                      {exportOverall_, tr("E&xport overall CSV…")},
                                                      {cancel_, tr("Cancel")}};
  for (const auto& [pushButton, text] : buttons) pushButton->setText(text);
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

const CoveragePlotWidget* RecordsPage::coveragePlot() const { return tabulation_ ? chart_ : nullptr; }

const QAbstractItemModel& RecordsPage::table() const { return *model_; }

// For a spreadsheet to open, as the overall CSV.
std::string RecordsPage::csv() const {
  return FormatTabulationCsv(tabulation_.value_or(TTabulation{}), TCsvFor::Spreadsheets);
}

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
  if (const std::vector<TWrittenIndicator> saved = SavedIndicators(settings); !saved.empty())
    editor_->restore(saved);
}

void RecordsPage::loadTable(std::string text, const TTableSource& source) {
  auto header = HeaderOf(text);
  if (const auto* fault = std::get_if<TCsvFault>(&header)) {
    // With no records read, why these were not is why nothing is
    // tabulated, whatever file comes next; else the results stay shown.
    if (records_) {
      showFileProblem(NotRead(source, *fault));
    } else {
      refusedRecords_ = NotRead(source, *fault);
      fileProblem_ = nullptr;
      recalculate();
    }
    return;
  }
  // A column still being read is of the records replaced.
  if (readingAnswers_) jobs_->stop();
  records_ = std::make_shared<const std::string>(std::move(text));
  refusedRecords_ = nullptr;
  ++recordsVersion_;
  source_ = source;
  header_ = std::get<QStringList>(std::move(header));
  answers_.clear();
  sourceLabel_->setText(tr("Records: %1").arg(source.name()));
  {
    const QString kept = areaColumn_->currentText();
    const QSignalBlocker blocker(areaColumn_);
    areaColumn_->clear();
    areaColumn_->addItems(header_);
    areaColumn_->setCurrentIndex(header_.contains(kept) ? header_.indexOf(kept) : AreaColumnIn(header_));
  }
  const QSignalBlocker blocker(editor_);
  editor_->setAreaColumn(areaColumn_->currentText());
  editor_->setColumns(header_);
  inputsChanged();
}

// Large records are read in the background: the editor shows the answers
// when they come.
const std::vector<TAnswerCount>* RecordsPage::answersOf(const QString& column) {
  if (!records_) return nullptr;
  auto found = answers_.find(column);
  if (found == answers_.end()) {
    if (records_->size() >= kBackgroundBytes) {
      awaited_ = column;
      if (!jobs_->running()) readAnswers(column);
      return nullptr;
    }
    auto answers = ColumnAnswers(*records_, column.toStdString());
    std::optional<std::vector<TAnswerCount>> read;
    if (auto* list = std::get_if<std::vector<TAnswerCount>>(&answers)) read = std::move(*list);
    found = answers_.insert(column, std::move(read));
  }
  return found->has_value() ? &**found : nullptr;
}

void RecordsPage::readAnswers(const QString& column) {
  auto read = std::make_shared<std::optional<std::vector<TAnswerCount>>>();
  readingAnswers_ = true;
  // Stopped only when the records are replaced: their answers are not kept.
  runInBackground(
      [records = records_, name = column.toStdString(), read](const std::atomic<bool>& stop) {
        auto answers = ColumnAnswers(*records, name, &stop);
        if (auto* list = std::get_if<std::vector<TAnswerCount>>(&answers)) *read = std::move(*list);
      },
      [this, column, read, version = recordsVersion_] {
        readingAnswers_ = false;
        if (version == recordsVersion_) {
          answers_.insert(column, std::move(*read));
          if (awaited_ == column) {
            awaited_.reset();
            editor_->refreshAnswers();
          }
        }
        startNext();
      });
}

void RecordsPage::runInBackground(std::function<void(const std::atomic<bool>& stop)> work,
                                  std::function<void()> done) {
  jobs_->start(std::move(work), [this, done = std::move(done)] {
    hideProgress();
    done();
  });
  progressDelay_->start(kProgressDelay);
}

void RecordsPage::hideProgress() {
  progressDelay_->stop();
  progress_->setVisible(false);
  cancel_->setVisible(false);
}

bool RecordsPage::busy() const { return jobs_->running(); }

void RecordsPage::startNext() {
  if (jobs_->running()) return;
  if (awaited_ && !answers_.contains(*awaited_)) {
    readAnswers(*awaited_);
    return;
  }
  awaited_.reset();
  if (pending_) {
    pending_ = false;
    recalculate();
  }
}

RecordsPage::TWording RecordsPage::areasFault(const QString& path) {
  auto read = ReadWholeFile(path, kAreasFile);
  if (auto* problem = std::get_if<TFileProblem>(&read)) return std::move(*problem);
  areas_ = std::make_shared<const std::string>(std::get<std::string>(std::move(read)));
  areasSource_ = QFileInfo(path).fileName();
  areasLabel_->setText(tr("Areas file: %1").arg(areasSource_));
  clearAreas_->setEnabled(true);
  inputsChanged();
  return {};
}

RecordsPage::TWording RecordsPage::indicatorsFault(const QString& path) {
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

RecordsPage::TWording RecordsPage::saveFault(const QString& path) const {
  return WriteFile(path, indicatorsText());
}

RecordsPage::TWording RecordsPage::overallFault(const QString& path) const {
  if (!tabulation_) return [this] { return emptyReason(); };
  return WriteFile(path, FormatTabulationOverallCsv(*tabulation_, TCsvFor::Spreadsheets));
}

// A file read or written leaves the status to the fault shown, if any.
void RecordsPage::showFileProblem(TWording problem) {
  fileProblem_ = std::move(problem);
  showStatus();
}

// A file's problem shows until the user changes something, even when
// results of an earlier change come after it.
void RecordsPage::showStatus() { setProblem(fileProblem_ ? fileProblem_() : fault(), false); }

void RecordsPage::inputsChanged() {
  fileProblem_ = nullptr;
  refusedIndicators_ = nullptr;
  recalculate();
}

void RecordsPage::recalculate() {
  // An indicator still lacking a column or an answer of each kind is
  // marked and left out; the others are tabulated.
  const std::vector<TWrittenIndicator> defined = editor_->written();
  const std::vector<std::pair<std::string, std::string>> definedStandards = editor_->standards();
  std::vector<TWrittenIndicator> complete;
  std::vector<std::pair<std::string, std::string>> standards;
  std::vector<int> rows;
  std::vector<bool> incomplete;
  for (std::size_t k = 0; k < defined.size(); ++k) {
    incomplete.push_back(IndicatorIncomplete(defined[k]));
    if (incomplete.back()) continue;
    complete.push_back(defined[k]);
    standards.push_back(definedStandards[k]);
    rows.push_back(static_cast<int>(k));
  }
  editor_->markIncomplete(incomplete);
  if (!records_) {
    showFault(refusedRecords_);
    return;
  }
  if (editor_->count() == 0) {
    if (refusedIndicators_)
      showFault(refusedIndicators_);
    else
      showFault([] { return tr("Add an indicator, or load an indicators file, to tabulate the records."); });
    return;
  }
  if (complete.empty()) {
    // A tabulation still running counts indicators no longer complete:
    // what it gives is dropped, and the page comes back here.
    if (jobs_->running() && !readingAnswers_) {
      jobs_->stop();
      pending_ = true;
    }
    showFault([] {
      return tr(
          "Choose an indicator's column and mark at least one positive and one negative answer to "
          "tabulate the records.");
    });
    emit resultsShown();
    return;
  }
  // What the worker counts is out of date: it stops, and the page starts
  // again; a column being read is read to its end first.
  if (jobs_->running()) {
    if (!readingAnswers_) jobs_->stop();
    pending_ = true;
    return;
  }
  // Even a small file may hold many areas by many indicators: the window
  // stays drawn, and the work can be cancelled. The worker keeps its own
  // copies, as the page may take new files meanwhile.
  auto indicators = std::make_shared<const std::string>(FormatIndicatorsFile(complete));
  auto column = std::make_shared<const std::string>(areaColumn_->currentText().toStdString());
  TTabulationRequest request{.Records = *records_,
                             .Indicators = *indicators,
                             .AreaColumn = *column,
                             .UpperErrorLevel = upperError_->value(),
                             .LowerErrorLevel = lowerError_->value(),
                             .Convention = RuleConventionOf(convention_)};
  if (areas_) request.Areas = *areas_;
  auto result = std::make_shared<std::optional<TTabulationResult>>();
  runInBackground(
      [request, result, indicators, column, records = records_,
       areas = areas_](const std::atomic<bool>& stop) {
        TTabulationRequest job = request;
        job.Cancelled = &stop;
        *result = Tabulate(job);
      },
      [this, result, standards = std::move(standards), rows = std::move(rows)] {
        if (!pending_ && *result) {
          standards_ = standards;
          tabulatedRows_ = rows;
          finished(std::move(**result));
        }
        startNext();
      });
}

// The worker stops at its next check and what it gives is thrown away;
// the page waits for new inputs.
void RecordsPage::cancel() {
  if (!jobs_->running()) return;
  jobs_->drop();
  pending_ = false;
  awaited_.reset();
  const bool reading = std::exchange(readingAnswers_, false);
  hideProgress();
  fileProblem_ = nullptr;
  if (reading)
    showFault([] {
      return tr("Reading the column's answers was cancelled; select an indicator to read them again.");
    });
  else
    showFault([] { return tr("The tabulation was cancelled; change an input to tabulate again."); });
  emit resultsShown();
}

void RecordsPage::finished(TTabulationResult result) {
  if (auto* tabulation = std::get_if<TTabulation>(&result)) {
    tabulation_ = std::move(*tabulation);
    showTabulation();
  } else if (const TFieldFault* field = FieldFaultOf(result)) {
    showFault([fault = *field] { return FaultText(fault); });
  } else {
    showFault([this, fault = *FileFaultOf(result)] { return describe(fault); });
  }
  emit resultsShown();
}

QString RecordsPage::describe(const TFileFault& fault) const {
  const TCsvFault& at = fault.Fault;
  const QString message = FileFaultText(at);
  switch (fault.File) {
    case TFaultFile::Records:
      // The core's message names the column where a column is at fault.
      if (at.Column > 0)
        return tr("%1, line %2, column %3: %4").arg(source_.name()).arg(at.Line).arg(at.Column).arg(message);
      return tr("%1, line %2: %3").arg(source_.name()).arg(at.Line).arg(message);
    case TFaultFile::Indicators: {
      // The page wrote the file of the indicators tabulated: its line 2 is
      // the first of them.
      const std::size_t row = static_cast<std::size_t>(std::max<std::int64_t>(at.Line - 2, 0));
      if (at.Line >= 2 && row < tabulatedRows_.size() && tabulatedRows_[row] < editor_->count())
        return tr("The indicator %1: %2").arg(editor_->name(tabulatedRows_[row]), message);
      return Capitalised(CsvFaultText(at));
    }
    case TFaultFile::Areas:
      return tr("%1, %2").arg(areasSource_, CsvFaultText(at));
    case TFaultFile::SurveyTable:
      break;  // not a file of a tabulation
  }
  return message;
}

void RecordsPage::showFault(std::function<QString()> fault) {
  faultText_ = std::move(fault);
  tabulation_.reset();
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

void RecordsPage::showTabulation() {
  faultText_ = nullptr;
  fault_->clear();
  fault_->setVisible(false);
  view_->setVisible(true);
  fillTabulation();
  chart_->setVisible(true);
  exportOverall_->setEnabled(true);
  showStatus();
}

void RecordsPage::fillTabulation() {
  const TTabulation& shown = *tabulation_;
  model_->setTable(TabulationHeaders(shown), static_cast<int>(shown.Areas.size()),
                   [this](int row, int column) { return TabulationCell(*tabulation_, row, column); });
  QStringList summaries, names;
  std::vector<TCoverageBar> bars;
  for (std::size_t k = 0; k < shown.Indicators.size(); ++k) {
    summaries << IndicatorSummaryText(shown, k);
    names << QString::fromStdString(shown.Indicators[k].Name);
    const auto& [lower, upper] =
        k < standards_.size() ? standards_[k] : std::pair<std::string, std::string>();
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
  if (!path.isEmpty()) showAreasFile(path);
}

void RecordsPage::showIndicatorsFile(const QString& path) {
  TWording problem = indicatorsFault(path);
  if (!problem) return;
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
  if (!path.isEmpty()) showFileProblem(saveFault(path));
}

void RecordsPage::chooseOverallCsv() {
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Export Overall CSV"), QStringLiteral("overall-coverage.csv"), tr("CSV files (*.csv)"));
  if (!path.isEmpty()) showFileProblem(overallFault(path));
}

}  // namespace lqas
