// SPDX-License-Identifier: MIT
#pragma once

// Decision-rule tables for fixed sample sizes: for each sample size n and
// coverage target (the upper standard, with the lower standard a gap below
// it), the rule d one of two conventions chooses.

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/domain_limits.h"
#include "calc/exact_rule_sums.h"

namespace lqas {

enum class TRuleConvention {
  // The d whose two risks are within the error levels with the smallest
  // sum; where no d is, the d with the smallest sum, flagged. Sums are
  // ordered exactly, and an exact tie goes to the smaller d.
  Balanced,
  // As printed field tables choose: the largest d whose upper risk is
  // within the upper level, flagged where its lower risk is outside the
  // lower level; none where even d = 0 has too high an upper risk.
  Table,
};

struct TRuleTableRequest {
  std::int32_t FirstSampleSize = 12, LastSampleSize = 30;  // 1 … 99
  // Targets and gap in hundredths of a percent: 10 % to 95 % by 5, gap 30.
  std::int32_t FirstTarget = 1000, LastTarget = 9500, TargetStep = 500;
  std::int32_t Gap = 3000;
  std::int32_t UpperErrorLevel = kDefaultErrorLevel, LowerErrorLevel = kDefaultErrorLevel;
  std::optional<std::int64_t> PopulationSize{};  // at least LastSampleSize
  TRuleConvention Convention = TRuleConvention::Balanced;

  friend bool operator==(const TRuleTableRequest&, const TRuleTableRequest&) = default;
};

struct TRuleCell {
  std::int32_t SampleSize = 0;
  std::int32_t Target = 0, Lower = 0;  // hundredths of a percent; Lower = max(0, Target − Gap)
  // d, the rule as manuals count it being d + 1; none where the table
  // convention finds no d, and then both risks are 0.
  std::optional<std::int32_t> DecisionRule{};
  std::int64_t UpperRisk = 0, LowerRisk = 0;  // whole percent
  bool Within = false;                        // both risks within the error levels

  friend bool operator==(const TRuleCell&, const TRuleCell&) = default;
};

// Cells by n, then by target, for a request CheckRuleGridRequest accepts.
std::vector<TRuleCell> DecisionRuleTable(const TRuleTableRequest& request);

// The two standards one rule is chosen for: their Single values and exact
// decimals for an infinite population (without the decimal, rules are
// ordered by their floating sums alone), their positives for an area of
// known size.
struct TRuleStandards {
  float Lower = 0, Upper = 0;
  std::optional<TExactStandard> LowerExact{}, UpperExact{};
  std::int64_t LowerPositives = 0, UpperPositives = 0;
};

struct TRuleChoice {
  std::optional<std::int32_t> DecisionRule{};  // none: see TRuleCell
  std::int64_t UpperRisk = 0, LowerRisk = 0;
  bool Within = false;

  friend bool operator==(const TRuleChoice&, const TRuleChoice&) = default;
};

struct TRuleLevels {
  std::int32_t UpperErrorLevel = 10, LowerErrorLevel = 10;
  TRuleConvention Convention = TRuleConvention::Balanced;
};

// The rule of the table for one sample size n (1 … 99, at most the
// population when one is given).
TRuleChoice ChooseDecisionRule(std::int32_t n, const TRuleStandards& standards,
                               std::optional<std::int64_t> populationSize, const TRuleLevels& levels);

}  // namespace lqas
