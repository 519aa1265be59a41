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

// A table of counted areas as `lqas classify` reads it: "Area k", n from
// 10 to 99, its positives, and a population of n to 5,000 when asked for.
std::string GeneratedSurveyTable(int areas, bool withPopulation);

// The survey where every cell of the tabulation is filled: one record per
// area, and every indicator on the same column, half of them with two
// classes, half with three. No areas file.
TGeneratedSurvey OneRecordAreas(int areas, int indicators);

}  // namespace lqas::bench
