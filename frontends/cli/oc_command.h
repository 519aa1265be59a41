// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "requests/request_defaults.h"

namespace lqas {

struct TOcOptions {
  std::string SampleSize, DecisionRule, Population, Step{kDefaultCurveStepText}, LowerText, UpperText,
      Format = "table";
};

// lqas oc: its options on app, checked by their validators.
void DefineOcOptions(CLI::App& app, TOcOptions& options);

// The curve as a table or CSV on out: 0, 1 when the standards are rejected
// (the window's message on err) or the output cannot be written, 2 when
// CheckOcRequest refuses the plan (d above n, n above the population).
int RunOc(const TOcOptions& options, const std::string& program, std::ostream& out, std::ostream& err);

}  // namespace lqas
