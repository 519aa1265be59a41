// SPDX-License-Identifier: MIT
#include "designs/design_risk.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "calc/hypergeometric_risks.h"

namespace lqas {

namespace {

using boost::multiprecision::cpp_int;

// The tails are good to 1e-12 relative; a value this close to an edge,
// relative to the larger of the two, may lie on either side of it. Only a
// tail that is exactly 0 in double sits at the edge 0, and it may be one
// that underflowed.
constexpr double kDoubtful = 1e-9;

bool NearEdge(double value, double edge) { return std::abs(value - edge) <= kDoubtful * std::max(value, edge); }

// ⌈scale × probability⌉. The edges are the whole numbers; at scale itself
// (a probability of 1) there is no doubt, as no probability is above it.
std::int64_t RoundedUp(double probability, std::int64_t scale, const std::function<TExactRational()>& exact) {
  const double value = probability * static_cast<double>(scale);
  const double nearest = std::round(value);
  if (nearest >= static_cast<double>(scale)) return scale;
  if (NearEdge(value, nearest)) {
    const TExactRational r = exact();
    const cpp_int scaled = numerator(r) * scale;
    return cpp_int((scaled + denominator(r) - 1) / denominator(r)).convert_to<std::int64_t>();
  }
  return static_cast<std::int64_t>(std::ceil(value));
}

// probability ≤ level / 100.
bool AtMostLevel(double probability, std::int32_t levelPercent, const std::function<TExactRational()>& exact) {
  const double percent = probability * 100;
  if (NearEdge(percent, levelPercent)) {
    const TExactRational r = exact();
    return numerator(r) * 100 <= denominator(r) * levelPercent;
  }
  return percent < levelPercent;
}

bool Within(double probability, const std::function<TExactRational()>& exact, std::int32_t levelPercent,
            TRiskRule rule) {
  if (rule == TRiskRule::Exact) return AtMostLevel(probability, levelPercent, exact);
  return RoundedProbability(probability, 100, exact) <= levelPercent;
}

// The exact probability asked at most once, for whichever figures need it.
std::function<TExactRational()> Kept(std::function<TExactRational()> exactProbability) {
  auto kept = std::make_shared<std::optional<TExactRational>>();
  return [kept, exactProbability = std::move(exactProbability)] {
    if (!*kept) *kept = exactProbability();
    return **kept;
  };
}

TDesignRisk Risk(double probability, const std::function<TExactRational()>& exactProbability,
                 std::int32_t levelPercent, TRiskRule rule) {
  const std::function<TExactRational()> exact = Kept(exactProbability);
  return {.WholePercent = RoundedProbability(probability, 100, exact),
          .Tenths = RoundedProbability(probability, 1000, exact),
          .TenthsUp = RoundedUp(probability, 1000, exact),
          .Within = Within(probability, exact, levelPercent, rule)};
}

}  // namespace

std::int64_t RoundedProbability(double probability, std::int64_t scale,
                                const std::function<TExactRational()>& exactProbability) {
  const double value = probability * static_cast<double>(scale);
  const double below = std::floor(value);
  if (NearEdge(value, below + 0.5)) {
    const TExactRational r = exactProbability();
    return ExactRounded(numerator(r), denominator(r), scale);
  }
  return static_cast<std::int64_t>(below) + (value - below > 0.5 ? 1 : 0);
}

TDesignRisk UpperDesignRisk(const LotTails& upperTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule) {
  return Risk(upperTails.AtMost(d), [&] { return upperTails.ExactAtMost(d); }, levelPercent, rule);
}

TDesignRisk LowerDesignRisk(const LotTails& lowerTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule) {
  return Risk(lowerTails.Above(d), [&] { return lowerTails.ExactAbove(d); }, levelPercent, rule);
}


bool UpperRiskWithin(const LotTails& upperTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule) {
  return Within(upperTails.AtMost(d), [&] { return upperTails.ExactAtMost(d); }, levelPercent, rule);
}

bool LowerRiskWithin(const LotTails& lowerTails, std::int32_t d, std::int32_t levelPercent, TRiskRule rule) {
  return Within(lowerTails.Above(d), [&] { return lowerTails.ExactAbove(d); }, levelPercent, rule);
}

}  // namespace lqas
