// SPDX-License-Identifier: MIT
#pragma once

// The options of a cluster design and of the risk rule, as the commands
// that take them share them: read as text, handed to the core's reading.

#include <CLI/CLI.hpp>
#include <string>

#include "designs/lot_design.h"
#include "requests/design_requests.h"

namespace lqas {

struct TClusterOptions {
  std::string PerCluster, Model{"beta-binomial"}, Icc, ClusterSd, DesignEffect, LotClusters;
};

// --per-cluster, --cluster-model, --icc, --cluster-sd, --design-effect and
// --lot-clusters.
void AddClusterOptions(CLI::App& app, TClusterOptions& options);

// Whether any of them was given: then the lot is in clusters.
bool ClusterOptionsGiven(const TClusterOptions& options);

// The options as the core reads them, k left to the caller.
TClusterFields ClusterFieldsOf(const TClusterOptions& options);

// --risk=whole-percent (the default) or exact, and the rule it names.
void AddRiskOption(CLI::App& app, std::string& risk);
TRiskRule RiskRule(const std::string& risk);

}  // namespace lqas
