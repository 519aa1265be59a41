// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lqas {

// A percentage with at most two decimals ("5", "0.5", "12.25", ".5") in
// hundredths, from 0 to 100 %: plain digits and one point, no sign or
// space. Nothing for any other text, so that 0.001 is never read as 0.
std::optional<std::int32_t> ReadHundredthsText(std::string_view text);

}  // namespace lqas
