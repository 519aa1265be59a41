// SPDX-License-Identifier: MIT
#include "calc/operating_characteristic.h"

#include <cmath>
#include <string>

#include "arithmetic/contract.h"
#include "arithmetic/extended_decimal.h"
#include "calc/binomial_coefficients.h"
#include "calc/binomial_risks.h"
#include "calc/cumulative_binomial_table.h"
#include "calc/domain_limits.h"
#include "calc/hypergeometric_risks.h"
#include "calc/standard_complement.h"

namespace lqas {

namespace {

// A Single has 24 bits and 10^6 needs 20, so the product is exact in
// double and rounding it to an integer is the one rounding.
std::int64_t MillionthsOfSingle(float p) {
  return static_cast<std::int64_t>(std::nearbyint(static_cast<double>(p) * 1e6));
}

// Like WholePercent, at the scale of millionths: the double decides unless
// it lies within a hair of a half millionth.
std::int64_t MillionthsOfTail(double p, const THypergeometric& h, std::int32_t d) {
  constexpr double kDoubtful = 1e-5;  // of a millionth; the double is good to about 1e-8 of one
  const double scaled = p * 1e6;
  const double below = std::floor(scaled);
  if (std::fabs(scaled - below - 0.5) < kDoubtful) {
    const TExactTails exact = ExactHypergeometricTails(h, d);
    return ExactRounded(exact.Above, exact.Total, 1'000'000);
  }
  return static_cast<std::int64_t>(below) + (scaled - below > 0.5 ? 1 : 0);
}

}  // namespace

float LevelFromHundredths(std::int32_t hundredths) {
  return ToSingle(*DecimalToExtended(std::to_string(hundredths), -2));
}

float InfinitePAbove(std::int32_t n, std::int32_t d, float level) {
  return LowerRiskFromCumulative(CumulativeBinomial(n, d, QFromStandard(level)));
}

std::vector<TOcPoint> OperatingCharacteristic(std::int32_t n, std::int32_t d, std::int32_t stepHundredths,
                                              std::optional<std::int64_t> populationSize) {
  // A step of 0 would never reach 100 %; CheckOcRequest refuses it.
  LQAS_EXPECTS(stepHundredths >= kMinStepHundredths && stepHundredths <= kWholeHundredths);
  LQAS_EXPECTS(n >= kMinAnySampleSize && n <= kMaxSampleSize && d >= 0 && d <= n);
  LQAS_EXPECTS(!populationSize || (*populationSize >= n && *populationSize <= kMaxPopulationSize));
  const auto pAbove = [&](std::int32_t level) -> std::int64_t {
    if (!populationSize) return MillionthsOfSingle(InfinitePAbove(n, d, LevelFromHundredths(level)));
    const THypergeometric h{*populationSize, PositivesAtHundredths(*populationSize, level), n};
    return MillionthsOfTail(ApproximateHypergeometricTails(h).Above[d], h, d);
  };
  std::vector<TOcPoint> points;
  points.reserve(static_cast<std::size_t>(kWholeHundredths / stepHundredths + 2));
  for (std::int32_t level = 0; level <= kWholeHundredths; level += stepHundredths)
    points.push_back({level, pAbove(level)});
  // The curve always ends at 100 %, also where the step does not divide it.
  if (points.back().LevelHundredths != kWholeHundredths)
    points.push_back({kWholeHundredths, pAbove(kWholeHundredths)});
  return points;
}

}  // namespace lqas
