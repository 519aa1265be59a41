// SPDX-License-Identifier: MIT
#pragma once

// The LQAS tabulation as plain data: for every area and indicator the
// respondents with an answer (n), the positives and the excluded answers,
// and the area's class; for each indicator the overall coverage and the
// areas in each class.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/area_classification.h"

namespace lqas {

struct TAnswerCounts {
  std::int64_t Positives = 0, Negatives = 0, Excluded = 0;  // a blank answer is excluded

  std::int64_t SampleSize() const { return Positives + Negatives; }
};

struct TTabulatedIndicator {
  std::string Name;
  std::int32_t Classes = 2;
};

struct TTabulatedArea {
  std::string Name;
  std::optional<std::int64_t> PopulationSize{};
  bool Surveyed = false;  // some record names it
};

struct TTabulatedCell {
  TAnswerCounts Counts;
  std::optional<TAreaDecision> Decision{};  // none where n is 0
};

struct TIndicatorSummary {
  std::int64_t Areas = 0;                     // with n ≥ 1, those the coverage is over
  TClassCounts Classes{};                     // by TAreaClass
  std::optional<TOverallCoverage> Overall{};  // none when no area has n ≥ 1

  std::int64_t Count(TAreaClass areaClass) const { return Classes[static_cast<std::size_t>(areaClass)]; }
};

struct TTabulation {
  std::vector<TTabulatedIndicator> Indicators;
  std::vector<TTabulatedArea> Areas;
  std::vector<TTabulatedCell> Cells;  // area by area, an indicator after another
  std::vector<TIndicatorSummary> Summaries;

  const TTabulatedCell& Cell(std::size_t area, std::size_t indicator) const {
    return Cells[area * Indicators.size() + indicator];
  }
};

}  // namespace lqas
