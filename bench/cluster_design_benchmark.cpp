// SPDX-License-Identifier: MIT
// Cluster designs: the plan search over k = 1 … 100 clusters of 10 (every
// lot's tails at both standards, every rule), one curve, and the exact
// tails that decide near an edge, built once per lot and level.

#include <benchmark/benchmark.h>

#include "designs/design_curve.h"
#include "designs/design_plan_search.h"

namespace {

using lqas::TClusterModel;
using lqas::TClusterParameterKind;

// One cluster is just a starting value: the search runs over a range of cluster counts, and the
// curve and tail benchmarks overwrite the count with their argument.
lqas::TClusterDesign TenPerCluster(TClusterModel model, TClusterParameterKind kind, lqas::TExactDecimal value,
                                   std::int32_t clusters = 1) {
  return {.Clusters = clusters, .PerCluster = 10, .Model = model, .Parameter = {.Kind = kind, .Value = value}};
}

// The value is a whole number and its count of decimals, so {1, 1} is 0.1 and {10, 0} below is 10.
const lqas::TClusterDesign kIccTenth = TenPerCluster(TClusterModel::BetaBinomial, TClusterParameterKind::Icc, {1, 1});
const lqas::TClusterDesign kSdTen =
    TenPerCluster(TClusterModel::BinomialScaled, TClusterParameterKind::ClusterSd, {10, 0});

void ClusterPlanSearch(benchmark::State& state, lqas::TClusterDesign design, lqas::TExactDecimal lower,
                       lqas::TExactDecimal upper, lqas::TRiskRule rule) {
  // The lots are laid out once outside the loop, so the time measured is that of the search alone.
  const lqas::TDesignPlanSearch search{.Lower = lower,
                                       .Upper = upper,
                                       .Rule = rule,
                                       .Lots = lqas::LotsByClusters(design, lqas::kDefaultMaxClusters)};
  for (auto _ : state) {
    auto plans = lqas::FindDesignPlans(search);
    // Keeps the compiler from dropping a search whose plans nobody reads.
    benchmark::DoNotOptimize(plans);
  }
}

BENCHMARK_CAPTURE(ClusterPlanSearch, beta_binomial_icc_tenth_90_95, kIccTenth, {90, 0}, {95, 0},
                  lqas::TRiskRule::WholePercent)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Same design and standards as the capture above, so the difference in time is the cost of the
// exact rule.
BENCHMARK_CAPTURE(ClusterPlanSearch, beta_binomial_icc_tenth_90_95_exact_rule, kIccTenth, {90, 0}, {95, 0},
                  lqas::TRiskRule::Exact)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Five repetitions are run and only their aggregates, such as mean and deviation, are printed.
BENCHMARK_CAPTURE(ClusterPlanSearch, binomial_scaled_sd_ten_75_90, kSdTen, {75, 0}, {90, 0},
                  lqas::TRiskRule::WholePercent)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// P(above) at 0 … 100 % by 1 % (the default step) for k clusters of 10.
void ClusterCurve(benchmark::State& state, lqas::TClusterDesign design) {
  // design is a copy, so setting the count leaves the shared constant as it was for the next run.
  design.Clusters = static_cast<std::int32_t>(state.range(0));
  const lqas::TLotDesign lot = lqas::ClusterLot(design);
  for (auto _ : state) {
    // The rule sits at four fifths of the sample: 48 of 60 for 6 clusters, 800 of 1,000 for 100.
    // The last argument is the step in hundredths of a percent.
    auto curve = lqas::DesignCurve(lot, lot.SampleSize * 4 / 5, 100);
    benchmark::DoNotOptimize(curve);
  }
}

BENCHMARK_CAPTURE(ClusterCurve, beta_binomial_icc_tenth, kIccTenth)
    ->Arg(6)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ClusterCurve, binomial_scaled_sd_ten, kSdTen)
    ->Arg(6)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The exact distribution of k clusters of 10 at 90 %, as the first exact
// tail of a lot builds it.
void ClusterExactTails(benchmark::State& state, lqas::TClusterDesign design) {
  design.Clusters = static_cast<std::int32_t>(state.range(0));
  const lqas::TLotDesign lot = lqas::ClusterLot(design);
  for (auto _ : state) {
    // The tails are constructed inside the loop on purpose: an object kept across iterations would
    // already hold its distribution, and only the first pass would measure the building.
    const lqas::LotTails tails(lot, {90, 0});
    // The cut lies at the level itself, 90 % of the sample: 54 of 60, 333 of 370 or 900 of 1,000.
    auto tail = tails.ExactAtMost(lot.SampleSize * 9 / 10);
    benchmark::DoNotOptimize(tail);
  }
}

// The three counts show how the cost of exact arithmetic grows with the lot, from 60 to 1,000
// interviews.
BENCHMARK_CAPTURE(ClusterExactTails, beta_binomial_icc_tenth, kIccTenth)
    ->Arg(6)
    ->Arg(37)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClusterExactTails, binomial_scaled_sd_ten, kSdTen)->Arg(6)->Arg(37)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
