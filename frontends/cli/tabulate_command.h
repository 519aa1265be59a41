// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "input/spin_value.h"
#include "requests/request_defaults.h"

namespace lqas {

struct TTabulateOptions {
  std::string Records, Indicators, Areas, AreaColumn;
  std::string UpperError = std::to_string(kDefaultUpperErrorLevel),
              LowerError = std::to_string(kDefaultLowerErrorLevel);
  std::string Format = "table", Rule{kDefaultRuleText};
  bool Overall = kDefaultOverall;
};

// lqas tabulate: its options on app, checked by their validators.
void DefineTabulateOptions(CLI::App& app, TTabulateOptions& options);

// The tabulation on out: 0, or 1 when a file cannot be read ("cannot read
// FILE: reason"), a file has a fault (named with its line and column) or
// the output cannot be written; nothing on out then.
int RunTabulate(const TTabulateOptions& options, const std::string& program, std::ostream& out,
                std::ostream& err);

}  // namespace lqas
