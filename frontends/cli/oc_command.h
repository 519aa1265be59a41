// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "cli/design_options.h"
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

// lqas oc's options beyond those: a cluster design, three classes and
// curtailment.
struct TDesignOcOptions {
  TDesignOptions Design;
  std::string Classes = "2", DLow, DHigh;
  bool Summary = false;
};

void DefineDesignOcOptions(CLI::App& app, TDesignOcOptions& options);

// Whether the arguments ask for a design curve: then --n and --d are
// needed only where the design needs them, and d may be up to the lot's n.
bool DesignCurveAsked(const std::vector<std::string>& args);
void RelaxForDesignCurves(CLI::App& app);

// The design curve as a table or CSV on out: 0, 1 when the standards are
// rejected or the output cannot be written, 2 for any other fault.
int RunDesignOc(const TOcOptions& options, const TDesignOcOptions& design, const CLI::App& app,
                const std::string& program, std::ostream& out, std::ostream& err);

}  // namespace lqas
