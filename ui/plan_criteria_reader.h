#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calc/plan_criteria.h"

namespace lqas {

// The window fields a rejected input sends the focus to.
enum class TInputField { txtLower, txtUpper };

// Input the checks refuse: the window shows Message in an error box and
// focuses Field.
struct TInputRejection {
  std::string Message;
  TInputField Field;
  friend bool operator==(const TInputRejection&, const TInputRejection&) = default;
};

// A standard too large for Single: not one of the checks, it ends the
// calculation as an application error with this message.
struct TInputOverflow {
  std::string Message = "Floating point overflow.";
  friend bool operator==(const TInputOverflow&, const TInputOverflow&) = default;
};

using TCriteriaReading = std::variant<TPlanCriteria, TInputRejection, TInputOverflow>;

// Reads the lower text, then the upper text, then checks, in this order:
// upper not below lower, upper at most 99, lower not below 0. The error
// levels are taken as given; their spin fields keep them within 1 … 20.
TCriteriaReading ReadPlanCriteria(std::string_view lowerText, std::string_view upperText,
                                  std::int32_t upperErrorValue, std::int32_t lowerErrorValue);

}  // namespace lqas
