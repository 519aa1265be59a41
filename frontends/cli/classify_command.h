// SPDX-License-Identifier: MIT
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ostream>
#include <string>

#include "input/spin_value.h"

namespace lqas {

struct TClassifyOptions {
  std::string File;  // "-" for standard input
  std::string LowerText, UpperText;
  std::string UpperError = std::to_string(kDefaultErrorLevel),
              LowerError = std::to_string(kDefaultErrorLevel);
  std::string Population, Format = "table", Rule = "balanced", Classes = "2";
  bool Overall = false;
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
