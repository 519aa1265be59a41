// SPDX-License-Identifier: MIT
#include "designs/sleac.h"

#include <boost/math/special_functions/gamma.hpp>

#include "arithmetic/contract.h"

namespace lqas {

// Works out SLEAC figures in whole numbers and tests whether areas share one proportion. The
// estimate of recovering cases outside comes first, because the total of the treatment coverage
// includes it. Rounding to hundredths of a percent and the chi-square test both work on the
// resulting proportions; the rounding requires a total above 0, while the test passes over areas
// whose total is 0.
std::int64_t RecoveringOutside(const TSleacCounts& counts, std::int64_t recoveringFactor) {
  LQAS_EXPECTS(recoveringFactor >= 1);
  // Whole numbers, so the quotient is the floor; a double would round
  // 3 × (1/3) and the like to just below a whole number.
  return counts.RecoveringIn * counts.CasesOut / (recoveringFactor * (counts.CasesIn + 1));
}

TProportionCount CaseFinding(const TSleacCounts& counts) {
  return {.Positives = counts.CasesIn, .Total = counts.CasesIn + counts.CasesOut};
}

TProportionCount TreatmentCoverage(const TSleacCounts& counts, std::int64_t recoveringOutside) {
  return {.Positives = counts.CasesIn + counts.RecoveringIn,
          .Total = counts.CasesIn + counts.CasesOut + counts.RecoveringIn + recoveringOutside};
}

TSleacFigures SleacFigures(const TSleacCounts& counts, std::int64_t recoveringFactor) {
  const std::int64_t outside = RecoveringOutside(counts, recoveringFactor);
  return {.Counts = counts,
          .RecoveringOutside = outside,
          .CaseFinding = CaseFinding(counts),
          .TreatmentCoverage = TreatmentCoverage(counts, outside)};
}

std::int64_t PercentHundredths(const TProportionCount& proportion) {
  LQAS_EXPECTS(proportion.Total > 0);
  const std::int64_t scaled = proportion.Positives * 10'000;
  std::int64_t quotient = scaled / proportion.Total;
  const std::int64_t twiceRest = 2 * (scaled % proportion.Total);
  // Doubling the remainder compares it with a half without fractions. 1 of 32 gives 312 rest 16, a
  // tie that stays at the even 312; 3 of 32 gives 937 rest 16, which goes up to 938.
  if (twiceRest > proportion.Total || (twiceRest == proportion.Total && quotient % 2 == 1)) ++quotient;
  return quotient;
}

std::optional<THomogeneityTest> HomogeneityTest(std::span<const TProportionCount> areas) {
  THomogeneityTest test;
  std::int64_t positives = 0, total = 0, counted = 0;
  for (const TProportionCount& area : areas) {
    if (area.Total == 0) {
      ++test.AreasLeftOut;
      continue;
    }
    positives += area.Positives;
    total += area.Total;
    ++counted;
  }
  if (counted < 2) return std::nullopt;
  test.DegreesOfFreedom = counted - 1;
  // With no positives or only positives the divisor below would be 0, so the defaults stand:
  // statistic 0, p-value 1, not patchy.
  if (positives > 0 && positives < total) {
    // Each difference N·x_i − n_i·X is exact in 64 bits; only the squares
    // and their sum round.
    double sum = 0;
    // A second pass, since each difference needs the final sums. For 1 of 2 and 3 of 4 the
    // differences are −2 and 2, the sum 4/2 + 4/4 = 3, and the statistic 3 / (4 × 2) = 0.375.
    for (const TProportionCount& area : areas) {
      if (area.Total == 0) continue;
      const auto difference = static_cast<double>(total * area.Positives - area.Total * positives);
      sum += difference * difference / static_cast<double>(area.Total);
    }
    test.Statistic = sum / (static_cast<double>(positives) * static_cast<double>(total - positives));
    test.PValue =
        boost::math::gamma_q(static_cast<double>(test.DegreesOfFreedom) / 2.0, test.Statistic / 2.0);
  }
  test.Patchy = test.PValue < kPatchyBelow;
  return test;
}

}  // namespace lqas
