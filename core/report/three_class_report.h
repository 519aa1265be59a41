// SPDX-License-Identifier: MIT
#pragma once

// The three-class curve as a readable table and as CSV, and its summary
// of correct classification as text, all with LF line ends and every
// figure written from its exact integer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designs/curtailed_sampling.h"
#include "designs/design_curve.h"

namespace lqas {

struct TThreeClassHeading {
  std::int32_t SampleSize = 0, DLow = 0, DHigh = 0;
  // The standards the thresholds were counted from, as typed; none when
  // d_low and d_high were given.
  std::optional<std::string> LowerText{}, UpperText{};
  std::optional<std::int64_t> PopulationSize{};
  // How the lot is sampled (or stopped), a line each without its LF, in
  // place of the population line: a cluster design's model and parameter.
  std::vector<std::string> DesignLines{};
};

// expected: E[N] at each point's level, or empty for no such column.
std::string FormatThreeClassTable(const TThreeClassHeading& heading,
                                  const std::vector<TThreeClassPoint>& points,
                                  const std::vector<TExpectedSampleSize>& expected = {});

// "level,p_low,p_moderate,p_high", and ",expected_n" with E[N] at each level.
std::string FormatThreeClassCsv(const std::vector<TThreeClassPoint>& points,
                                const std::vector<TExpectedSampleSize>& expected = {});

// The summary against the standards as typed, which cut the true classes.
std::string FormatThreeClassSummary(const TThreeClassSummary& summary, std::string_view lowerText,
                                    std::string_view upperText);

}  // namespace lqas
