// SPDX-License-Identifier: MIT
#include "workbench/plans_page.h"

#include <QHBoxLayout>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <algorithm>

#include "report/plan_csv.h"
#include "workbench/criteria_fields.h"
#include "workbench/oc_plot_widget.h"
#include "workbench/page_heading.h"
#include "workbench/plan_curves.h"
#include "workbench/result_table_model.h"
#include "workbench/result_view.h"

namespace lqas {

namespace {

// These values index the cells of a row, so their order must match the header and cell lists built
// in showPlans; n and d are read back through kN and kD.
enum TPlanColumn { kN, kD, kR, kUpperRisk, kLowerRisk };

// The text follows the locale while the key stays numeric, so 1000 sorts after 200 and the number
// can be recovered without parsing the text.
TTableCell Number(std::int64_t value, bool emphasised = false, const QString& toolTip = {}) {
  return {.Text = LocaleWholeNumber(value),
          .SortKey = static_cast<qlonglong>(value),
          .ToolTip = toolTip,
          .Emphasised = emphasised};
}

}  // namespace

// sorted_ is built on model_, so model_ must be initialised first; that order comes from the
// member declarations in the class, not from this list.
PlansPage::PlansPage(QWidget* parent)
    : WorkbenchPage(parent),
      fields(new CriteriaFields(tr("Population size"))),
      model_(new ResultTableModel(this)),
      sorted_(new ResultSortModel(model_, this)),
      plot_(new OcPlotWidget) {
  view = MakeResultView(sorted_, tr("Plans"), true);
  auto* results = new QSplitter(Qt::Vertical);
  results->addWidget(view);
  results->addWidget(plot_);
  results->setStretchFactor(1, 1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(fields, 0, Qt::AlignTop);
  layout->addWidget(results, 1);
  connect(fields, &CriteriaFields::changed, this, &PlansPage::recalculate);
  // The view has a selection model only because MakeResultView has already set its model. Giving
  // the view another model later would leave this connection on the old selection model.
  connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &PlansPage::showSelectedCurve);
  // The connections above react only to later changes, so the first result is calculated here.
  recalculate();
}

QStringList PlansPage::heading() const {
  return {StandardsHeading(fields->lowerText(), fields->upperText()),
          ErrorLevelsHeading(fields->upperError->value(), fields->lowerError->value()),
          PopulationHeading(calculation_ ? calculation_->PopulationSize : std::nullopt)};
}

const QAbstractItemModel& PlansPage::table() const { return *sorted_; }

std::string PlansPage::csv() const {
  // Until a calculation has succeeded there are no plans, and the formatter gets an empty list.
  return calculation_ ? FormatPlanCsv(calculation_->Plans) : FormatPlanCsv({});
}

void PlansPage::save(QSettings& settings) const { fields->save(settings); }

void PlansPage::restore(const QSettings& settings) { fields->restore(settings); }

// A problem returns before calculation_ is replaced, so the table, the curve and the CSV keep the
// last successful result while the message is shown.
void PlansPage::recalculate() {
  const TCriteriaInput input = fields->input();
  if (!input.Population.Valid) {
    const QString problem = PopulationProblem(1);
    fields->markPopulation(problem);
    setProblem(problem);
    return;
  }
  fields->markPopulation({});
  TPlanCalculationResult result = CalculatePlans(input.Fields(), input.Population.Size);
  const QString problem = fields->markOutcome(result);
  setProblem(problem);
  if (!problem.isEmpty()) return;
  // std::get throws if the variant holds anything else, so markOutcome must return a non-empty
  // problem for every outcome that is not a calculation.
  calculation_ = std::get<TPlanCalculation>(std::move(result));
  showPlans();
}

// Rebuilds the table from calculation_, which must be set. The current plan is remembered by its n
// and d before setTable, because the model reset drops the current index and row numbers may mean
// other plans afterwards.
void PlansPage::showPlans() {
  std::optional<std::pair<std::int32_t, std::int32_t>> chosen;
  if (const QModelIndex current = view->currentIndex(); current.isValid()) {
    const QModelIndex row = sorted_->mapToSource(current);
    chosen = {model_->cell(row.row(), kN).SortKey.toInt(), model_->cell(row.row(), kD).SortKey.toInt()};
  }
  const TSamplingPlans& plans = calculation_->Plans;
  std::int32_t smallest = kMaxSampleSize + 1;
  for (const TSamplingPlan& plan : plans) smallest = std::min(smallest, plan.SampleSize);
  const QString smallestTip = tr("The smallest sample size whose risks are within both error levels");
  std::vector<TTableRow> rows;
  rows.reserve(plans.size());
  for (const TSamplingPlan& plan : plans) {
    // Several plans can share the smallest size: with sizes 50, 42 and 42, both rows of 42 are
    // emphasised.
    const bool isSmallest = plan.SampleSize == smallest;
    const QString tip = isSmallest ? smallestTip : QString();
    rows.push_back({Number(plan.SampleSize, isSmallest, tip), Number(plan.DecisionRule, isSmallest, tip),
                    Number(plan.DecisionRule + 1, isSmallest, tip), Number(plan.UpperRisk, isSmallest, tip),
                    Number(plan.LowerRisk, isSmallest, tip)});
  }
  model_->setTable({tr("n"), tr("d"), tr("r = d + 1"), tr("Upper risk (%)"), tr("Lower risk (%)")},
                   std::move(rows));
  // If the remembered plan is no longer listed, nothing is selected here and the next line falls
  // back to the first row in sorted order.
  if (chosen) selectPlan(chosen->first, chosen->second);
  if (!view->currentIndex().isValid() && sorted_->rowCount() > 0) view->selectRow(0);
  // Resetting the selection emits no currentRowChanged, so without this call an empty table would
  // leave the old curve on the plot.
  showSelectedCurve();
}

void PlansPage::selectPlan(std::int32_t n, std::int32_t d) {
  // The view selects by sorted row number while the cells are stored in source order, so each row
  // is mapped back before n and d are compared.
  for (int row = 0; row < sorted_->rowCount(); ++row) {
    const QModelIndex source = sorted_->mapToSource(sorted_->index(row, 0));
    if (model_->cell(source.row(), kN).SortKey.toInt() == n &&
        model_->cell(source.row(), kD).SortKey.toInt() == d) {
      view->selectRow(row);
      return;
    }
  }
}

// Serves both the selection signal and showPlans. Population and criteria come from the stored
// calculation, not the fields, so the curve stays consistent with the listed plans even while the
// input is invalid.
void PlansPage::showSelectedCurve() {
  const QModelIndex current = view->currentIndex();
  if (!calculation_ || !current.isValid()) {
    plot_->clear();
    return;
  }
  const QModelIndex row = sorted_->mapToSource(current);
  const std::int32_t n = model_->cell(row.row(), kN).SortKey.toInt();
  const std::int32_t d = model_->cell(row.row(), kD).SortKey.toInt();
  plot_->setCurves({PlanCurve(n, d, calculation_->PopulationSize)}, MarksFor(calculation_->Criteria));
}

}  // namespace lqas
