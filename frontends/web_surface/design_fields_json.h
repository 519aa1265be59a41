// SPDX-License-Identifier: MIT
#pragma once

// The design choices of a request as the page sends them, beside its
// plan fields: "design":"clusters" with the cluster options as typed,
// "risk":"exact", "curtail":"full"|"above"|"below". A request that names
// none of them is a simple random sample under today's rule.

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "designs/lot_design.h"
#include "requests/design_requests.h"

namespace lqas {

// "clusters", "per-cluster", "max-clusters", "cluster-model",
// "cluster-parameter" ("icc", "cluster-sd" or "design-effect") with
// "cluster-value", "lot-clusters"; nothing unless "design" is "clusters".
std::optional<TClusterFields> ClusterFieldsOf(const nlohmann::json& request);

// Nothing unless "curtail" names a stopping rule; "curtail-check":"cluster"
// stops only at a cluster's end.
std::optional<TCurtailFields> CurtailFieldsOf(const nlohmann::json& request);

TRiskRule RiskRuleOf(const nlohmann::json& request);

}  // namespace lqas
