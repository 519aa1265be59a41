// SPDX-License-Identifier: MIT
#include "workbench/plans_page.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "report/plan_csv.h"
#include "workbench/criteria_fields.h"
#include "workbench/design_curves.h"
#include "workbench/design_fields.h"
#include "workbench/design_plan_cells.h"
#include "workbench/input_column.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/page_heading.h"
#include "workbench/plan_curves.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"

namespace lqas {

namespace {

// The table's columns: n, d, r, upper risk, lower risk.
std::int64_t PlanColumn(const TSamplingPlan& plan, int column) {
  switch (column) {
    case 0:
      return plan.SampleSize;
    case 1:
      return plan.DecisionRule;
    case 2:
      // Derived here rather than stored in the plan: d = 12 shows as r = 13.
      return plan.DecisionRule + 1;
    case 3:
      return plan.UpperRisk;
    default:
      return plan.LowerRisk;
  }
}

}  // namespace

// Puts the inputs on the left and the table over the curve on the right. A change in either group
// of fields leads to recalculate(), which picks the kind of search; a change of row redraws the
// curve alone.
PlansPage::PlansPage(QWidget* parent)
    : WorkbenchPage(parent),
      fields_(new CriteriaFields(tr("Population size"))),
      design_(new DesignFields({.Search = true})),
      model_(new ResultTableModel(this)),
      plot_(new OcPlotWidget),
      emptyNote_(new ResultNote(ResultNote::TKind::Empty)) {
  view_ = MakeResultView(model_, {}, true);
  view_->setObjectName(QStringLiteral("plans"));
  auto* results = splitter_ = new QSplitter(Qt::Vertical);
  results->addWidget(view_);
  results->addWidget(plot_);
  // The table grows with a tall window as much as the curve does.
  results->setStretchFactor(0, 1);
  results->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  auto* inputs = new QVBoxLayout;
  inputs->addWidget(fields_);
  inputs->addWidget(design_);
  inputs->addStretch();
  layout->addWidget(new InputColumn(inputs));
  auto* column = new QVBoxLayout;
  column->addWidget(staleBar());
  column->addWidget(emptyNote_);
  column->addWidget(results, 1);
  layout->addLayout(column, 1);
  connect(fields_, &CriteriaFields::changed, this, &PlansPage::recalculate);
  connect(design_, &DesignFields::changed, this, &PlansPage::recalculate);
  // Tied to the selection model the view has now. Giving the view another model would make a new
  // one and lose this connection, so the page refills model_ instead of replacing it.
  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (designCalculation_)
      showSelectedDesignCurve();
    else
      showSelectedCurve();
  });
  view_->setAccessibleName(tr("Plans"));
  // Comes last because it writes to the table, the note and the plot made above.
  recalculate();
}

void PlansPage::retranslate() {
  fields_->setPopulationLabel(tr("Population size"));
  fields_->retranslate();
  design_->retranslate();
  view_->setAccessibleName(tr("Plans"));
  // Renews headers, tooltips and notes when the fields are accepted. With a refused field it
  // returns before showing anything, so the branches below redraw the plans still held.
  recalculate();
  if (designCalculation_ && !problem().isEmpty()) {
    showDesignPlans();
    return;
  }
  // A refused field leaves the plans shown; their texts follow too.
  if (!calculation_ || problem().isEmpty()) return;
  emptyNote_->say(emptyReason());
  showPlans(selectedPlan());
}

QStringList PlansPage::heading() const { return heading_; }

// Half the height each from the start, which the sizes the two ask for
// would not give: the curve asks for more than the table.
void PlansPage::showEvent(QShowEvent* event) {
  WorkbenchPage::showEvent(event);
  // Later showings keep the sizes the splitter has by then, such as those the user dragged it to.
  if (heightShared_) return;
  heightShared_ = true;
  const int half = splitter_->height() / 2;
  // The second part takes the remainder, so an odd height of 601 splits into 300 and 301.
  splitter_->setSizes({half, splitter_->height() - half});
}

const QAbstractItemModel& PlansPage::table() const { return *model_; }

// In the order shown, as a copy is.
std::string PlansPage::csv() const {
  if (designCalculation_) return designCalculation_->Csv;
  TSamplingPlans shown;
  // Without a calculation the loop does not run and an empty list is formatted. dataRow() turns a
  // shown row into the plan's index, which differs once the table is sorted.
  for (int row = 0; calculation_ && row < model_->rowCount(); ++row)
    shown.push_back(calculation_->Plans[model_->dataRow(row)]);
  return FormatPlanCsv(shown);
}

QString PlansPage::emptyReason() const {
  if (designCalculation_) return designCalculation_->Rows.empty() ? tr("No plans found!") : QString();
  // An empty string means there is nothing to explain: no calculation yet, or one that has plans.
  if (!calculation_ || !calculation_->Plans.empty()) return {};
  // A known population below the smallest sample size rules out every plan by itself, so the text
  // names both numbers.
  if (calculation_->PopulationSize && *calculation_->PopulationSize < kMinSampleSize)
    return tr("No plans found! No sample size from %1 fits in a population of %2.")
        .arg(kMinSampleSize)
        .arg(LocaleWholeNumber(*calculation_->PopulationSize));
  return tr("No plans found!");
}

TSavedInputs PlansPage::savedInputs() const {
  TSavedInputs inputs = fields_->savedInputs();
  const TSavedInputs design = design_->savedInputs();
  inputs.insert(inputs.end(), design.begin(), design.end());
  return inputs;
}

// Runs on each change of a field. A refused input sets the problem and returns before the held
// calculation, heading or table is touched, so the page goes on showing the last accepted plans.
void PlansPage::recalculate() {
  if (design_->beyondSimpleRandom()) {
    recalculateDesign();
    return;
  }
  // The design's fields take no part in this search, so a mark left from an earlier design search
  // is cleared.
  design_->markFault(nullptr);
  const TCriteriaInput input = fields_->input();
  // Checked before calculating, because the calculation is handed the population's Size and not
  // the reading that tells whether the text was refused.
  if (const QString problem = fields_->markPopulationReading(input.Population); !problem.isEmpty()) {
    setProblem(problem);
    return;
  }
  TPlanCalculationResult result = CalculatePlansWithoutReport(input.Fields(), input.Population.Size);
  const QString problem = fields_->markOutcome(result);
  // Set even when empty, so that an accepted run takes back the problem of the one before.
  setProblem(problem);
  if (!problem.isEmpty()) return;
  // Read before the plans it indexes are replaced.
  const std::optional<TSamplingPlan> chosen = designCalculation_ ? std::nullopt : selectedPlan();
  // One kind of calculation is held at a time. Which one it is tells csv(), emptyReason() and the
  // row handler what the table is showing.
  designCalculation_.reset();
  calculation_ = std::get<TPlanCalculation>(std::move(result));
  // Kept with the plans, so that a page printed while a field is refused
  // names the inputs its plans came from.
  heading_ = {StandardsHeading(fields_->lowerText(), fields_->upperText()),
              ErrorLevelsHeading(input.UpperErrorLevel, input.LowerErrorLevel),
              PopulationHeading(calculation_->PopulationSize)};
  // Asked after the new plans are stored, since emptyReason() reads them and not the result.
  const QString empty = emptyReason();
  emptyNote_->say(empty);
  if (!empty.isEmpty()) heading_ << empty;
  showPlans(chosen);
}

void PlansPage::showPlans(const std::optional<TSamplingPlan>& chosen) {
  const TSamplingPlans& plans = calculation_->Plans;
  // Starts above the largest sample size, so the first plan within the limit replaces it.
  std::int32_t smallest = kMaxSampleSize + 1;
  for (const TSamplingPlan& plan : plans) smallest = std::min(smallest, plan.SampleSize);
  // Made as rows are shown: thousands of plans cost only the visible ones.
  const auto cell = [this, smallest, locale = QLocale()](int row, int column) {
    // Reads calculation_ at the time of the call and holds no copy. Whoever replaces or resets it
    // must set a new table before the view asks for cells again.
    const TSamplingPlan& plan = calculation_->Plans[row];
    const std::int64_t value = PlanColumn(plan, column);
    // Ties count: among n = 19, 19 and 22, both rows of 19 are emphasised.
    const bool isSmallest = plan.SampleSize == smallest;
    TTableCell number = NumberCell(value, locale);
    if (isSmallest) {
      number.ToolTip = tr("The smallest sample size whose risks are within both error levels");
      number.Emphasised = true;
    }
    return number;
  };
  // The bare number for comparing rows; as text, 100 would come before 19.
  const auto key = [this](int row, int column) {
    return QVariant(static_cast<qlonglong>(PlanColumn(calculation_->Plans[row], column)));
  };
  model_->setTable({tr("n"), tr("d"), tr("r = d + 1"), tr("Upper risk (%)"), tr("Lower risk (%)")},
                   static_cast<int>(plans.size()), cell, key);
  // Looked up by n and d, because a row index from the old list means nothing in the new one.
  if (chosen) selectPlan(chosen->SampleSize, chosen->DecisionRule);
  // When the chosen plan is gone, the first row stands in, so there is a curve whenever there are
  // plans.
  if (!view_->currentIndex().isValid() && model_->rowCount() > 0) view_->selectRow(0);
  // Called directly because the selection signal cannot be relied on when the table ends up
  // without rows; the old curve is then cleared here.
  showSelectedCurve();
}

std::optional<TSamplingPlan> PlansPage::selectedPlan() const {
  const QModelIndex current = view_->currentIndex();
  // A row of the design table must not be used as an index into the simple random plans, so a held
  // design search gives no plan.
  if (!calculation_ || designCalculation_ || !current.isValid()) return std::nullopt;
  const int row = model_->dataRow(current.row());
  if (row < 0 || row >= static_cast<int>(calculation_->Plans.size())) return std::nullopt;
  return calculation_->Plans[row];
}

// Without a match the selection is left as it is, and showPlans() falls back to the first row.
// Needs calculation_ to be held.
void PlansPage::selectPlan(std::int32_t n, std::int32_t d) {
  const TSamplingPlans& plans = calculation_->Plans;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (plans[i].SampleSize == n && plans[i].DecisionRule == d) {
      view_->selectRow(model_->shownRow(static_cast<int>(i)));
      return;
    }
  }
}

void PlansPage::showSelectedCurve() {
  const std::optional<TSamplingPlan> plan = selectedPlan();
  if (!plan) {
    plot_->clear();
    return;
  }
  // Population and criteria come from the held calculation and not from the fields, which may have
  // been refused since.
  plot_->setCurves({PlanCurve(plan->SampleSize, plan->DecisionRule, calculation_->PopulationSize)},
                   MarksFor(calculation_->Criteria));
}

// The counterpart of recalculate() for designs beyond the simple random sample, under the same
// rule: nothing held changes until the whole request is accepted.
void PlansPage::recalculateDesign() {
  const TCriteriaInput input = fields_->input();
  const bool clustered = design_->clustered();
  // A clustered search is sent no population, so whatever that field holds cannot stop it; its
  // mark is cleared below.
  if (const QString problem = clustered ? QString() : fields_->markPopulationReading(input.Population);
      !problem.isEmpty()) {
    setProblem(problem);
    return;
  }
  if (clustered) fields_->markPopulation({});
  const TDesignPlanRequest request{.Standards = input.Fields(),
                                   .Cluster = design_->clusterFields(),
                                   .Population = clustered ? std::nullopt : input.Population.Size,
                                   .Rule = design_->riskRule(),
                                   .FirstOnly = design_->firstOnly(),
                                   .Curtail = design_->curtailFields()};
  TRequestResult<TDesignPlanCalculation> result = CalculateDesignPlans(request);
  const TFieldFault* fault = FieldFaultOf(result);
  // A fault belongs either to the design's fields or to the criteria's. The owner is marked and
  // the other group cleared, so no mark from an earlier run stays behind.
  const bool designsField = fault && DesignFields::ownsField(fault->Field);
  QString problem = design_->markFault(designsField ? fault : nullptr);
  if (designsField)
    fields_->markStandards(std::nullopt, {});
  else
    problem = fields_->markOutcome(result);
  setProblem(problem);
  if (!problem.isEmpty()) return;
  calculation_.reset();
  designCalculation_ = std::get<TDesignPlanCalculation>(std::move(result));
  // Reads the same texts the search was given, so the marks on the plot match its plans.
  const TCriteriaReading criteria = ReadPlanCriteria(request.Standards);
  const auto* read = std::get_if<TPlanCriteria>(&criteria);
  designMarks_ = read ? MarksFor(*read) : TOcPlotMarks{};
  heading_ = {StandardsHeading(fields_->lowerText(), fields_->upperText()),
              ErrorLevelsHeading(input.UpperErrorLevel, input.LowerErrorLevel)};
  if (!clustered) heading_ << PopulationHeading(request.Population);
  const QString empty = emptyReason();
  emptyNote_->say(empty);
  if (!empty.isEmpty()) heading_ << empty;
  showDesignPlans();
}

void PlansPage::showDesignPlans() {
  const TDesignPlanColumns columns = DesignPlanColumnsOf(*designCalculation_);
  const auto cell = [this, columns](int row, int column) {
    return DesignPlanCell(designCalculation_->Rows[row], columns, column);
  };
  model_->setTable(DesignPlanHeaders(columns), static_cast<int>(designCalculation_->Rows.size()), cell);
  // Starts again at the first row; an earlier choice is not looked for, unlike in showPlans().
  if (model_->rowCount() > 0) view_->selectRow(0);
  showSelectedDesignCurve();
}

void PlansPage::showSelectedDesignCurve() {
  const QModelIndex current = view_->currentIndex();
  // No current row becomes -1, which the range check below turns into a cleared plot. Needs
  // designCalculation_ to be held, as both callers ensure.
  const int row = current.isValid() ? model_->dataRow(current.row()) : -1;
  if (row < 0 || row >= static_cast<int>(designCalculation_->Rows.size())) {
    plot_->clear();
    return;
  }
  const TDesignPlan& plan = designCalculation_->Rows[row].Plan;
  plot_->setCurves({DesignPlanCurve(plan.Lot, plan.DecisionRule)}, designMarks_);
}

}  // namespace lqas
