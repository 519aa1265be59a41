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
TCandidates BinomialCandidates(std::int32_t n, std::int32_t lower, std::int32_t target) {
  // One row holds the cumulative value for every d, so each standard is evaluated once per sample
  // size rather than once per rule.
  const auto atLower = CumulativeBinomialRow(n, QFromStandard(LevelFromHundredths(lower)));
  const auto atTarget = CumulativeBinomialRow(n, QFromStandard(LevelFromHundredths(target)));
  TCandidates candidates{};
  for (std::int32_t d = 0; d <= n; ++d) {
    const Single lowerRisk = LowerRiskFromCumulative(atLower[d]);
    const Single upperRisk = atTarget[d];
    // The ranking sum adds the unrounded risks in double, so rules that show the same whole
    // percents can still be told apart.
    candidates[d] = {RiskPercent(upperRisk), RiskPercent(lowerRisk),
                     static_cast<double>(lowerRisk) + static_cast<double>(upperRisk)};
  }
  return candidates;
}

// Rounds the count up to a whole unit, for non-negative input: a population of 250 at 1250
// hundredths of a percent is 31.25, and (312,500 + 9,999) / 10,000 gives 32.
std::int64_t PositivesAt(std::int64_t population, std::int32_t hundredths) {
  return (population * hundredths + 9'999) / 10'000;
}

TCandidates HypergeometricCandidates(std::int32_t n, std::int32_t lower, std::int32_t target,
                                     std::int64_t population) {
  const THypergeometric atLower{population, PositivesAt(population, lower), n};
  const THypergeometric atTarget{population, PositivesAt(population, target), n};
  const TApproximateTails lowerTails = ApproximateHypergeometricTails(atLower);
  const TApproximateTails targetTails = ApproximateHypergeometricTails(atTarget);
  TCandidates candidates{};
  for (std::int32_t d = 0; d <= n; ++d) {
    // The exact tails sit in a callable, so they are computed only if WholePercent asks for them.
    // The lower risk is the tail above d at the lower standard, the upper risk the tail up to d at
    // the target.
    const std::int64_t lowerPercent = WholePercent(lowerTails.Above[d], [&] {
      const TExactTails exact = ExactHypergeometricTails(atLower, d);
      return ExactPercent(exact.Above, exact.Total);
    });
    const std::int64_t upperPercent = WholePercent(targetTails.AtMost[d], [&] {
      const TExactTails exact = ExactHypergeometricTails(atTarget, d);
      return ExactPercent(exact.AtMost, exact.Total);
    });
    // Ranking uses the approximate tails, even where a percentage came from the exact ones.
    candidates[d] = {upperPercent, lowerPercent, lowerTails.Above[d] + targetTails.AtMost[d]};
  }
  return candidates;
}

TRuleCell BestRule(const TRuleTableRequest& request, std::int32_t n, std::int32_t target) {
  // A gap wider than the target stops at 0: target 500 with gap 1000 gives a lower standard of 0,
  // not −500.
  const std::int32_t lower = std::max(0, target - request.Gap);
  const TCandidates candidates = request.PopulationSize
                                     ? HypergeometricCandidates(n, lower, target, *request.PopulationSize)
                                     : BinomialCandidates(n, lower, target);
  TRuleCell best{.SampleSize = n, .Target = target, .Lower = lower};
  std::optional<double> bestSum;
  for (std::int32_t d = 0; d <= n; ++d) {
    const TCandidate& c = candidates[d];
    const bool within = c.Upper <= request.UpperErrorLevel && c.Lower <= request.LowerErrorLevel;
    // The first candidate is taken unconditionally, so the cell is filled even when no rule meets
    // both limits. After that a rule within the limits replaces one outside them whatever the
    // sums: 0.18 within beats 0.15 outside, and is not displaced by it later. Between two of the
    // same kind the smaller sum wins, and the strict comparison leaves a tie with the smaller d.
    const bool better = !bestSum || (within && !best.Within) || (within == best.Within && c.Sum < *bestSum);
    if (!better) continue;
    best.DecisionRule = d;
    best.UpperRisk = c.Upper;
    best.LowerRisk = c.Lower;
    best.Within = within;
    bestSum = c.Sum;
  }
  return best;
}

}  // namespace

// Cells are ordered by sample size, then target, with both ranges inclusive. TargetStep must be
// positive for the inner loop to advance, and LastSampleSize may not exceed kMaxSampleSize, which
// sizes the candidate arrays.
std::vector<TRuleCell> DecisionRuleTable(const TRuleTableRequest& request) {
  std::vector<TRuleCell> cells;
  for (std::int32_t n = request.FirstSampleSize; n <= request.LastSampleSize; ++n)
    for (std::int32_t target = request.FirstTarget; target <= request.LastTarget;
         target += request.TargetStep)
      cells.push_back(BestRule(request, n, target));
  return cells;
}

}  // namespace lqas
