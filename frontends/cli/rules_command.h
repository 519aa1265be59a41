// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "cli/cluster_options.h"
#include "input/spin_value.h"
#include "requests/request_defaults.h"

namespace lqas {

struct TRulesOptions {
  std::string SampleSizes{kDefaultRuleGridSampleSizesText}, Targets{kDefaultRuleGridTargetsText},
      Gap{kDefaultRuleGridGapText};
  std::string UpperError = std::to_string(kDefaultUpperErrorLevel),
              LowerError = std::to_string(kDefaultLowerErrorLevel);
  std::string Population, Format = "table", Rule{kDefaultRuleText};
  // With cluster options the rows are k clusters of m, k from A to B.
  TClusterOptions Cluster{};
  std::string Clusters{kDefaultRuleGridClustersText}, Risk{kDefaultRiskText};
};

// lqas rules: its options on app, checked by their validators.
void DefineRulesOptions(CLI::App& app, TRulesOptions& options);

// The table or its CSV on out: 0, 1 when the output cannot be written, 2
// when CheckRuleGridRequest refuses the grid (the largest sample above the
// population, more than kMaxRuleTargets targets).
int RunRules(const TRulesOptions& options, const std::string& program, std::ostream& out, std::ostream& err);

}  // namespace lqas
