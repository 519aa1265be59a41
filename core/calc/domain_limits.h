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

// Standards, percent: an upper standard may be at most 99.
inline constexpr std::int32_t kMaxStandardPercent = 99;

// Levels, targets and steps in hundredths of a percent: a curve's step and a
// grid's target step from 0.01 %, a target above 0, everything within 100 %.
inline constexpr std::int32_t kWholeHundredths = 10'000;
inline constexpr std::int32_t kMinStepHundredths = 1;
inline constexpr std::int32_t kMinTargetHundredths = 1;

// A rule grid wider than this is no longer a table to read (a step of
// 0.01 % would make 9,900 columns), and takes seconds to fill.
inline constexpr std::int32_t kMaxRuleTargets = 100;

// A finite population (an area of N households or people).
inline constexpr std::int64_t kMinPopulationSize = 1;
inline constexpr std::int64_t kMaxPopulationSize = 10'000'000;

// Error levels, whole percent.
inline constexpr std::int32_t kMinErrorLevel = 1;
inline constexpr std::int32_t kMaxErrorLevel = 20;
inline constexpr std::int32_t kDefaultErrorLevel = 10;

}  // namespace lqas
