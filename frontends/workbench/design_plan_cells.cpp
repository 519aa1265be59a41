// SPDX-License-Identifier: MIT
#include "workbench/design_plan_cells.h"

#include <QCoreApplication>
#include <string>

#include "workbench/locale_numbers.h"

namespace lqas {

namespace {

// Builds the headers and cells of a plan table whose columns depend on the request. The request is
// first reduced to three flags, and headers and cells are both worked out from them, so one table
// must use the same flags for both. Values with decimals stay scaled whole numbers: they are
// written with a "." first, then turned into the locale's form for display, while the whole number
// serves as the sort key.
QString Translated(const char* text) { return QCoreApplication::translate("lqas::DesignPlanCells", text); }

// "12.5" from 125 and one place, as the core writes it.
std::string CoreFixedPoint(std::int64_t value, int places) {
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // The remainder loses its leading zeros, so they are put back: 1205 with two places gives 12 and
  // "5", padded to "12.05". This needs a value not below 0 and at least one place.
  const std::string fraction = std::to_string(value % scale);
  return std::to_string(value / scale) + "." + std::string(places - fraction.size(), '0') + fraction;
}

TTableCell RiskCell(const TDesignRisk& risk, TRiskRule rule) {
  if (rule == TRiskRule::WholePercent) return NumberCell(risk.WholePercent, QLocale());
  return FixedPointCell(risk.TenthsUp, 1);
}

TTableCell ExpectedCell(const std::optional<TExpectedSampleSize>& expected) {
  // Without an expected size the cell is left blank rather than showing 0.
  return expected ? FixedPointCell(expected->Hundredths, 2) : TTableCell{};
}

}  // namespace

QString LocaleFixedPoint(std::int64_t value, int places) {
  return LocaleNumberText(CoreFixedPoint(value, places));
}

TTableCell FixedPointCell(std::int64_t value, int places) {
  return {.Text = LocaleFixedPoint(value, places),
          .SortKey = static_cast<qlonglong>(value),
          .Plain = QString::fromStdString(CoreFixedPoint(value, places))};
}

TDesignPlanColumns DesignPlanColumnsOf(const TDesignPlanCalculation& calculation) {
  return {.Clustered = calculation.Request.Cluster.has_value(),
          .Rule = calculation.Request.Rule,
          .Curtailed = calculation.Request.Curtail.has_value()};
}

QStringList DesignPlanHeaders(const TDesignPlanColumns& columns) {
  QStringList headers;
  if (columns.Clustered)
    headers << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "k"))
            << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "m"));
  headers << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "n"))
          << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "d"))
          << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "Upper risk (%)"))
          << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "Lower risk (%)"));
  if (columns.Curtailed)
    headers << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "E[N] at the lower standard"))
            << Translated(QT_TRANSLATE_NOOP("lqas::DesignPlanCells", "E[N] at the upper standard"));
  return headers;
}

TTableCell DesignPlanCell(const TDesignPlanRow& row, const TDesignPlanColumns& columns, int column) {
  const TDesignPlan& plan = row.Plan;
  // The cases count k and m as columns 0 and 1. Without clusters the table starts at n, so column
  // 0 becomes case 2 and column 3, the lower risk, becomes case 5.
  if (!columns.Clustered) column += 2;
  const QLocale locale;
  switch (column) {
    case 0:
      // This case and the next are reached only with Clustered set, and then the plan's lot must
      // hold its Cluster.
      return NumberCell(plan.Lot.Cluster->Clusters, locale);
    case 1:
      return NumberCell(plan.Lot.Cluster->PerCluster, locale);
    case 2:
      return NumberCell(plan.Lot.SampleSize, locale);
    case 3:
      return NumberCell(plan.DecisionRule, locale);
    case 4:
      return RiskCell(plan.UpperRisk, columns.Rule);
    case 5:
      return RiskCell(plan.LowerRisk, columns.Rule);
    case 6:
      return ExpectedCell(row.ExpectedAtLower);
    default:
      return ExpectedCell(row.ExpectedAtUpper);
  }
}

}  // namespace lqas
