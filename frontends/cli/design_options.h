// SPDX-License-Identifier: MIT
#pragma once

// The options of the designs beyond the simple random sample, shared by
// the commands that take them: a cluster design, curtailed sampling and
// the risk rule, as typed, and what they make of a request's fields.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

#include "requests/design_requests.h"

namespace lqas {

struct TDesignOptions {
  std::string Clusters, PerCluster, MaxClusters, MaxPerCluster, Icc, ClusterSd, DesignEffect, LotClusters;
  std::string Model = "beta-binomial";
  std::string Curtail, CurtailCheck = "person";  // Curtail empty: not curtailed
  std::string Risk = "whole-percent";
};

// --per-cluster, --clusters, the three parameters, --cluster-model and
// --lot-clusters; with search, --max-clusters and --max-per-cluster too.
void AddClusterOptions(CLI::App& app, TDesignOptions& options, bool search);
// --curtail[=full|above|below] and --curtail-check=person|cluster.
void AddCurtailOptions(CLI::App& app, TDesignOptions& options);
// --risk=whole-percent|exact.
void AddRiskOption(CLI::App& app, TDesignOptions& options);

// Whether any of these options was given on app.
bool ClusterOptionsGiven(const CLI::App& app);
bool CurtailGiven(const TDesignOptions& options);

// The cluster fields the options give, none where no cluster option was given.
std::optional<TClusterFields> ClusterFieldsOf(const CLI::App& app, const TDesignOptions& options);
std::optional<TCurtailFields> CurtailFieldsOf(const TDesignOptions& options);
TRiskRule RiskRuleOf(const TDesignOptions& options);

// Whether args hold one of the named options ("--name" or "--name=…").
bool HasAnyOption(const std::vector<std::string>& args, const std::vector<std::string>& names);

}  // namespace lqas
