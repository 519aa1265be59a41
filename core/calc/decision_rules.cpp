// SPDX-License-Identifier: MIT
#include "calc/decision_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "arithmetic/contract.h"
#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"
#include "calc/hypergeometric_risks.h"
#include "calc/operating_characteristic.h"
#include "calc/standard_complement.h"

namespace lqas {

namespace {

// One candidate rule: whole-percent risks, and the sum it is ranked by.
struct TCandidate {
  // Upper is the risk of at most d positives at the upper standard, Lower that of more than d at
  // the lower standard.
  std::int64_t Upper, Lower;
  // Added before rounding to percent, so rules with the same two percents can still be ranked.
  double Sum;
};

struct TCandidates {
  // Indexed by d. Only 0 … n are filled, and the zeros after them would look like perfect rules,
  // so every walk must stop at n.
  std::array<TCandidate, kMaxSampleSize + 1> Rules{};
  // Two sums closer than this may be in either order: the floating sums
  // are only so near their exact values.
  double Doubt = 0;
  // The exact sums, worked out when first needed; none when the standards
  // have no exact form.
  std::function<std::optional<ExactRuleOrder>()> Exact;
};

// A Single risk is within 2e-5 of its exact value: at most 100 roundings
// of a running sum to 2^−24, and the Single standard and Q, each within
// 2^−24, moving a tail by at most n times as much. A difference of two
// sums is within 4 × 2e-5.
constexpr double kBinomialDoubt = 1e-4;
// The double tails are within 1e-12 relative.
constexpr double kHypergeometricDoubt = 1e-9;

// The plan search's arithmetic: Single risks, ranked by their sum.
TCandidates BinomialCandidates(std::int32_t n, const TRuleStandards& standards, ExactRuleTerms& terms) {
  // One row holds the sums for every d, so each standard is worked through once, not once per
  // rule.
  const auto atLower = CumulativeBinomialRow(n, QFromStandard(standards.Lower));
  const auto atTarget = CumulativeBinomialRow(n, QFromStandard(standards.Upper));
  TCandidates candidates{.Doubt = kBinomialDoubt, .Exact = {}};
  for (std::int32_t d = 0; d <= n; ++d) {
    const Single lowerRisk = LowerRiskFromCumulative(atLower[d]);
    const Single upperRisk = atTarget[d];
    candidates.Rules[d] = {RiskPercent(upperRisk), RiskPercent(lowerRisk),
                           static_cast<double>(lowerRisk) + static_cast<double>(upperRisk)};
  }
  // The standards are copied but terms is held by reference, so it must outlive the candidates.
  candidates.Exact = [&terms, lower = standards.LowerExact, upper = standards.UpperExact] {
    return lower && upper ? std::optional(terms.BinomialOrder(*lower, *upper)) : std::nullopt;
  };
  return candidates;
}

TCandidates HypergeometricCandidates(std::int32_t n, std::int64_t lowerPositives,
                                     std::int64_t targetPositives, std::int64_t population,
                                     ExactRuleTerms& terms) {
  const THypergeometric atLower{population, lowerPositives, n};
  const THypergeometric atTarget{population, targetPositives, n};
  const TApproximateTails lowerTails = ApproximateHypergeometricTails(atLower);
  const TApproximateTails targetTails = ApproximateHypergeometricTails(atTarget);
  TCandidates candidates{.Doubt = kHypergeometricDoubt, .Exact = {}};
  for (std::int32_t d = 0; d <= n; ++d) {
    // The percents come from the helpers, which get the exact parameters as well as the tails; the
    // ranking sum uses the approximate tails alone.
    const std::int64_t lowerPercent = AbovePercent(atLower, lowerTails, d);
    const std::int64_t upperPercent = AtMostPercent(atTarget, targetTails, d);
    candidates.Rules[d] = {upperPercent, lowerPercent, lowerTails.Above[d] + targetTails.AtMost[d]};
  }
  // Whole numbers of positives always have an exact form, so unlike the binomial case this never
  // returns none.
  candidates.Exact = [=, &terms] {
    return std::optional(terms.HypergeometricOrder(lowerPositives, targetPositives, population));
  };
  return candidates;
}

// Whether rule a's sum is below rule b's, exactly where the floating sums
// cannot tell.
class SumOrder {
 public:
  explicit SumOrder(const TCandidates& candidates) : candidates_(candidates) {}

  bool Below(std::int32_t a, std::int32_t b) {
    const double sa = candidates_.Rules[a].Sum, sb = candidates_.Rules[b].Sum;
    // With the binomial doubt of 0.0001, sums 0.1500 and 0.1503 are ordered as they stand, while
    // 0.15000 and 0.15005 go on to the exact order.
    if (std::fabs(sa - sb) > candidates_.Doubt) return sa < sb;
    // The outer optional records whether the exact order was asked for, the inner whether it
    // exists, so a missing one isn't requested again.
    if (!exact_) exact_ = candidates_.Exact();
    // Without exact standards the floating order has to decide, even inside the doubt.
    if (!*exact_) return sa < sb;
    return (*exact_)->Below(a, b);
  }

 private:
  const TCandidates& candidates_;
  std::optional<std::optional<ExactRuleOrder>> exact_;
};

TRuleChoice Choice(const TCandidates& candidates, std::int32_t d, bool within) {
  const TCandidate& c = candidates.Rules[d];
  return {.DecisionRule = d, .UpperRisk = c.Upper, .LowerRisk = c.Lower, .Within = within};
}

// A rule within both levels beats any that isn't; among equals the smaller sum wins, and an exact
// tie keeps the smaller d.
TRuleChoice Balanced(const TCandidates& candidates, std::int32_t n, const TRuleLevels& levels) {
  SumOrder order(candidates);
  std::int32_t best = 0;
  bool bestWithin = false;
  for (std::int32_t d = 0; d <= n; ++d) {
    const TCandidate& c = candidates.Rules[d];
    const bool within = c.Upper <= levels.UpperErrorLevel && c.Lower <= levels.LowerErrorLevel;
    // Rule 0 is taken outright, which also avoids comparing it with itself, a tie that would call
    // for the exact sums. If rule 2 has sum 0.08 outside the levels, and rules 3 and 4 have 0.15
    // and 0.12 within them, 3 replaces 2 and then 4 replaces 3.
    const bool better = d == 0 || (within && !bestWithin) || (within == bestWithin && order.Below(d, best));
    if (!better) continue;
    best = d;
    bestWithin = within;
  }
  return Choice(candidates, best, bestWithin);
}

// The risk at the upper standard grows with d, so the first hit on the way down is the largest
// rule that keeps it within its level. With level 10 and percents 1, 4, 9, 17 for d = 0 … 3, that
// is d = 2. The lower level never rejects a rule here, it only sets Within.
TRuleChoice Table(const TCandidates& candidates, std::int32_t n, const TRuleLevels& levels) {
  for (std::int32_t d = n; d >= 0; --d)
    if (candidates.Rules[d].Upper <= levels.UpperErrorLevel)
      return Choice(candidates, d, candidates.Rules[d].Lower <= levels.LowerErrorLevel);
  // Even d = 0 exceeds the upper level, so this n has no rule.
  return {};
}

TRuleChoice ChooseRule(std::int32_t n, const TRuleStandards& standards,
                       std::optional<std::int64_t> populationSize, const TRuleLevels& levels,
                       ExactRuleTerms& terms) {
  // The upper bound also keeps d inside the fixed array of rules.
  LQAS_EXPECTS(n >= kMinAnySampleSize && n <= kMaxSampleSize);
  // Sampling is without replacement, so n can't exceed the population.
  LQAS_EXPECTS(!populationSize || *populationSize >= n);
  // A known population uses only the counts of positives, an unknown one only the Single standards
  // and their exact decimals.
  const TCandidates candidates =
      populationSize ? HypergeometricCandidates(n, standards.LowerPositives, standards.UpperPositives,
                                                *populationSize, terms)
                     : BinomialCandidates(n, standards, terms);
  return levels.Convention == TRuleConvention::Table ? Table(candidates, n, levels)
                                                     : Balanced(candidates, n, levels);
}

TRuleCell TableCell(const TRuleTableRequest& request, std::int32_t n, std::int32_t target,
                    ExactRuleTerms& terms) {
  // A gap wider than the target stops at 0: target 1000 with gap 2000 gives 0, not −1000.
  const std::int32_t lower = std::max(0, target - request.Gap);
  // Both forms of each standard come from the same hundredths, so the exact order ranks the same
  // standards as the floating sums.
  TRuleStandards standards{.Lower = LevelFromHundredths(lower),
                           .Upper = LevelFromHundredths(target),
                           .LowerExact = TExactStandard{lower, 2},
                           .UpperExact = TExactStandard{target, 2}};
  if (request.PopulationSize) {
    standards.LowerPositives = PositivesAtHundredths(*request.PopulationSize, lower);
    standards.UpperPositives = PositivesAtHundredths(*request.PopulationSize, target);
  }
  const TRuleChoice choice = ChooseRule(n, standards, request.PopulationSize,
                                        {.UpperErrorLevel = request.UpperErrorLevel,
                                         .LowerErrorLevel = request.LowerErrorLevel,
                                         .Convention = request.Convention},
                                        terms);
  return {.SampleSize = n,
          .Target = target,
          .Lower = lower,
          .DecisionRule = choice.DecisionRule,
          .UpperRisk = choice.UpperRisk,
          .LowerRisk = choice.LowerRisk,
          .Within = choice.Within};
}

}  // namespace

std::vector<TRuleCell> DecisionRuleTable(const TRuleTableRequest& request, const std::atomic<bool>* cancelled,
                                         const std::function<void(double)>& onProgress) {
  // A step of 0 would loop for ever; CheckRuleGridRequest refuses it.
  LQAS_EXPECTS(request.TargetStep >= kMinStepHundredths);
  LQAS_EXPECTS(request.FirstSampleSize >= kMinAnySampleSize && request.LastSampleSize <= kMaxSampleSize);
  // The quotient is one less than the number of targets, hence the strict comparison.
  LQAS_EXPECTS((request.LastTarget - request.FirstTarget) / request.TargetStep < kMaxRuleTargets);
  std::vector<TRuleCell> cells;
  const std::int32_t sampleSizes = request.LastSampleSize - request.FirstSampleSize + 1;
  for (std::int32_t n = request.FirstSampleSize; n <= request.LastSampleSize; ++n) {
    // Made anew for each n, because the terms belong to one sample size.
    ExactRuleTerms terms(n);  // shared by the targets of this n
    for (std::int32_t target = request.FirstTarget; target <= request.LastTarget;
         target += request.TargetStep)
      cells.push_back(TableCell(request, n, target, terms));
    // Reported once per finished sample size: for sizes 10 … 19, the call after 12 passes 3 / 10 =
    // 0.3.
    if (onProgress) onProgress(static_cast<double>(n - request.FirstSampleSize + 1) / sampleSizes);
    // Checked only between sample sizes, so a cancelled table still ends with a complete row.
    // Relaxed order is enough, as no other data is read on the strength of the flag.
    if (cancelled && cancelled->load(std::memory_order_relaxed)) break;
  }
  // A cancelled run returns its rows without any mark, so the caller has to consult its own flag
  // to tell a partial table.
  return cells;
}

std::int64_t RuleTableCellCount(const TRuleTableRequest& request) {
  // Also keeps a step of 0 from reaching the division below.
  if (request.TargetStep < kMinStepHundredths || request.LastSampleSize < request.FirstSampleSize ||
      request.LastTarget < request.FirstTarget)
    return 0;
  // Both ends count: targets 500 … 9500 in steps of 500 make 18 + 1 = 19, and with sample sizes 10
  // … 99 the table has 19 × 90 = 1710 cells.
  const std::int64_t targets = (request.LastTarget - request.FirstTarget) / request.TargetStep + 1;
  return targets * (request.LastSampleSize - request.FirstSampleSize + 1);
}

TRuleChoice ChooseDecisionRule(std::int32_t n, const TRuleStandards& standards,
                               std::optional<std::int64_t> populationSize, const TRuleLevels& levels) {
  // Lives until the choice is made, as the candidates inside ChooseRule refer to it.
  ExactRuleTerms terms(n);
  return ChooseRule(n, standards, populationSize, levels, terms);
}

}  // namespace lqas
