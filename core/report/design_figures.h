// SPDX-License-Identifier: MIT
#pragma once

// The figures every report of a design writes the same way: decimals as
// typed, risks by the rule they were held to, E[N], ρ and the lines that
// name a design, its model and its parameter at the standards.

#include <optional>
#include <string>

#include "designs/cluster_mixing.h"
#include "designs/curtailed_sampling.h"
#include "designs/design_risk.h"
#include "designs/lot_design.h"

namespace lqas {

// Digits × 10^−Places without trailing zeros: "0.1", "10", "2.25".
std::string DecimalText(const TExactDecimal& value);

// A whole percent under TRiskRule::WholePercent, the tenth rounded up
// under TRiskRule::Exact: "8" and "7.4", without a percent sign.
std::string RiskText(const TDesignRisk& risk, TRiskRule rule);

// E[N] to the hundredth: "13.66".
std::string ExpectedText(const TExpectedSampleSize& expected);

// The nearest thousandth, halves to even, exactly: "0.053".
std::string ThousandthsText(const TExactRational& value);

// "beta-binomial", "binomial-scaled", "effective": the option's names.
std::string ModelName(TClusterModel model);

// What the risk rule is, in one line.
std::string RiskRuleLine(TRiskRule rule);

// The model in words: "Model: beta-binomial (…)".
std::string ModelLine(TClusterModel model);

// The parameter and what it is at each standard, e.g.
// "σ = 10 points: ρ = 0.053 at 75 %, 0.111 at 90 %". m need not be
// known: a design effect then says how ρ follows m.
struct TStandardsShown {
  std::string LowerText, UpperText;  // as typed
  TExactDecimal Lower{}, Upper{};
};
std::string ParameterLine(const TClusterDesign& design, const TStandardsShown& standards, bool perClusterKnown);

// The design of one lot in words: "6 clusters of 10 (n = 60), beta-binomial,
// ρ = 0.1", "n = 19, infinite population (binomial)".
std::string LotDesignText(const TLotDesign& lot);

}  // namespace lqas
