// SPDX-License-Identifier: MIT
#include "designs/curtailed_sampling.h"

#include "arithmetic/contract.h"
#include "designs/design_risk.h"
#include "designs/expected_interviews.h"

namespace lqas {

TExpectedSampleSize ExpectedSampleSize(const TCurtailedPlan& plan, const TExactDecimal& levelPercent) {
  LQAS_EXPECTS(!plan.Lot.Cluster || plan.Lot.Cluster->Model != TClusterModel::Effective);
  LQAS_EXPECTS(0 <= plan.DLow && plan.DLow <= plan.DHigh && plan.DHigh <= plan.Lot.SampleSize);
  const double value = ExpectedInterviews(InterviewWalk(plan, levelPercent), plan);
  // Rounded as a probability is: E[N] too is known to 1e-12 relative.
  return {.Value = value, .Hundredths = RoundedProbability(value, 100, [&] {
                            return ExpectedInterviews(ExactInterviewWalk(plan, levelPercent), plan);
                          })};
}

}  // namespace lqas
