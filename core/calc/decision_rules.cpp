// SPDX-License-Identifier: MIT
#include "calc/decision_rules.h"

#include <algorithm>
#include <array>

#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"
#include "calc/hypergeometric_risks.h"
#include "calc/operating_characteristic.h"
#include "calc/standard_complement.h"

namespace lqas {

namespace {

// One candidate rule: whole-percent risks, and the sum it is ranked by.
struct TCandidate {
  std::int64_t Upper, Lower;
  double Sum;
};

using TCandidates = std::array<TCandidate, kMaxSampleSize + 1>;

// The plan search's arithmetic: Single risks, ranked by their sum.
TCandidates BinomialCandidates(std::int32_t n, float lower, float target) {
  const auto atLower = CumulativeBinomialRow(n, QFromStandard(lower));
  const auto atTarget = CumulativeBinomialRow(n, QFromStandard(target));
  TCandidates candidates{};
  for (std::int32_t d = 0; d <= n; ++d) {
    const Single lowerRisk = LowerRiskFromCumulative(atLower[d]);
    const Single upperRisk = atTarget[d];
    candidates[d] = {RiskPercent(upperRisk), RiskPercent(lowerRisk),
                     static_cast<double>(lowerRisk) + static_cast<double>(upperRisk)};
  }
  return candidates;
}

TCandidates HypergeometricCandidates(std::int32_t n, std::int64_t lowerPositives,
                                     std::int64_t targetPositives, std::int64_t population) {
  const THypergeometric atLower{population, lowerPositives, n};
  const THypergeometric atTarget{population, targetPositives, n};
  const TApproximateTails lowerTails = ApproximateHypergeometricTails(atLower);
  const TApproximateTails targetTails = ApproximateHypergeometricTails(atTarget);
  TCandidates candidates{};
  for (std::int32_t d = 0; d <= n; ++d) {
    const std::int64_t lowerPercent = AbovePercent(atLower, lowerTails, d);
    const std::int64_t upperPercent = AtMostPercent(atTarget, targetTails, d);
    candidates[d] = {upperPercent, lowerPercent, lowerTails.Above[d] + targetTails.AtMost[d]};
  }
  return candidates;
}

TRuleChoice Best(const TCandidates& candidates, std::int32_t n, std::int32_t upperErrorLevel,
                 std::int32_t lowerErrorLevel) {
  TRuleChoice best;
  std::optional<double> bestSum;
  for (std::int32_t d = 0; d <= n; ++d) {
    const TCandidate& c = candidates[d];
    const bool within = c.Upper <= upperErrorLevel && c.Lower <= lowerErrorLevel;
    const bool better = !bestSum || (within && !best.Within) || (within == best.Within && c.Sum < *bestSum);
    if (!better) continue;
    best = {.DecisionRule = d, .UpperRisk = c.Upper, .LowerRisk = c.Lower, .Within = within};
    bestSum = c.Sum;
  }
  return best;
}

TRuleCell TableCell(const TRuleTableRequest& request, std::int32_t n, std::int32_t target) {
  const std::int32_t lower = std::max(0, target - request.Gap);
  TRuleStandards standards{.Lower = LevelFromHundredths(lower), .Upper = LevelFromHundredths(target)};
  if (request.PopulationSize) {
    standards.LowerPositives = PositivesAtHundredths(*request.PopulationSize, lower);
    standards.UpperPositives = PositivesAtHundredths(*request.PopulationSize, target);
  }
  const TRuleChoice choice = ChooseDecisionRule(n, standards, request.PopulationSize, request.UpperErrorLevel,
                                                request.LowerErrorLevel);
  return {.SampleSize = n,
          .Target = target,
          .Lower = lower,
          .DecisionRule = choice.DecisionRule,
          .UpperRisk = choice.UpperRisk,
          .LowerRisk = choice.LowerRisk,
          .Within = choice.Within};
}

}  // namespace

std::vector<TRuleCell> DecisionRuleTable(const TRuleTableRequest& request) {
  std::vector<TRuleCell> cells;
  for (std::int32_t n = request.FirstSampleSize; n <= request.LastSampleSize; ++n)
    for (std::int32_t target = request.FirstTarget; target <= request.LastTarget;
         target += request.TargetStep)
      cells.push_back(TableCell(request, n, target));
  return cells;
}

TRuleChoice ChooseDecisionRule(std::int32_t n, const TRuleStandards& standards,
                               std::optional<std::int64_t> populationSize, std::int32_t upperErrorLevel,
                               std::int32_t lowerErrorLevel) {
  const TCandidates candidates =
      populationSize
          ? HypergeometricCandidates(n, standards.LowerPositives, standards.UpperPositives, *populationSize)
          : BinomialCandidates(n, standards.Lower, standards.Upper);
  return Best(candidates, n, upperErrorLevel, lowerErrorLevel);
}

}  // namespace lqas
