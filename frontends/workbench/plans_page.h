// SPDX-License-Identifier: MIT
#pragma once

// The plans for two standards and two error levels, in an infinite
// population or an area of known size, with the curve of the plan chosen.

#include <optional>

#include "plot/oc_plot_layout.h"
#include "requests/design_requests.h"
#include "requests/plan_calculation.h"
#include "workbench/workbench_page.h"

class QSplitter;
class QTableView;

namespace lqas {

class CriteriaFields;
class DesignFields;
class OcPlotWidget;
class ResultTableModel;

class PlansPage : public WorkbenchPage {
  Q_OBJECT

 public:
  explicit PlansPage(QWidget* parent = nullptr);

  QString id() const override { return QStringLiteral("plans"); }
  QString title() const override { return tr("Plans"); }
  QStringList heading() const override;
  const QAbstractItemModel& table() const override;
  std::string csv() const override;
  const OcPlotWidget* plot() const override { return plot_; }
  TSavedInputs savedInputs() const override;
  QString emptyReason() const override;

  // The last accepted calculation, whose plans the table shows.
  const std::optional<TPlanCalculation>& calculation() const { return calculation_; }
  // The last accepted search under a design beyond the simple random
  // sample; none while the page shows the simple random plans.
  const std::optional<TDesignPlanCalculation>& designCalculation() const { return designCalculation_; }

 private:
  void recalculate();
  void recalculateDesign();
  void showDesignPlans();
  void showSelectedDesignCurve();
  // Keeps the chosen plan chosen when it is still among the plans.
  void showPlans(const std::optional<TSamplingPlan>& chosen);
  std::optional<TSamplingPlan> selectedPlan() const;
  void selectPlan(std::int32_t n, std::int32_t d);
  void showSelectedCurve();

  void showEvent(QShowEvent* event) override;
  void retranslate() override;

  CriteriaFields* fields_;
  DesignFields* design_;
  QSplitter* splitter_;
  bool heightShared_ = false;
  QTableView* view_;  // named "plans"
  ResultTableModel* model_;
  OcPlotWidget* plot_;
  std::optional<TPlanCalculation> calculation_;
  std::optional<TDesignPlanCalculation> designCalculation_;
  TOcPlotMarks designMarks_;  // of designCalculation_'s standards, read while their texts were at hand
  QStringList heading_;       // the inputs of calculation_, as typed
  ResultNote* emptyNote_;     // named "empty"
};

}  // namespace lqas
