// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ostream>
#include <string>

#include "designs/sleac.h"
#include "requests/request_defaults.h"
#include "requests/sleac_calculation.h"

namespace lqas {

struct TSleacOptions {
  std::string File;  // "-" for standard input
  std::string LowerText{kDefaultSleacLowerText}, UpperText{kDefaultSleacUpperText};
  std::string UpperError = std::to_string(kDefaultUpperErrorLevel),
              LowerError = std::to_string(kDefaultLowerErrorLevel);
  std::string Rule{kDefaultRuleText}, Classes{kDefaultClassesText};
  std::string RecoveringFactor = std::to_string(kDefaultRecoveringFactor);
  std::string Format = "table";
  bool Overall = false;
};

// lqas sleac: its options on app, checked by their validators.
void DefineSleacOptions(CLI::App& app, TSleacOptions& options);

// Each area's figures, or with Overall the overall estimates, on out: 0,
// or 1 when the standards or the table are refused (the message on err,
// with the line and column of a fault in the table) or the file cannot be
// read. With CSV, a warning goes to err so that the CSV stays a table.
int RunSleac(const TSleacOptions& options, const std::string& program, std::FILE* standardInput,
             std::ostream& out, std::ostream& err);

}  // namespace lqas
