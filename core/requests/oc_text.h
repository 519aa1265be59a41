// SPDX-License-Identifier: MIT
#pragma once

// One plan's curve as a form types it: every field as text, read and then
// checked by CheckOcRequest and the error levels' check, so that a text
// nobody can read is refused at its own field.

#include <cstdint>
#include <string>
#include <variant>

#include "input/input_fault.h"
#include "requests/oc_calculation.h"
#include "requests/request_result.h"

namespace lqas {

struct TOcText {
  std::string SampleSize, DecisionRule;          // whole numbers
  std::string Population;                        // empty: infinite
  std::string GroupSeparator;                    // the one a population may be grouped by
  std::string Step;                              // percent, at most two decimals
  std::string LowerStandard, UpperStandard;      // as the window reads them
  std::string UpperErrorLevel, LowerErrorLevel;  // whole numbers, for the plot's marks
};

struct TOcTextRequest {
  TOcRequest Request;
  std::int32_t UpperErrorLevel = 0, LowerErrorLevel = 0;
};

// The request, or the first field at fault with its reason (not-a-number
// for a text that cannot be read) and message.
TRequestResult<TOcTextRequest> ReadOcText(const TOcText& text);

}  // namespace lqas
