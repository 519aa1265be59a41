// SPDX-License-Identifier: MIT
#pragma once

// One to three plans' operating characteristics drawn together, with
// their risks at the two standards when those are given.

#include <array>
#include <optional>
#include <vector>

#include "requests/oc_calculation.h"
#include "workbench/workbench_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace lqas {

class CriteriaFields;
class OcPlotWidget;
class ResultTableModel;

struct TOcPlanFields {
  QCheckBox* shown;
  QSpinBox* sampleSize;
  QSpinBox* decisionRule;
  QLineEdit* population;
};

class OcPage : public WorkbenchPage {
  Q_OBJECT

 public:
  static constexpr int kPlans = 3;

  explicit OcPage(QWidget* parent = nullptr);

  QString id() const override { return QStringLiteral("curves"); }
  QString title() const override { return tr("Operating characteristic"); }
  QStringList heading() const override;
  const QAbstractItemModel& table() const override;
  std::string csv() const override;
  std::string curveCsv() const override;
  const OcPlotWidget* plot() const override { return plot_; }
  // The standards' keys, then "plan1/shown", "plan1/n", "plan1/d" and
  // "plan1/population" for each plan; the object names are the same.
  TSavedInputs savedInputs() const override;

  // The plans drawn, in the order of their rows.
  const std::vector<TOcCalculation>& calculations() const { return calculations_; }

 private:
  CriteriaFields* standards;
  std::array<TOcPlanFields, kPlans> plans;
  QGroupBox* planBox_;
  std::array<QLabel*, 3> columnHeadings_;  // n, d, population
  QTableView* view_;

  // The standards and error levels a set of curves was drawn against.
  struct TDrawnStandards {
    std::optional<std::pair<float, float>> Values{};  // none: no standards given
    QString LowerText{}, UpperText{};
    int UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  };

  void retranslate() override;
  void recalculate();
  QString readRequests(std::vector<TOcRequest>& requests, TDrawnStandards& drawn);
  void showCurves();

  ResultTableModel* model_;
  OcPlotWidget* plot_;
  std::vector<TOcCalculation> calculations_;
  TDrawnStandards drawn_;  // of calculations_, kept while a field is refused
};

}  // namespace lqas
