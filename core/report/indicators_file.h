// SPDX-License-Identifier: MIT
#pragma once

// An indicators file as `lqas tabulate --indicators=` reads it, written
// from definitions made elsewhere (the workbench's table): the header
// "indicator,column,positive,negative,excluded,lower,upper,classes", a row
// per indicator, answers separated by "|" (a "|" inside one doubled), LF
// line ends.

#include <cstdint>
#include <string>
#include <vector>

namespace lqas {

struct TWrittenIndicator {
  std::string Name, Column;
  std::vector<std::string> Positive{}, Negative{}, Excluded{};  // answers as spelled
  std::string Lower, Upper;                                     // the standards' texts, "." decimals
  std::int32_t Classes = 2;
};

std::string FormatIndicatorsFile(const std::vector<TWrittenIndicator>& indicators);

}  // namespace lqas
