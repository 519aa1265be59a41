// SPDX-License-Identifier: MIT
#pragma once

// A survey of the size the tabulation must handle quickly: a million
// respondents over 5,000 areas, 20 indicators, each asked of a quarter of
// the respondents (skip logic leaves the rest blank), so that every area
// has 50 answers per indicator. Half the indicators have two classes, half
// three. The same text every time.

#include <string>

namespace lqas::bench {

struct TGeneratedSurvey {
  std::string Records, Indicators, Areas;
};

inline constexpr int kGeneratedRecords = 1'000'000;
inline constexpr int kGeneratedAreas = 5'000;
inline constexpr int kGeneratedIndicators = 20;

TGeneratedSurvey GeneratedSurvey();

}  // namespace lqas::bench
