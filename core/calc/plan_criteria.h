// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "calc/domain_limits.h"

namespace lqas {

// The inputs of one calculation. The standards come lower first, the error
// limits upper first, as the window shows them; build it with designated
// initialisers so that an order mix-up cannot hide.
struct TPlanCriteria {
  float LowerStandard = 0;  // percent
  float UpperStandard = 0;  // percent
  std::string LowerText{};  // the standard fields' texts as typed, echoed in the report
  std::string UpperText{};
  std::int32_t UpperErrorLimit = kDefaultErrorLevel;  // whole percent
  std::int32_t LowerErrorLimit = kDefaultErrorLevel;
};

}  // namespace lqas
