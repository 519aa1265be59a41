// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "calc/domain_limits.h"
#include "calc/plan_criteria.h"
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

// The criteria, or the standard the checks refuse: a front end shows its
// Message and points at its Field. A standard too large for Single is
// refused with TReason::Overflow, the lower one being read first; the
// classic window shows that one as an application error.
using TCriteriaReading = std::variant<TPlanCriteria, TFieldFault>;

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
