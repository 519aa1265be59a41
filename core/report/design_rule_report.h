// SPDX-License-Identifier: MIT
#pragma once

// A grid of rules under any design as the simple grid is written (rows
// then targets, and CSV), with the rows' clusters when the lots are in
// clusters, and the risks as the risk rule holds them: whole percent, or
// under the exact rule tenths of a percent rounded up.

#include <string>
#include <vector>

#include "designs/design_rules.h"

namespace lqas {

std::string FormatDesignRuleTable(const TDesignRuleTableRequest& request,
                                  const std::vector<TDesignRuleCell>& cells);

// "[clusters,per_cluster,]n,target,lower,d,r,upper_risk,lower_risk,within".
std::string FormatDesignRuleCsv(const TDesignRuleTableRequest& request,
                                const std::vector<TDesignRuleCell>& cells);

// A risk as the rule holds it: "7" or, exact, "7.4" (never below the risk).
std::string DesignRiskText(const TDesignRisk& risk, TRiskRule rule);

// A cluster design in words: "clusters of 10, beta-binomial, intra-cluster
// correlation 0.1".
std::string ClusterDesignText(const TClusterDesign& design);

}  // namespace lqas
