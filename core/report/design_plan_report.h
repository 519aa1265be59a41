// SPDX-License-Identifier: MIT
#pragma once

// The plans of a search under any design, as a readable report and as
// CSV, both with LF line ends.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designs/curtailed_sampling.h"
#include "designs/design_plan_search.h"
#include "report/design_figures.h"

namespace lqas {

struct TDesignPlanRow {
  TDesignPlan Plan;
  // E[N] at the lower and the upper standard, when curtailed.
  std::optional<TExpectedSampleSize> ExpectedAtLower{}, ExpectedAtUpper{};
};

struct TDesignPlanHeading {
  TStandardsShown Standards;
  std::int32_t UpperErrorLevel = 10, LowerErrorLevel = 10;
  TRiskRule Rule = TRiskRule::WholePercent;
  // Clusters: the model and parameter, and the count that is given (m, or
  // k when m is searched).
  std::optional<TClusterDesign> Cluster{};
  bool OverPerCluster = false;
  std::optional<std::int64_t> Population{};
  std::optional<TCurtailment> Curtailment{};
};

std::string FormatDesignPlanReport(const TDesignPlanHeading& heading, const std::vector<TDesignPlanRow>& rows);

// "clusters,per_cluster,n,d,upper_risk,lower_risk" with clusters,
// "n,d,upper_risk,lower_risk" without; ",expected_n_lower,expected_n_upper"
// after either when curtailed. Risks as RiskText writes them.
std::string FormatDesignPlanCsv(bool clusters, TRiskRule rule, bool curtailed,
                                const std::vector<TDesignPlanRow>& rows);

}  // namespace lqas
