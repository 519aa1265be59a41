// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "arithmetic/contract.h"
#include "calc/hypergeometric_risks.h"
#include "designs/design_curve.h"
#include "designs/design_risk.h"
#include "designs/lot_tails.h"

namespace lqas {

namespace {

constexpr std::int64_t kMillion = 1'000'000;

// A tail is within 1e-12 relative of its value, so within 1e-12 of it; a
// difference of two tails or an average of such figures within a few
// times that. A figure this close to a half millionth is settled exactly.
constexpr double kDoubtful = 1e-11;

std::int64_t ExactMillionths(const TExactRational& probability) {
  return ExactRounded(numerator(probability), denominator(probability), kMillion);
}

// The nearest millionth of a probability known to within kDoubtful
// absolute, halves to even.
template <class ExactFn>
std::int64_t GuardedMillionths(double probability, ExactFn exact) {
  const double scaled = probability * static_cast<double>(kMillion);
  const double below = std::floor(scaled);
  const double fraction = scaled - below;
  if (std::abs(fraction - 0.5) <= kDoubtful * static_cast<double>(kMillion)) return ExactMillionths(exact());
  return static_cast<std::int64_t>(below) + (fraction > 0.5 ? 1 : 0);
}

// P(d_low < X ≤ d_high) as the difference of the pair of tails that are
// the smaller, so that its error stays that of the smaller tails.
double Moderate(const LotTails& tails, std::int32_t dLow, std::int32_t dHigh) {
  const double atMostLow = tails.AtMost(dLow), atMostHigh = tails.AtMost(dHigh);
  const double aboveLow = tails.Above(dLow), aboveHigh = tails.Above(dHigh);
  if (atMostLow + atMostHigh <= aboveLow + aboveHigh) return std::max(0.0, atMostHigh - atMostLow);
  return std::max(0.0, aboveLow - aboveHigh);
}

TExactRational ExactModerate(const LotTails& tails, std::int32_t dLow, std::int32_t dHigh) {
  return tails.ExactAtMost(dHigh) - tails.ExactAtMost(dLow);
}

void ExpectThresholds(const TLotDesign& lot, std::int32_t dLow, std::int32_t dHigh) {
  LQAS_EXPECTS(0 <= dLow && dLow < dHigh && dHigh < lot.SampleSize);
}

TExactDecimal PercentLevel(std::int32_t percent) { return {.Digits = percent, .Places = 0}; }

// Whether a whole percent is at most a decimal standard: percent × 10^places
// ≤ digits, within range for places ≤ kMaxExactPlaces.
bool AtMost(std::int32_t percent, const TExactDecimal& standard) {
  std::int64_t scaled = percent;
  for (std::int32_t k = 0; k < standard.Places; ++k) scaled *= 10;
  return scaled <= standard.Digits;
}

enum class TTrueClass : std::uint8_t { Low, Moderate, High };

TTrueClass TrueClassAt(std::int32_t percent, const TExactDecimal& lower, const TExactDecimal& upper) {
  if (AtMost(percent, lower)) return TTrueClass::Low;
  if (AtMost(percent, upper)) return TTrueClass::Moderate;
  return TTrueClass::High;
}

// The probabilities an average adds up, in double and exactly.
struct TAverage {
  double Sum = 0;
  std::vector<std::pair<const LotTails*, std::function<TExactRational(const LotTails&)>>> Terms{};
  std::int32_t Count = 0;

  template <class DoubleFn, class ExactFn>
  void Add(const LotTails& tails, DoubleFn value, ExactFn exact) {
    Sum += value(tails);
    Terms.emplace_back(&tails, exact);
    ++Count;
  }

  std::int64_t Millionths() const {
    if (Count == 0) return 0;
    // Returns a number, not the expression sum / Count, which would
    // outlive sum.
    return GuardedMillionths(Sum / Count, [this]() -> TExactRational {
      TExactRational sum = 0;
      for (const auto& [tails, exact] : Terms) sum += exact(*tails);
      return sum / Count;
    });
  }
};

}  // namespace

std::vector<TThreeClassPoint> ThreeClassCurve(const TLotDesign& lot, std::int32_t dLow, std::int32_t dHigh,
                                              std::int32_t stepHundredths) {
  ExpectThresholds(lot, dLow, dHigh);
  std::vector<TThreeClassPoint> points;
  for (const std::int32_t level : CurveLevels(stepHundredths)) {
    const LotTails tails(lot, {.Digits = level, .Places = 2});
    points.push_back({.LevelHundredths = level,
                      .LowMillionths = RoundedProbability(tails.AtMost(dLow), kMillion,
                                                          [&] { return tails.ExactAtMost(dLow); }),
                      .ModerateMillionths = GuardedMillionths(
                          Moderate(tails, dLow, dHigh), [&] { return ExactModerate(tails, dLow, dHigh); }),
                      .HighMillionths = RoundedProbability(tails.Above(dHigh), kMillion,
                                                           [&] { return tails.ExactAbove(dHigh); })});
  }
  return points;
}

TThreeClassSummary SummariseThreeClasses(const TLotDesign& lot, std::int32_t dLow, std::int32_t dHigh,
                                         const TExactDecimal& lower, const TExactDecimal& upper) {
  ExpectThresholds(lot, dLow, dHigh);
  const auto low = [dLow](const LotTails& t) { return t.AtMost(dLow); };
  const auto exactLow = [dLow](const LotTails& t) { return t.ExactAtMost(dLow); };
  const auto high = [dHigh](const LotTails& t) { return t.Above(dHigh); };
  const auto exactHigh = [dHigh](const LotTails& t) { return t.ExactAbove(dHigh); };
  const auto moderate = [dLow, dHigh](const LotTails& t) { return Moderate(t, dLow, dHigh); };
  const auto exactModerate = [dLow, dHigh](const LotTails& t) { return ExactModerate(t, dLow, dHigh); };

  constexpr std::int32_t kLevels = 100;
  std::vector<LotTails> tails;
  tails.reserve(kLevels);
  TAverage lowCorrect, moderateCorrect, highCorrect, overall, gross;
  for (std::int32_t percent = 1; percent <= kLevels; ++percent) {
    const LotTails& at = tails.emplace_back(lot, PercentLevel(percent));
    switch (TrueClassAt(percent, lower, upper)) {
      case TTrueClass::Low:
        lowCorrect.Add(at, low, exactLow);
        overall.Add(at, low, exactLow);
        gross.Add(at, high, exactHigh);
        break;
      case TTrueClass::Moderate:
        moderateCorrect.Add(at, moderate, exactModerate);
        overall.Add(at, moderate, exactModerate);
        break;
      case TTrueClass::High:
        highCorrect.Add(at, high, exactHigh);
        overall.Add(at, high, exactHigh);
        gross.Add(at, low, exactLow);
        break;
    }
  }
  return {.LowCorrect = lowCorrect.Millionths(),
          .ModerateCorrect = moderateCorrect.Millionths(),
          .HighCorrect = highCorrect.Millionths(),
          .Overall = overall.Millionths(),
          .GrossMisclassification = gross.Millionths(),
          .LowLevels = lowCorrect.Count,
          .ModerateLevels = moderateCorrect.Count,
          .HighLevels = highCorrect.Count};
}

}  // namespace lqas
