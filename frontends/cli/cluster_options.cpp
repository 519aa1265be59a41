// SPDX-License-Identifier: MIT
#include "cli/cluster_options.h"

#include <optional>

#include "requests/cluster_fields.h"

namespace lqas {

namespace {}  // namespace

// Takes the cluster design and the risk rule as option texts and turns them into the core's types
// after the parse. An empty text stands for an option not given and becomes nullopt; the model
// differs, as its default is itself a model's name. Only the model and risk names are checked
// while parsing, and the numbers are passed on as typed.
void AddClusterOptions(CLI::App& app, TClusterOptions& options) {
  app.add_option("--per-cluster", options.PerCluster,
                 "People sampled in each cluster, m: the lot is in clusters")
      ->type_name("M");
  app.add_option("--cluster-model", options.Model,
                 "How alike a cluster's people are: beta-binomial (default), binomial-scaled or effective")
      ->check(CLI::IsMember({"beta-binomial", "binomial-scaled", "effective"}))
      ->type_name("MODEL");
  app.add_option("--icc", options.Icc, "Intra-cluster correlation, 0 to below 1")->type_name("R");
  app.add_option("--cluster-sd", options.ClusterSd, "SD of cluster coverage in points, at least 0")
      ->type_name("S");
  app.add_option("--design-effect", options.DesignEffect, "Design effect, at least 1 (needs m of 2 or more)")
      ->type_name("D");
  app.add_option("--lot-clusters", options.LotClusters,
                 "Clusters in the whole lot, for the effective model's finite-population factor")
      ->type_name("C");
}

// The default model counts as not given: --cluster-model=beta-binomial alone gives false,
// effective alone gives true. The name compared here must stay equal to the default in
// TClusterOptions, or every command line would seem to ask for clusters.
bool ClusterOptionsGiven(const TClusterOptions& options) {
  return !options.PerCluster.empty() || !options.Icc.empty() || !options.ClusterSd.empty() ||
         !options.DesignEffect.empty() || !options.LotClusters.empty() || options.Model != "beta-binomial";
}

// Clusters and MaxSearched have no option here and stay unset.
TClusterFields ClusterFieldsOf(const TClusterOptions& options) {
  const auto given = [](const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
  };
  return {.Clusters = std::nullopt,
          .PerCluster = given(options.PerCluster),
          .MaxSearched = std::nullopt,
          .Model = ClusterModelNamed(options.Model),
          .Icc = given(options.Icc),
          .ClusterSd = given(options.ClusterSd),
          .DesignEffect = given(options.DesignEffect),
          .LotClusters = given(options.LotClusters)};
}

void AddRiskOption(CLI::App& app, std::string& risk) {
  app.add_option("--risk", risk,
                 "How a risk is held against its level: whole-percent (default), rounded first as the "
                 "calculator does; or exact, risk at most level/100 unrounded")
      ->check(CLI::IsMember({"whole-percent", "exact"}))
      ->type_name("RULE");
}

// Anything but "exact" gives WholePercent; the check in AddRiskOption() lets only the two names
// through.
TRiskRule RiskRule(const std::string& risk) {
  return risk == "exact" ? TRiskRule::Exact : TRiskRule::WholePercent;
}

}  // namespace lqas
