// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/domain_limits.h"

namespace lqas {

// The value an error-level spin field holds: the whole number written in it
// (leading spaces and a sign allowed), or its minimum of 1 when the text is
// not a whole number that fits 32 bits. Reading does not clamp to 1 … 20.
std::int32_t SpinFieldValue(std::string_view text);

// What the field writes in place of its text when it loses the focus: a
// whole number outside 1 … 20, however many digits it has, comes back as 20
// or 1. Nothing when the text stays as typed: a whole number within range,
// or a text that is not a whole number.
std::optional<std::int32_t> ClampedSpinFieldValue(std::string_view text);

}  // namespace lqas
