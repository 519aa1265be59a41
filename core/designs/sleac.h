// SPDX-License-Identifier: MIT
#pragma once

// SLEAC coverage: from the cases found in and out of the programme and the
// recovering cases in it, the recovering cases estimated outside it, the
// case-finding effectiveness and the treatment coverage, each a count of
// positives out of a count of cases, in whole numbers throughout.

#include <cstdint>
#include <optional>
#include <span>

namespace lqas {

// The largest count a SLEAC table's column may hold: small enough that
// R_out and every sum of counts stay exact in 64 bits and n fits an
// area's sample.
inline constexpr std::int64_t kMaxSleacCount = 10'000;
inline constexpr std::int64_t kMinRecoveringFactor = 1, kMaxRecoveringFactor = 100;
inline constexpr std::int64_t kDefaultRecoveringFactor = 3;

struct TSleacCounts {
  std::int64_t CasesIn = 0, CasesOut = 0, RecoveringIn = 0;

  friend bool operator==(const TSleacCounts&, const TSleacCounts&) = default;
};

// Positives out of a total; no figure when the total is 0.
struct TProportionCount {
  std::int64_t Positives = 0, Total = 0;

  friend bool operator==(const TProportionCount&, const TProportionCount&) = default;
};

// R_out = ⌊(1/k)(R_in(C_in + 1 + C_out)/(C_in + 1) − R_in)⌋, exactly:
// ⌊R_in·C_out / (k(C_in + 1))⌋, the same value with the fractions cleared.
std::int64_t RecoveringOutside(const TSleacCounts& counts, std::int64_t recoveringFactor);

// C_in of C_in + C_out.
TProportionCount CaseFinding(const TSleacCounts& counts);

// C_in + R_in of C_in + C_out + R_in + R_out.
TProportionCount TreatmentCoverage(const TSleacCounts& counts, std::int64_t recoveringOutside);

// One area's figures.
struct TSleacFigures {
  TSleacCounts Counts;
  std::int64_t RecoveringOutside = 0;
  TProportionCount CaseFinding, TreatmentCoverage;

  friend bool operator==(const TSleacFigures&, const TSleacFigures&) = default;
};

TSleacFigures SleacFigures(const TSleacCounts& counts, std::int64_t recoveringFactor);

// 100 × positives / total in hundredths of a percent, rounded to the
// nearest with halves to even. The total is above 0.
std::int64_t PercentHundredths(const TProportionCount& proportion);

// The chi-square test that one proportion is the same in every area:
// X² = Σ (N·x_i − n_i·X)² / (n_i·X·(N − X)) over the areas with a total,
// on their number less one degrees of freedom. Where every case is
// positive, or none is, the areas agree and X² is 0.
struct THomogeneityTest {
  double Statistic = 0;
  std::int64_t DegreesOfFreedom = 0;
  double PValue = 1;
  std::int64_t AreasLeftOut = 0;  // with no cases
  bool Patchy = false;            // p < 0.05
};

inline constexpr double kPatchyBelow = 0.05;

// None when fewer than two areas have cases.
std::optional<THomogeneityTest> HomogeneityTest(std::span<const TProportionCount> areas);

}  // namespace lqas
