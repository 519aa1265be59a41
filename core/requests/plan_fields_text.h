// SPDX-License-Identifier: MIT
#pragma once

// The standards, the error levels and a population as a form types them,
// read and checked as CheckPlanRequest checks them, every field at once:
// a form marks each field at fault, and a mended field loses its mark
// while another is still refused.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/input_fault.h"
#include "input/plan_criteria_reader.h"

namespace lqas {

struct TPlanFieldsText {
  std::string LowerStandard, UpperStandard;      // as the window reads them
  std::string UpperErrorLevel, LowerErrorLevel;  // whole numbers
  std::string Population;                        // empty: infinite
  std::string GroupSeparator;                    // the one a population may be grouped by
};

struct TPlanFieldsReading {
  // Views of the text read, valid while it lives.
  TPlanFields Fields;
  std::optional<std::int64_t> Population{};
  // One per field at fault (the standards' first fault, each error level,
  // the population), in the check's order; none when accepted.
  std::vector<TFieldFault> Faults{};
};

TPlanFieldsReading ReadPlanFieldsText(const TPlanFieldsText& text);

}  // namespace lqas
