// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lqas {

// A whole number written as plain decimal digits and nothing else: no
// sign, no spaces, no point, and small enough for 64 bits. Nothing for any
// other text, so that a text nobody can read is never taken as 0.
std::optional<std::int64_t> ReadWholeNumberText(std::string_view text);

}  // namespace lqas
