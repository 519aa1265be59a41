// SPDX-License-Identifier: MIT
#include "designs/curtailed_sampling.h"

#include <cmath>

#include "arithmetic/contract.h"
#include "calc/hypergeometric_risks.h"
#include "designs/expected_interviews.h"

namespace lqas {

namespace {

// The double sum is good to far better than this share of its value; a
// hundredth nearer than that to a half is left to the exact sum.
constexpr double kDoubtful = 1e-9;

template <class ExactValue>
std::int64_t NearestHundredth(double value, ExactValue exactValue) {
  const double hundredths = value * 100;
  const double below = std::floor(hundredths);
  const double margin = kDoubtful * std::max(1.0, hundredths);
  if (std::abs(hundredths - below - 0.5) < margin) {
    const TExactRational exact = exactValue();
    return ExactRounded(numerator(exact), denominator(exact), 100);
  }
  return static_cast<std::int64_t>(below) + (hundredths - below > 0.5 ? 1 : 0);
}

}  // namespace

TExpectedSampleSize ExpectedSampleSize(const TCurtailedPlan& plan, const TExactDecimal& levelPercent) {
  LQAS_EXPECTS(!plan.Lot.Cluster || plan.Lot.Cluster->Model != TClusterModel::Effective);
  LQAS_EXPECTS(0 <= plan.DLow && plan.DLow <= plan.DHigh && plan.DHigh <= plan.Lot.SampleSize);
  const double value = ExpectedInterviews(InterviewWalk(plan, levelPercent), plan);
  return {.Value = value, .Hundredths = NearestHundredth(value, [&] {
                            return ExpectedInterviews(ExactInterviewWalk(plan, levelPercent), plan);
                          })};
}

}  // namespace lqas
