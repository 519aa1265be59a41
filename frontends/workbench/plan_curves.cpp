// SPDX-License-Identifier: MIT
#include "workbench/plan_curves.h"

#include <QCoreApplication>

#include "calc/operating_characteristic.h"
#include "workbench/locale_numbers.h"

namespace lqas {

// Turns a plan and its criteria into what the curve widget draws: a labelled curve and its marks.
// The population size picks the legend's wording and goes into the curve itself, so the two agree;
// without one the label leaves N out.
QString PlanLabel(std::int32_t n, std::int32_t d, std::optional<std::int64_t> populationSize) {
  if (populationSize)
    return QCoreApplication::translate("lqas::PlanCurves", "n = %1, d = %2, N = %3")
        .arg(n)
        .arg(d)
        .arg(LocaleWholeNumber(*populationSize));
  return QCoreApplication::translate("lqas::PlanCurves", "n = %1, d = %2").arg(n).arg(d);
}

TPlotCurve PlanCurve(std::int32_t n, std::int32_t d, std::optional<std::int64_t> populationSize) {
  return {PlanLabel(n, d, populationSize),
          OperatingCharacteristic(n, d, kCurveStepHundredths, populationSize)};
}

TOcPlotMarks MarksFor(const TPlanCriteria& criteria) {
  // The marks' error levels are the criteria's error limits, passed on unchanged.
  return {.LowerStandard = criteria.LowerStandard,
          .UpperStandard = criteria.UpperStandard,
          .UpperErrorLevel = criteria.UpperErrorLimit,
          .LowerErrorLevel = criteria.LowerErrorLimit};
}

}  // namespace lqas
