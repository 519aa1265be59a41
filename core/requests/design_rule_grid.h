// SPDX-License-Identifier: MIT
#pragma once

// A grid of decision rules under any design: the check every front end
// shares, and the grid of a request it accepts. Without clusters and with
// the whole-percent rule, the simple grid (CalculateRuleGrid) is the one
// to call: its bytes are the calculator's.

#include <optional>
#include <vector>

#include "designs/design_rules.h"
#include "input/input_fault.h"
#include "requests/design_requests.h"
#include "requests/request_result.h"

namespace lqas {

// Without clusters, CheckRuleGridRequest. With them, the same less the
// sample sizes, then k from 1 with the first not above the last, at most
// kMaxLotSampleSize people in the largest lot, and no population. The
// cluster design itself is checked where it is read.
std::optional<TFieldFault> CheckDesignRuleGridRequest(const TDesignRuleTableRequest& request);

// The grid of a simple grid read, the rule and, for rows of clusters, the
// cluster fields: their Clusters the rows' k as typed, "K" or "A-B"
// (kDefaultRuleGridClustersText when not given). The design is read as
// the lot of the most clusters, so that its own faults name its fields.
TRequestResult<TDesignRuleTableRequest> ReadDesignRuleGrid(const TRuleTableRequest& grid,
                                                           const std::optional<TClusterFields>& cluster,
                                                           TRiskRule rule);

TRequestResult<std::vector<TDesignRuleCell>> CalculateDesignRuleGrid(const TDesignRuleTableRequest& request);

// Whether a grid needs DesignRuleTable rather than the simple grid.
inline bool NeedsDesignRules(const TDesignRuleTableRequest& request) {
  return request.Cluster.has_value() || request.Rule == TRiskRule::Exact;
}

}  // namespace lqas
