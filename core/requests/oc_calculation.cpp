// SPDX-License-Identifier: MIT
#include "requests/oc_calculation.h"

#include "arithmetic/standard_positives.h"
#include "calc/binomial_risks.h"
#include "calc/hypergeometric_risks.h"
#include "requests/request_checks.h"

namespace lqas {

namespace {

// Turns one plan's inputs into the points of its curve and, when both standards are given, its two
// risks. The sizes are checked before the standards are read, so the arithmetic starts from values
// already in range. With a population the risks come from hypergeometric tails through
// FinitePercent; without one they are binomial.
std::int64_t FinitePercent(std::int64_t population, std::string_view standard, std::int32_t n, std::int32_t d,
                           bool above) {
  const THypergeometric h{population, PositivesAtStandard(standard, population), n};
  const TApproximateTails tails = ApproximateHypergeometricTails(h);
  return above ? AbovePercent(h, tails, d) : AtMostPercent(h, tails, d);
}

}  // namespace

TOcCalculationResult CalculateOperatingCharacteristic(const TOcRequest& request) {
  TOcRequest plan = request;
  // With both standards cleared, CheckOcRequest passes over them; ReadPlanCriteria below reads
  // them once and yields either their fault or their values.
  plan.LowerStandard.reset();
  plan.UpperStandard.reset();
  if (auto fault = CheckOcRequest(plan)) return TRequestFault{std::move(*fault)};
  TOcCalculation calculation{.Request = request};
  // One standard without the other is ignored: no risks and no fault.
  if (request.LowerStandard && request.UpperStandard) {
    TCriteriaReading reading =
        ReadPlanCriteria({.LowerStandard = *request.LowerStandard, .UpperStandard = *request.UpperStandard},
                         StandardOrderFor(request.PopulationSize.has_value()));
    if (auto* fault = std::get_if<TFieldFault>(&reading)) return TRequestFault{std::move(*fault)};
    const auto& criteria = std::get<TPlanCriteria>(reading);
    TOcPlanRisks risks{.LowerText = criteria.LowerText, .UpperText = criteria.UpperText};
    const std::int32_t n = request.SampleSize, d = request.DecisionRule;
    if (request.PopulationSize) {
      // The counts of positives come from the standards' texts, not from the parsed criteria. The
      // lower standard is weighed by counts above d, the upper by counts of at most d: with d =
      // 12, 13 or more against 12 or fewer.
      risks.LowerRisk = FinitePercent(*request.PopulationSize, *request.LowerStandard, n, d, true);
      risks.UpperRisk = FinitePercent(*request.PopulationSize, *request.UpperStandard, n, d, false);
    } else {
      const TPlanRisks plan =
          PlanRisks(n, d, QFromStandard(criteria.LowerStandard), QFromStandard(criteria.UpperStandard));
      risks.LowerRisk = RiskPercent(plan.LowerRisk);
      risks.UpperRisk = RiskPercent(plan.UpperRisk);
    }
    calculation.Risks = std::move(risks);
  }
  calculation.Points = OperatingCharacteristic(request.SampleSize, request.DecisionRule,
                                               request.StepHundredths, request.PopulationSize);
  return calculation;
}

}  // namespace lqas
