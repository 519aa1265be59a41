// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "cli/design_options.h"
#include "input/spin_value.h"

namespace lqas {

// The plan search's options as typed; error levels and population are
// checked by their validators before RunPlans sees them.
struct TPlanOptions {
  std::string LowerText;
  std::string UpperText;
  std::string UpperError = std::to_string(kDefaultErrorLevel);
  std::string LowerError = std::to_string(kDefaultErrorLevel);
  std::string Population;  // empty: no population, the binomial search
  std::string Format = "report";
};

void DefinePlanOptions(CLI::App& app, TPlanOptions& options, bool withPopulation);

// The search and its report or CSV on out: 0, or 1 when the inputs are
// rejected (the window's message on err) or the output cannot be written.
// lqas hints at a standard's text after the message; lqas-plans writes the
// message alone, as it always has.
int RunPlans(const TPlanOptions& options, const std::string& program, std::ostream& out, std::ostream& err,
             bool hintAtStandardTexts = false);

// lqas plans' options beyond those: a cluster design, the risk rule,
// curtailment and --first.
struct TDesignPlanOptions {
  TDesignOptions Design;
  bool First = false;
};

void DefineDesignPlanOptions(CLI::App& app, TDesignPlanOptions& options);

// Whether app was given any of them (--risk=whole-percent alone is today's
// search): then RunDesignPlans writes the plans, else RunPlans.
bool DesignPlansAsked(const CLI::App& app, const TDesignPlanOptions& options);

int RunDesignPlans(const TPlanOptions& options, const TDesignPlanOptions& design, const CLI::App& app,
                   const std::string& program, std::ostream& out, std::ostream& err);

// The lqas-plans command: the above, and 2 on a usage error.
int RunPlanCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace lqas
