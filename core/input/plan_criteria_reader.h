// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calc/domain_limits.h"
#include "calc/plan_criteria.h"
#include "catalogue/catalogue.h"
#include "input/input_fault.h"

namespace lqas {

// The four inputs as typed. Build it with designated initialisers, so that
// the two error levels, which are both whole percentages, cannot change
// places unnoticed.
struct TPlanFields {
  std::string_view LowerStandard;
  std::string_view UpperStandard;
  std::int32_t UpperErrorLevel = kDefaultErrorLevel;
  std::int32_t LowerErrorLevel = kDefaultErrorLevel;
};

// Input the checks refuse: a front end shows Message and points at Field,
// the standard a rejected plan input sends the focus to.
using TInputRejection = TFieldFault;

// A standard too large for Single: not one of the checks, it ends the
// calculation as an application error with this message. Field is the
// standard whose text overflowed, the lower one being read first.
struct TInputOverflow {
  std::string Message = std::string(CatalogueText(TMessage::Overflow, kEnglishColumn));
  TInputField Field = TInputField::LowerStandard;
  friend bool operator==(const TInputOverflow&, const TInputOverflow&) = default;
};

// The overflow as the checks report it, at its field.
TFieldFault OverflowFault(const TInputOverflow& overflow);

using TCriteriaReading = std::variant<TPlanCriteria, TInputRejection, TInputOverflow>;

// How "upper not below lower" is decided. Single: by the two Single values,
// as the plan search without a population compares them. Exact: by the
// exact decimals of the texts as well, for every path whose counts come
// from the texts (thresholds, positives in an area of N), where two equal
// Singles (50 and 49.99999999) may still give the upper standard fewer.
enum class TStandardOrder { Single, Exact };

// Reads the lower text, then the upper text, then checks, in this order:
// upper not below lower, upper at most kMaxStandardPercent, lower not below 0. The error
// levels are taken as given; their fields keep them within 1 … 20.
TCriteriaReading ReadPlanCriteria(const TPlanFields& fields, TStandardOrder order = TStandardOrder::Single);

// Exact where a population is given, Single otherwise: the order of a
// request whose counts come from the texts only in an area of N.
inline TStandardOrder StandardOrderFor(bool populationGiven) {
  return populationGiven ? TStandardOrder::Exact : TStandardOrder::Single;
}

}  // namespace lqas
