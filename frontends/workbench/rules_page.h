// SPDX-License-Identifier: MIT
#pragma once

// A decision-rule grid, rows sample sizes and columns coverage targets,
// each cell the rule d with its risks, and the curve of the cell chosen.
// A large grid is worked out in the background, with progress and a way
// to cancel; one of inputs since changed is dropped.

#include <cstdint>
#include <vector>

#include "calc/decision_rules.h"
#include "requests/design_rule_grid.h"
#include "workbench/workbench_page.h"

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace lqas {

class BackgroundJob;
class DesignFields;
class JobProgress;
class OcPlotWidget;
class ResultTableModel;

class RulesPage : public WorkbenchPage {
  Q_OBJECT

 public:
  explicit RulesPage(QWidget* parent = nullptr);

  QString id() const override { return QStringLiteral("rules"); }
  QString title() const override { return tr("Decision rules"); }
  QStringList heading() const override;
  const QAbstractItemModel& table() const override;
  std::string csv() const override;
  const OcPlotWidget* plot() const override { return plot_; }
  TSavedInputs savedInputs() const override;

  // The request and cells the grid shows, by n then target.
  const TRuleTableRequest& request() const { return request_; }
  const std::vector<TRuleCell>& cells() const { return cells_; }
  // The cell at a grid position; n is each row's header.
  const TRuleCell* cellAt(const QModelIndex& index) const;
  bool busy() const;
  // The grid under a design beyond the simple random sample; none while
  // the page shows today's grid.
  const std::optional<TDesignRuleTableRequest>& designRequest() const { return designRequest_; }
  const std::vector<TDesignRuleCell>& designCells() const { return designCells_; }

  // Grids of at least this many cells are worked out in the background:
  // the largest take a tenth of a second and more.
  static constexpr std::int64_t kBackgroundCells = 2000;

 private:
  // Named after their keys in savedInputs(); the grid is named "rules".
  QSpinBox* firstSampleSize;
  QSpinBox* lastSampleSize;
  QDoubleSpinBox* firstTarget;
  QDoubleSpinBox* lastTarget;
  QDoubleSpinBox* targetStep;
  QDoubleSpinBox* gap;
  QSpinBox* upperError;
  QSpinBox* lowerError;
  QLineEdit* population;
  QComboBox* convention;
  QTableView* view;
  QGroupBox* inputs_;
  QFormLayout* form_;
  QLabel* reading_;
  DesignFields* design_;

  void retranslate() override;
  void recalculate();
  QString readRequest(TRuleTableRequest& request);
  void showCells(const TRuleTableRequest& request, std::vector<TRuleCell> cells);
  void cancel();
  void showGrid();
  // What a cell holds and marks, for the grid's convention.
  QString cellLegend() const;
  QModelIndex firstChoice() const;
  void showSelectedCurve();
  void recalculateDesign(const TRuleTableRequest& grid);
  void showDesignGrid();
  void showSelectedDesignCurve();
  void relabelSampleSizes();

  ResultTableModel* model_;
  OcPlotWidget* plot_;
  BackgroundJob* job_;
  JobProgress* progress_;  // its bar named "progress", its button "cancel"
  TRuleTableRequest request_;
  std::vector<TRuleCell> cells_;
  int targetCount_ = 0;
  std::optional<TDesignRuleTableRequest> designRequest_;
  std::vector<TDesignRuleCell> designCells_;
  std::vector<qsizetype> textWidths_;  // the longest text of each column, in characters
};

}  // namespace lqas
