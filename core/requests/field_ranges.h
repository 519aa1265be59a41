// SPDX-License-Identifier: MIT
#pragma once

// Each field's own range, before any relation to another field (d within
// n, n within the population, the first target not above the last): the
// one place the request checks and the command lines' option checks take
// it from, so that an option and the request it feeds never disagree.

#include <cstdint>
#include <optional>

#include "input/input_fault.h"

namespace lqas {

// Whole numbers for counts and levels, hundredths of a percent for steps,
// targets and the gap; a field without a bound of its own has none.
struct TFieldRange {
  std::int64_t Min, Max;
};

std::optional<TFieldRange> RangeOf(TInputField field);

// The value within its field's range (a field without one: any value).
bool WithinRange(TInputField field, std::int64_t value);

}  // namespace lqas
