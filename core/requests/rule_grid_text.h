// SPDX-License-Identifier: MIT
#pragma once

// A decision-rule grid as a form types it: every field as text, read and
// then checked by CheckRuleGridRequest, so that a text nobody can read is
// refused at its own field, in the order the check names faults.

#include <string>
#include <variant>

#include "calc/decision_rules.h"
#include "input/input_fault.h"
#include "requests/request_result.h"

namespace lqas {

struct TRuleGridText {
  std::string FirstSampleSize, LastSampleSize;      // whole numbers
  std::string FirstTarget, LastTarget, TargetStep;  // percent, at most two decimals
  std::string Gap;                                  // percent, at most two decimals
  std::string UpperErrorLevel, LowerErrorLevel;     // whole numbers
  std::string Population;                           // empty: infinite
  std::string GroupSeparator;                       // the one a population may be grouped by
  TRuleConvention Convention = TRuleConvention::Balanced;
};

// The request, or the first field at fault with its reason (not-a-number
// for a text that cannot be read) and message.
TRequestResult<TRuleTableRequest> ReadRuleGridText(const TRuleGridText& text);

}  // namespace lqas
