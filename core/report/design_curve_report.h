// SPDX-License-Identifier: MIT
#pragma once

// One plan's operating characteristic under any design, as a table with a
// heading that names the design and as CSV, both with LF line ends, in the
// shape `lqas oc` has always written a curve.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designs/curtailed_sampling.h"
#include "designs/lot_design.h"

namespace lqas {

struct TDesignCurvePoint {
  std::int32_t LevelHundredths = 0;
  std::int64_t PAboveMillionths = 0;                                           // two classes
  std::int64_t LowMillionths = 0, ModerateMillionths = 0, HighMillionths = 0;  // three classes
  std::optional<TExpectedSampleSize> Expected{};
};

// A risk at a standard, to the nearest tenth of a percent.
struct TStandardRisk {
  std::string StandardText;
  std::int64_t Tenths = 0;
};

struct TDesignCurveHeading {
  TLotDesign Lot{};
  std::int32_t DecisionRule = 0;
  // When the standards were given: P(above) at the lower, P(below) at the upper.
  std::optional<TStandardRisk> LowerRisk{}, UpperRisk{};
};

std::string FormatDesignCurveTable(const TDesignCurveHeading& heading, const std::vector<TDesignCurvePoint>& points);

// "level,p_above", with ",expected_n" where the points carry E[N].
std::string FormatDesignCurveCsv(const std::vector<TDesignCurvePoint>& points);

}  // namespace lqas
