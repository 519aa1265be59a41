// SPDX-License-Identifier: MIT
#pragma once

// Every bound of the domain in one place: what the programs accept, what the
// searches walk and what the readers refuse beyond. Front ends ask here (the
// web page through its module) instead of writing the numbers again.

#include <cstdint>

namespace lqas {

// Sample sizes: the plan search walks n from 10 to 99; a curve, a rule or
// a surveyed area may have any n from 1 to 99.
inline constexpr std::int32_t kMinSampleSize = 10;
inline constexpr std::int32_t kMaxSampleSize = 99;
inline constexpr std::int32_t kMinAnySampleSize = 1;

// A finite population (an area of N households or people).
inline constexpr std::int64_t kMinPopulationSize = 1;
inline constexpr std::int64_t kMaxPopulationSize = 10'000'000;

// Error levels, whole percent.
inline constexpr std::int32_t kMinErrorLevel = 1;
inline constexpr std::int32_t kMaxErrorLevel = 20;
inline constexpr std::int32_t kDefaultErrorLevel = 10;

}  // namespace lqas
