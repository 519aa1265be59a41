// SPDX-License-Identifier: MIT
#include "workbench/plan_curves.h"

#include "calc/operating_characteristic.h"
#include "workbench/locale_numbers.h"

namespace lqas {

QString PlanLabel(std::int32_t n, std::int32_t d, std::optional<std::int64_t> populationSize) {
  QString label = QObject::tr("n = %1, d = %2").arg(n).arg(d);
  if (populationSize) label += QObject::tr(", N = %1").arg(LocaleWholeNumber(*populationSize));
  return label;
}

TPlotCurve PlanCurve(std::int32_t n, std::int32_t d, std::optional<std::int64_t> populationSize) {
  return {PlanLabel(n, d, populationSize),
          OperatingCharacteristic(n, d, kCurveStepHundredths, populationSize)};
}

TOcPlotMarks MarksFor(const TPlanCriteria& criteria) {
  return {.LowerStandard = criteria.LowerStandard,
          .UpperStandard = criteria.UpperStandard,
          .UpperErrorLevel = criteria.UpperErrorLimit,
          .LowerErrorLevel = criteria.LowerErrorLimit};
}

}  // namespace lqas
