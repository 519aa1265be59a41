// SPDX-License-Identifier: MIT
#include "workbench/rules_page.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/sampling_plan.h"
#include "report/design_rule_report.h"
#include "report/rule_report.h"
#include "requests/cluster_fields.h"
#include "requests/request_checks.h"
#include "requests/request_defaults.h"
#include "workbench/background_job.h"
#include "workbench/design_curves.h"
#include "workbench/design_fields.h"
#include "workbench/design_rule_cells.h"
#include "workbench/fault_text.h"
#include "workbench/field_marks.h"
#include "workbench/form_rows.h"
#include "workbench/input_column.h"
#include "workbench/input_fields.h"
#include "workbench/job_progress.h"
#include "workbench/locale_numbers.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/page_heading.h"
#include "workbench/plan_curves.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"
#include "workbench/rule_wording.h"

namespace lqas {

namespace {

// Works out a grid of decision rules for a range of sample sizes and targets, and draws the chosen
// cell's curve beneath it. A changed input runs recalculate, which reads and marks the fields,
// then works the grid out at once, in the background when it is large, or by the design path when
// sampling goes beyond simple random. The first two ways meet in showCells; the last ends in
// showDesignGrid. While designRequest_ is set, the curve and the CSV come from designCells_,
// otherwise from cells_. Percentages travel as whole hundredths, 80 % as 8000.
QDoubleSpinBox* PercentBox(double low, double high, double value, const QString& name) {
  auto* box = new QDoubleSpinBox;
  box->setDecimals(2);
  box->setRange(low, high);
  box->setValue(value);
  box->setSuffix(QStringLiteral(" %"));
  box->setAccessibleName(name);
  return box;
}

// The box holds two decimals, so its double rounds to the hundredths shown.
std::int32_t Hundredths(const QDoubleSpinBox* box) {
  // Rounded, not cut: 0.29 * 100 comes out just under 29 as a double, and a cast alone would make
  // it 28.
  return static_cast<std::int32_t>(std::lround(box->value() * 100));
}

QString Percent(std::int32_t hundredths) {
  return WithPercentSign(LocaleNumberText(PercentFromHundredths(hundredths)));
}

}  // namespace

// The fields start with their defaults and without names, as retranslate sets the texts at the
// end. Members are initialised in the order the class declares them, so inputs_ has to be declared
// before form_, and job_ before progress_.
RulesPage::RulesPage(QWidget* parent)
    : WorkbenchPage(parent),
      firstSampleSize(WholeNumberBox(1, kMaxSampleSize, kDefaultRuleGrid.FirstSampleSize, {})),
      lastSampleSize(WholeNumberBox(1, kMaxSampleSize, kDefaultRuleGrid.LastSampleSize, {})),
      firstTarget(PercentBox(kMinTargetHundredths / 100.0, kMaxStandardPercent,
                             kDefaultRuleGrid.FirstTarget / 100.0, {})),
      lastTarget(PercentBox(kMinTargetHundredths / 100.0, kMaxStandardPercent,
                            kDefaultRuleGrid.LastTarget / 100.0, {})),
      // From 0, so that a step typed as 0 is marked rather than silently raised.
      targetStep(PercentBox(0, kMaxStandardPercent, kDefaultRuleGrid.TargetStep / 100.0, {})),
      gap(PercentBox(0, kWholeHundredths / 100.0, kDefaultRuleGrid.Gap / 100.0, {})),
      upperError(ErrorLevelBox({})),
      lowerError(ErrorLevelBox({})),
      population(PopulationField({})),
      convention(RuleConventionBox({})),
      inputs_(new QGroupBox),
      form_(new QFormLayout(inputs_)),
      reading_(new QLabel),
      design_(new DesignFields({.Curtailment = false, .Clusters = false})),
      model_(new ResultTableModel(this)),
      plot_(new OcPlotWidget),
      job_(new BackgroundJob(this)),
      progress_(new JobProgress(job_)) {
  for (QWidget* field :
       std::initializer_list<QWidget*>{firstSampleSize, lastSampleSize, firstTarget, lastTarget, targetStep,
                                       gap, upperError, lowerError, population, convention})
    AddFormRow(form_, field);
  auto* inputs = inputs_;

  // Not sortable: cellAt and showSelectedDesignCurve work out a cell from its display row and
  // column, so a sorted view would pair a cell with another one's curve.
  view = MakeResultView(model_, {}, false);
  view->setObjectName(QStringLiteral("rules"));
  NameInputs(savedInputs());
  // Replaces the whole-row selection of MakeResultView, because here each cell is a plan of its
  // own with its own curve.
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  // n heads each row and stays in view as the targets scroll.
  view->verticalHeader()->setVisible(true);
  view->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Which number is the threshold, said over the grid so that no one
  // reads d as the manuals' rule.
  reading_->setObjectName(QStringLiteral("reading"));
  reading_->setWordWrap(true);
  reading_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  auto* grid = new QWidget;
  auto* gridLayout = new QVBoxLayout(grid);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->addWidget(reading_);
  gridLayout->addWidget(view, 1);
  auto* results = new QSplitter(Qt::Vertical);
  results->addWidget(grid);
  results->addWidget(plot_);
  results->setStretchFactor(0, 1);
  results->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(inputs);
  boxes->addWidget(design_);
  boxes->addStretch();
  layout->addWidget(new InputColumn(boxes));
  auto* column = new QVBoxLayout;
  column->addWidget(staleBar());
  column->addWidget(progress_);
  column->addWidget(results, 1);
  layout->addLayout(column, 1);

  // Connected only after the defaults are in the boxes, so building the page does not calculate
  // once for each field.
  for (QSpinBox* box : {firstSampleSize, lastSampleSize, upperError, lowerError})
    connect(box, &QSpinBox::valueChanged, this, &RulesPage::recalculate);
  for (QDoubleSpinBox* box : {firstTarget, lastTarget, targetStep, gap})
    connect(box, &QDoubleSpinBox::valueChanged, this, &RulesPage::recalculate);
  // Emptying a box changes no value and emits none of its signals, so its
  // editor is watched: when it empties, and when it fills again.
  for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{
           firstSampleSize, lastSampleSize, upperError, lowerError, firstTarget, lastTarget, targetStep, gap})
    connect(box->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this, box] {
      // A value typed normally already arrives through valueChanged, so this acts only when the
      // box is marked or has just emptied. Typing the old value back into an emptied box changes
      // no value, yet the mark has to go: that is the case the first condition catches.
      if (IsMarkedInvalid(box) || !EmptyBoxProblem(box).isEmpty()) recalculate();
    });
  connect(population, &QLineEdit::textChanged, this, &RulesPage::recalculate);
  connect(convention, &QComboBox::currentIndexChanged, this, &RulesPage::recalculate);
  connect(design_, &DesignFields::changed, this, &RulesPage::recalculate);
  // The selection model belongs to the view's present model. Giving the view another model would
  // replace it, and this connection would be lost.
  connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &RulesPage::showSelectedCurve);
  connect(progress_, &JobProgress::cancelRequested, this, &RulesPage::cancel);
  // Last, because it gives every field its text and then runs the first calculation, which needs
  // the fields, the model, the view and the plot in place.
  retranslate();
}

// Also runs at the end of the constructor. Texts made from results, such as tooltips and the
// reading over the grid, are not set here but made again by recalculate.
void RulesPage::retranslate() {
  inputs_->setTitle(tr("Grid"));
  const std::pair<QWidget*, QString> names[] = {{firstSampleSize, tr("Smallest sample size")},
                                                {lastSampleSize, tr("Largest sample size")},
                                                {firstTarget, tr("First target")},
                                                {lastTarget, tr("Last target")},
                                                {targetStep, tr("Target step")},
                                                {gap, tr("Gap to the lower standard")},
                                                {upperError, tr("Upper error level")},
                                                {lowerError, tr("Lower error level")}};
  for (const auto& [field, name] : names) field->setAccessibleName(name);
  RetranslatePopulationField(population, tr("Population size"));
  RetranslateRuleConventionBox(convention, tr("Choice of rule"));
  view->setAccessibleName(tr("Decision rules"));
  progress_->retranslate(tr("Working out the grid"), tr("Cancel"));
  // Alt+E and Alt+F are the menus'.
  const std::pair<QWidget*, QString> labels[] = {{firstSampleSize, tr("Sa&mple sizes from:")},
                                                 {lastSampleSize, tr("&to:")},
                                                 {firstTarget, tr("T&argets from:")},
                                                 {lastTarget, tr("t&o:")},
                                                 {targetStep, tr("in &steps of:")},
                                                 {gap, tr("&Gap below target:")},
                                                 {upperError, tr("Upper error &level:")},
                                                 {lowerError, tr("Lower e&rror level:")},
                                                 {population, tr("&Population size:")},
                                                 {convention, tr("&Choice of rule:")}};
  // The two sample-size fields get their simple wording here; with clusters, relabelSampleSizes
  // changes it again within recalculate.
  for (const auto& [field, label] : labels) SetRowLabel(form_, field, label);
  design_->retranslate();
  recalculate();
  // A refused field leaves the grid shown; its texts follow too.
  if (!problem().isEmpty() && !cells_.empty()) showGrid();
}

QStringList RulesPage::heading() const {
  return {tr("Sample sizes %1 to %2").arg(request_.FirstSampleSize).arg(request_.LastSampleSize),
          tr("Targets %1 to %2 in steps of %3, the lower standard %4 below")
              .arg(Percent(request_.FirstTarget), Percent(request_.LastTarget), Percent(request_.TargetStep),
                   Percent(request_.Gap)),
          ErrorLevelsHeading(request_.UpperErrorLevel, request_.LowerErrorLevel),
          PopulationHeading(request_.PopulationSize),
          RuleConventionHeading(request_.Convention),
          RuleReadingSentence(),
          cellLegend()};
}

QString RulesPage::cellLegend() const {
  return request_.Convention == TRuleConvention::Table
             ? tr("Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks a lower risk outside its "
                  "level, \"none\" a target no rule meets")
             : tr("Each cell: the rule r = d + 1, then d, as in 13 (d 12); * marks risks outside the error "
                  "levels");
}

const QAbstractItemModel& RulesPage::table() const { return *model_; }

std::string RulesPage::csv() const {
  // A set designRequest_ means the design's cells are the current ones; cells_ was emptied when
  // they were stored.
  if (designRequest_) return FormatDesignRuleCsv(*designRequest_, designCells_);
  return FormatRuleCsv(cells_);
}

// Cells lie row by row, all targets of one n before the next n: with 5 targets, row 2 and column 3
// are cell 2 * 5 + 3 = 13. Null for no index, and for a design grid, where targetCount_ is 0. The
// pointer holds only until cells_ is next replaced.
const TRuleCell* RulesPage::cellAt(const QModelIndex& index) const {
  if (!index.isValid() || targetCount_ == 0) return nullptr;
  const std::size_t at = static_cast<std::size_t>(index.row()) * targetCount_ + index.column();
  return at < cells_.size() ? &cells_[at] : nullptr;
}

TSavedInputs RulesPage::savedInputs() const {
  TSavedInputs inputs{{firstSampleSize, QStringLiteral("firstSampleSize")},
                      {lastSampleSize, QStringLiteral("lastSampleSize")},
                      {firstTarget, QStringLiteral("firstTarget")},
                      {lastTarget, QStringLiteral("lastTarget")},
                      {targetStep, QStringLiteral("targetStep")},
                      {gap, QStringLiteral("gap")},
                      {upperError, QStringLiteral("upperError")},
                      {lowerError, QStringLiteral("lowerError")},
                      {population, QStringLiteral("population")},
                      {convention, QStringLiteral("convention")}};
  const TSavedInputs design = design_->savedInputs();
  // The design's fields are appended, so that NameInputs in the constructor names them along with
  // the page's own.
  inputs.insert(inputs.end(), design.begin(), design.end());
  return inputs;
}

// Fills request from the fields and marks the ones at fault; the problem,
// empty when the request is sound.
QString RulesPage::readRequest(TRuleTableRequest& request) {
  // The population is left out here since it is typed as text and may not read; it is filled in
  // below from its own reading.
  request = {.FirstSampleSize = firstSampleSize->value(),
             .LastSampleSize = lastSampleSize->value(),
             .FirstTarget = Hundredths(firstTarget),
             .LastTarget = Hundredths(lastTarget),
             .TargetStep = Hundredths(targetStep),
             .Gap = Hundredths(gap),
             .UpperErrorLevel = upperError->value(),
             .LowerErrorLevel = lowerError->value(),
             .Convention = RuleConventionOf(convention)};
  const TPopulationReading reading = ReadPopulationField(population->text());
  request.PopulationSize = reading.Size;
  // The grid is checked only when the population reads. Otherwise the check would judge a size
  // nobody typed, and the population's own fault is reported instead.
  const std::optional<TFieldFault> fault =
      reading.Valid ? CheckRuleGridRequest(request) : UnreadPopulation(request.LastSampleSize);
  std::optional<TInputField> faulty;
  if (fault) faulty = fault->Field;
  QString problem = fault ? FaultText(*fault) : QString();
  const std::pair<QAbstractSpinBox*, TInputField> boxes[] = {
      {firstSampleSize, TInputField::FirstSampleSize}, {lastSampleSize, TInputField::LastSampleSize},
      {firstTarget, TInputField::FirstTarget},         {lastTarget, TInputField::LastTarget},
      {targetStep, TInputField::TargetStep},           {gap, TInputField::Gap},
      {upperError, TInputField::UpperErrorLevel},      {lowerError, TInputField::LowerErrorLevel}};
  // An emptied box still holds its last value, which the check would judge.
  for (const auto& [box, field] : boxes)
    if (const QString empty = EmptyBoxProblem(box); !empty.isEmpty()) {
      // Replaces whatever fault the check found, since that may rest on the value the empty box
      // still holds. The first empty box in the list wins.
      faulty = field;
      problem = empty;
      break;
    }
  const std::pair<QWidget*, TInputField> fields[] = {{firstSampleSize, TInputField::FirstSampleSize},
                                                     {lastSampleSize, TInputField::LastSampleSize},
                                                     {firstTarget, TInputField::FirstTarget},
                                                     {lastTarget, TInputField::LastTarget},
                                                     {targetStep, TInputField::TargetStep},
                                                     {gap, TInputField::Gap},
                                                     {upperError, TInputField::UpperErrorLevel},
                                                     {lowerError, TInputField::LowerErrorLevel},
                                                     {population, TInputField::Population}};
  // Every field is visited, not just the one at fault, so that marks from an earlier reading are
  // cleared. Without a fault, faulty equals no field and all get an empty text. A fault of a field
  // not listed marks nothing here, but its problem is still returned.
  for (const auto& [widget, field] : fields) MarkField(widget, faulty == field ? problem : QString());
  return problem;
}

// The single way from the inputs to a grid. The order matters: the fields are read and the problem
// set first, then a running job is dropped whether or not the new inputs are sound, so that no
// late result replaces what belongs to the present inputs.
void RulesPage::recalculate() {
  // First, because a change in the design may have switched clusters on or off, which changes what
  // these two boxes bound.
  relabelSampleSizes();
  TRuleTableRequest request;
  const QString problem = readRequest(request);
  setProblem(problem);
  // What the worker works out is of inputs since changed.
  job_->drop();
  // A refused input leaves the last grid and its cells in place, with the problem set above to say
  // that they are out of date.
  if (!problem.isEmpty()) return;
  if (design_->beyondSimpleRandom()) {
    // This path calculates before it returns, whatever the size of the grid; only simple random
    // grids go to the background job.
    recalculateDesign(request);
    return;
  }
  // The simple path never reads the design's fields, so a mark left there by the design path has
  // to be cleared here.
  design_->markFault(nullptr);
  designRequest_.reset();
  // The count is taken from the request, before any cell is worked out. Small grids are shown at
  // once, so typing is answered without the progress bar.
  if (RuleTableCellCount(request) < kBackgroundCells) {
    showCells(request, DecisionRuleTable(request));
    return;
  }
  // Shared by the two functions below: the first fills the vector, the second moves it into
  // showCells. Both hold their own copy of the pointer and of the request, because this call has
  // returned by the time they run.
  auto cells = std::make_shared<std::vector<TRuleCell>>();
  job_->start(
      [request, cells](const TJobControl& control) {
        *cells = DecisionRuleTable(request, control.Stop, control.Progress);
      },
      [this, request, cells] { showCells(request, std::move(*cells)); });
}

bool RulesPage::busy() const { return job_->running(); }

// request_ and cells_ change together, because showGrid counts the targets by comparing the cells
// with request_.FirstSampleSize. Cells of another request could match none of it, and the grid
// would come out empty.
void RulesPage::showCells(const TRuleTableRequest& request, std::vector<TRuleCell> cells) {
  designRequest_.reset();
  request_ = request;
  cells_ = std::move(cells);
  showGrid();
}

// The grid shown stays, out of date, until an input changes.
void RulesPage::cancel() {
  // With nothing running the grid shown is not waiting for another, and must not be called
  // cancelled.
  if (!job_->running()) return;
  job_->drop();
  setProblem(tr("Working out the grid was cancelled; change an input to work it out again."));
}

// Rebuilds the whole table from cells_ and request_, so it serves a new result and a new language
// alike. The chosen cell is kept by its position, the widths are touched only when the texts need
// it, and the curve is redrawn last.
void RulesPage::showGrid() {
  // Taken before setTable, whose reset makes the view forget its current cell.
  const QModelIndex current = view->currentIndex();
  std::vector<TTableRow> rows;
  QStringList headers, sampleSizes;
  targetCount_ = 0;
  for (const TRuleCell& cell : cells_) {
    // The targets are the run of cells at the head of the list that share the first n. For n from
    // 19 to 21 and 3 targets there are 9 cells; the first 3 have n = 19, so targetCount_ becomes
    // 3.
    if (cell.SampleSize != request_.FirstSampleSize) break;
    headers << Percent(cell.Target);
    ++targetCount_;
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const TRuleCell& cell = cells_[i];
    // Has to stand before the remainder below, which would divide by zero.
    if (targetCount_ == 0) break;
    // A new row starts at each multiple of the target count, at cells 0, 3 and 6 of the 9 above,
    // and its n becomes the row's label.
    if (i % targetCount_ == 0) {
      rows.emplace_back();
      sampleSizes << QString::number(cell.SampleSize);
    }
    // No rule meets this target, so there is no d to read. The key -1 lies below every real d,
    // which starts at 0, and being a number it keeps "none" aligned with the other cells.
    if (!cell.DecisionRule) {
      rows.back().push_back({.Text = tr("none"),
                             .SortKey = -1,
                             .ToolTip = tr("n = %1, target %2: no rule keeps the upper risk within its level")
                                            .arg(cell.SampleSize)
                                            .arg(Percent(cell.Target)),
                             .Flagged = true});
      continue;
    }
    const std::int32_t d = *cell.DecisionRule;
    QString text = RuleCellText(d);
    // The star says without colour what the flag says with it, and goes into copies of the table
    // too.
    if (!cell.Within) text += QStringLiteral(" *");
    // Each arg fills the lowest-numbered place left, so d goes to %4 and d + 1 to %5, although %5
    // is read first. Calls and numbers must stay in step; the words of a translation may stand in
    // any order.
    const QString tip =
        (cell.Within
             ? tr("n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 %")
             : tr("n = %1, target %2, lower standard %3: r = %5 (d = %4); upper risk %6 %, lower risk %7 % "
                  "(not both within the error levels)"))
            .arg(cell.SampleSize)
            .arg(Percent(cell.Target), Percent(cell.Lower))
            .arg(d)
            .arg(d + 1)
            .arg(cell.UpperRisk)
            .arg(cell.LowerRisk);
    rows.back().push_back({.Text = text, .SortKey = d, .ToolTip = tip, .Flagged = !cell.Within});
  }
  // Widths follow the texts: a range with "none" or "*" cells fits them.
  std::vector<qsizetype> widths(headers.size());
  // Measured in characters, the longest text of each column. A row never has more cells than there
  // are headers, so widths is not overrun.
  for (const TTableRow& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column)
      widths[column] = std::max(widths[column], row[column].Text.size());
  reading_->setText(RuleReadingSentence() + QLatin1Char('\n') + cellLegend());
  // Before setTable, as its reset is what makes the view read the row labels again.
  model_->setRowHeaders(tr("n"), sampleSizes);
  model_->setTable(headers, std::move(rows));
  // Compared with the widths last fitted, so that new figures of the same length leave the columns
  // where they are and only a longer or shorter text moves them.
  if (widths != textWidths_) {
    textWidths_ = std::move(widths);
    view->resizeColumnsToContents();
  }
  // Keeps the position, not the plan: after the first n goes from 19 to 20, the top row stays
  // chosen and now means 20. A position outside a smaller grid gives an invalid index, and
  // firstChoice decides.
  const QModelIndex keep = current.isValid() ? model_->index(current.row(), current.column()) : QModelIndex();
  if (keep.isValid()) {
    view->setCurrentIndex(keep);
  } else {
    // The grid opens at its first targets, whichever cell is chosen: a
    // view scrolled to the chosen one hides the lower ones.
    view->setAutoScroll(false);
    view->setCurrentIndex(firstChoice());
    view->setAutoScroll(true);
    view->horizontalScrollBar()->setValue(0);
  }
  // Called directly too, not left to currentChanged: in an empty grid no cell becomes current and
  // no signal comes, yet the old curve has to go.
  showSelectedCurve();
}

// The manuals' favourite, n = 19 at 80 %, when the grid has it; else its
// first cell.
QModelIndex RulesPage::firstChoice() const {
  // Row and column are sought separately. A grid with n = 19 but no 80 % opens at the first target
  // of that row, and one with 80 % but no 19 at the top of that column.
  int row = 0, column = 0;
  for (std::size_t i = 0; targetCount_ > 0 && i < cells_.size(); ++i) {
    // Position 7 in a grid of 3 targets is row 7 / 3 = 2 and column 7 % 3 = 1. The loop's
    // condition on targetCount_ keeps both divisions from zero.
    if (cells_[i].SampleSize == 19) row = static_cast<int>(i) / targetCount_;
    if (cells_[i].Target == 8000) column = static_cast<int>(i) % targetCount_;
  }
  return model_->index(row, column);
}

void RulesPage::showSelectedCurve() {
  // A design grid keeps its cells elsewhere, and cellAt would find none of them.
  if (designRequest_) {
    showSelectedDesignCurve();
    return;
  }
  const TRuleCell* cell = cellAt(view->currentIndex());
  // Without a chosen cell, or with one that has no rule, there is no plan to draw. The plot is
  // cleared so that the curve of another cell does not stay beside it.
  if (!cell || !cell->DecisionRule) {
    plot_->clear();
    return;
  }
  TPlotCurve curve = PlanCurve(cell->SampleSize, *cell->DecisionRule, request_.PopulationSize);
  // Standards go from hundredths to percent, 8000 to 80; the error levels are passed on as they
  // were read.
  const TOcPlotMarks marks{.LowerStandard = cell->Lower / 100.0,
                           .UpperStandard = cell->Target / 100.0,
                           .UpperErrorLevel = request_.UpperErrorLevel,
                           .LowerErrorLevel = request_.LowerErrorLevel};
  plot_->setCurves({std::move(curve)}, marks);
}

// With clusters the grid's rows are k = first … last clusters of the m
// typed, so the sample-size boxes bound k.
void RulesPage::relabelSampleSizes() {
  // Asked at each recalculation, so the wording follows the design as it changes. Only the first
  // label differs, as "to" fits both readings.
  const bool clustered = design_->clustered();
  SetRowLabel(form_, firstSampleSize, clustered ? tr("Clusters &k from:") : tr("Sa&mple sizes from:"));
  firstSampleSize->setAccessibleName(clustered ? tr("Fewest clusters") : tr("Smallest sample size"));
  lastSampleSize->setAccessibleName(clustered ? tr("Most clusters") : tr("Largest sample size"));
}

// The grid of the fields read, under the design; the cluster fields are
// read first, each refusal marked where it was typed.
void RulesPage::recalculateDesign(const TRuleTableRequest& grid) {
  // The grid's fields have already been read and found sound by recalculate; what is left is to
  // read the design's own and to check the two together.
  TDesignRuleTableRequest request{.Grid = grid, .Rule = design_->riskRule()};
  if (std::optional<TClusterFields> fields = design_->clusterFields()) {
    fields->Clusters = "1";  // each row sets its own k
    // Either a design or the fault of one field. On a fault the function ends before the grid is
    // tried, and the grid shown stays with its problem.
    auto read = ReadClusterDesign(*fields);
    if (const TFieldFault* fault = std::get_if<TFieldFault>(&read)) {
      setProblem(design_->markFault(fault));
      return;
    }
    request.Cluster = std::get<TClusterDesign>(read);
    // With clusters the two sample-size boxes hold numbers of clusters: 10 to 20 typed there gives
    // rows of k = 10 to 20, not n.
    request.FirstClusters = grid.FirstSampleSize;
    request.LastClusters = grid.LastSampleSize;
  }
  TRequestResult<std::vector<TDesignRuleCell>> result = CalculateDesignRuleGrid(request);
  const TFieldFault* fault = FieldFaultOf(result);
  // The rows' k are the sample-size boxes', not the design's own k.
  const bool rowsAtFault = fault && fault->Field == TInputField::Clusters;
  // A fault in the number of clusters is kept from the design's fields, because the page's own
  // boxes set that number. Passing null there also clears their earlier marks.
  QString problem = design_->markFault(rowsAtFault ? nullptr : fault);
  // An empty answer despite a fault means the design did not word it, so it is worded here and
  // marked on the page's field it concerns. A fault of some other field has only the page's
  // problem to show it.
  if (fault && problem.isEmpty()) {
    problem = FaultText(*fault);
    QWidget* field = rowsAtFault                               ? static_cast<QWidget*>(firstSampleSize)
                     : fault->Field == TInputField::Population ? static_cast<QWidget*>(population)
                                                               : nullptr;
    if (field) MarkField(field, problem);
  }
  setProblem(problem);
  // Nothing is stored before this point, so a refusal leaves the last grid with the request and
  // the cells it was made from.
  if (!problem.isEmpty()) return;
  designRequest_ = request;
  designCells_ = std::get<std::vector<TDesignRuleCell>>(std::move(result));
  // Emptied so that csv and retranslate do not take the cells of an earlier simple grid for the
  // current ones.
  cells_.clear();
  showDesignGrid();
}

void RulesPage::showDesignGrid() {
  TDesignRuleGridView grid = DesignRuleGridView(*designRequest_, designCells_);
  // Zero makes cellAt answer null for every index, since cells_ holds nothing for this grid.
  targetCount_ = 0;
  reading_->setText(RuleReadingSentence() + QLatin1Char('\n') + cellLegend());
  model_->setRowHeaders(grid.RowHeading, grid.RowHeaders);
  model_->setTable(grid.Targets, std::move(grid.Rows));
  view->resizeColumnsToContents();
  // Starts again at the first cell each time, where showGrid keeps the position chosen.
  view->setCurrentIndex(model_->index(0, 0));
  showSelectedDesignCurve();
}

void RulesPage::showSelectedDesignCurve() {
  const QModelIndex index = view->currentIndex();
  // Taken from the model, as targetCount_ is 0 for a design grid. The cells lie row by row here
  // too: with 4 targets, row 1 and column 2 are cell 1 * 4 + 2 = 6.
  const int targets = model_->columnCount();
  const std::size_t at =
      index.isValid() ? static_cast<std::size_t>(index.row()) * targets + index.column() : 0;
  // The index is tested again because an invalid one was given position 0 above, which would
  // otherwise draw the first cell's curve.
  if (!index.isValid() || at >= designCells_.size() || !designCells_[at].Choice.DecisionRule) {
    plot_->clear();
    return;
  }
  const TDesignRuleCell& cell = designCells_[at];
  const TOcPlotMarks marks{.LowerStandard = cell.Lower / 100.0,
                           .UpperStandard = cell.Target / 100.0,
                           .UpperErrorLevel = designRequest_->Grid.UpperErrorLevel,
                           .LowerErrorLevel = designRequest_->Grid.LowerErrorLevel};
  // Drawn from the cell's own lot, where showSelectedCurve uses one population for the whole grid.
  plot_->setCurves({DesignPlanCurve(cell.Lot, *cell.Choice.DecisionRule)}, marks);
}

}  // namespace lqas
