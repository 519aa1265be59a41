// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/cluster_options.h"
#include "input/spin_value.h"
#include "requests/request_defaults.h"

namespace lqas {

struct TClassifyOptions {
  std::string File;  // "-" for standard input
  std::string LowerText, UpperText;
  std::string UpperError = std::to_string(kDefaultUpperErrorLevel),
              LowerError = std::to_string(kDefaultLowerErrorLevel);
  std::string Population, Format = "table", Rule{kDefaultRuleText}, Classes{kDefaultClassesText};
  bool Overall = kDefaultOverall;
  TClusterOptions Cluster{};  // areas sampled in clusters
  std::string Risk{kDefaultRiskText};
  bool Curtailed = false;  // the counts come from curtailed sampling
};

// lqas classify: its options on app, checked by their validators.
void DefineClassifyOptions(CLI::App& app, TClassifyOptions& options);

// The classified areas, or with Overall the one coverage row, on out: 0,
// or 1 when the standards or the table are rejected (the message on err,
// with the line and column of a fault in the table), the file cannot be
// read ("cannot read FILE: reason") or the output cannot be written.
int RunClassify(const TClassifyOptions& options, const std::string& program, std::FILE* standardInput,
                std::ostream& out, std::ostream& err);

}  // namespace lqas
