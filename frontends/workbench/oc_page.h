// SPDX-License-Identifier: MIT
#pragma once

// One to three plans' operating characteristics drawn together, with
// their risks at the two standards when those are given.

#include <array>
#include <optional>
#include <vector>

#include "requests/design_requests.h"
#include "requests/oc_calculation.h"
#include "workbench/workbench_page.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;

namespace lqas {

class ClassFields;
class CriteriaFields;
class DesignFields;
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
  // The first plan's curve under a design beyond the simple random
  // sample, or in three classes; none while the page draws today's curves.
  const std::optional<TDesignCurveCalculation>& designCurve() const { return designCurve_; }
  const OcPlotWidget* expectedPlot() const { return expectedPlot_; }

 private:
  CriteriaFields* standards;
  DesignFields* design_;
  ClassFields* classes_;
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
  bool beyondTodaysCurves() const;
  void enableFieldsInUse();
  TDesignCurveRequest designRequest() const;
  QString markDesignFault(const TFieldFault* fault);
  void recalculateDesign();
  void showDesignCurve();

  ResultTableModel* model_;
  OcPlotWidget* plot_;
  std::vector<TOcCalculation> calculations_;
  TDrawnStandards drawn_;       // of calculations_, kept while a field is refused
  OcPlotWidget* expectedPlot_;  // E[N] of a curtailed plan
  QLabel* summary_;             // named "summary"
  std::optional<TDesignCurveCalculation> designCurve_;
};

}  // namespace lqas
