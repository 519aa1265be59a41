// SPDX-License-Identifier: MIT
#include "calc/risk_percents.h"

#include <cfloat>
#include <cstring>

#include "arithmetic/contract.h"
#include "calc/binomial_risks.h"

namespace lqas {

namespace {

#if FLT_EVAL_METHOD == 0
// A risk times 100 is exact in double (24 bits and 7). Adding 1.5 × 2^52
// puts it among the doubles of [2^52, 2^53), which are the integers, so the
// addition rounds it to nearest with ties to even (1.5 × 2^52 is even), as
// RiskPercent does; the low 32 bits of the sum are that integer in two's
// complement, negative ones (a lower risk whose sum rounded above 1)
// included.
std::int32_t FastRiskPercent(Single risk) {
  constexpr double kRoundingShift = 0x1.8p52;
  const double shifted = static_cast<double>(risk) * 100 + kRoundingShift;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &shifted, sizeof bits);  // std::bit_cast, which one toolchain lacks
  return static_cast<std::int32_t>(bits);
}

// 1 − c at Extended, then Single, is 1 − c in Single: for c in [0.5, 2] the
// difference is exact in Single (Sterbenz); for c in [2^-41, 0.5) it is
// exact at Extended, so both round it once; below 2^-41 both give 1, as
// 1 − c and its Extended rounding lie above 1 − 2^-25, the midpoint below 1.
Single FastLowerRisk(Single cumulative) { return 1.0f - cumulative; }
#else
// Where float and double are evaluated wider, the defining forms.
std::int32_t FastRiskPercent(Single risk) { return static_cast<std::int32_t>(RiskPercent(risk)); }
Single FastLowerRisk(Single cumulative) { return LowerRiskFromCumulative(cumulative); }
#endif

}  // namespace

void RiskPercents(std::span<const Single> sums, std::span<std::int32_t> percents) {
  LQAS_EXPECTS(sums.size() == percents.size());
  for (std::size_t k = 0; k < sums.size(); ++k) percents[k] = FastRiskPercent(sums[k]);
}

void LowerRiskPercents(std::span<const Single> sums, std::span<std::int32_t> percents) {
  LQAS_EXPECTS(sums.size() == percents.size());
  for (std::size_t k = 0; k < sums.size(); ++k) percents[k] = FastRiskPercent(FastLowerRisk(sums[k]));
}

}  // namespace lqas
