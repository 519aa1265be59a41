// SPDX-License-Identifier: MIT
// E[N] of one curtailed plan at one level, the double dynamic programme
// with its rounding: the largest simple random sample (n = 99, d = 49 at
// 50 %, where stopping takes longest), the same in an area of 1,000, three
// classes, and clusters (10 × 10; 100 × 10, the largest lot); and the
// exact sum, which decides only near a half hundredth, at 50 % and 12.34 %.

#include <benchmark/benchmark.h>

#include "designs/curtailed_sampling.h"
#include "designs/expected_interviews.h"

namespace {

using lqas::TClusterModel;
using lqas::TClusterParameterKind;

void ExpectedSampleSize(benchmark::State& state, const lqas::TCurtailedPlan& plan) {
  for (auto _ : state) {
    lqas::TExpectedSampleSize expected = lqas::ExpectedSampleSize(plan, {50, 0});
    benchmark::DoNotOptimize(expected);
  }
}

lqas::TCurtailedPlan InClusters(std::int32_t k, std::int32_t d, TClusterModel model) {
  const lqas::TClusterParameter sigma{.Kind = TClusterParameterKind::ClusterSd, .Value = {10, 0}};
  return {.Lot = lqas::ClusterLot({.Clusters = k, .PerCluster = 10, .Model = model, .Parameter = sigma}),
          .DLow = d,
          .DHigh = d};
}

BENCHMARK_CAPTURE(ExpectedSampleSize, simple_99,
                  lqas::TCurtailedPlan{.Lot = {.SampleSize = 99}, .DLow = 49, .DHigh = 49})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExpectedSampleSize, area_of_1000_99,
                  lqas::TCurtailedPlan{
                      .Lot = {.SampleSize = 99, .Population = 1000}, .DLow = 49, .DHigh = 49})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExpectedSampleSize, three_classes_99,
                  lqas::TCurtailedPlan{.Lot = {.SampleSize = 99}, .DLow = 29, .DHigh = 69})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExpectedSampleSize, beta_binomial_10x10, InClusters(10, 49, TClusterModel::BetaBinomial))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExpectedSampleSize, binomial_scaled_10x10,
                  InClusters(10, 49, TClusterModel::BinomialScaled))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExpectedSampleSize, beta_binomial_100x10, InClusters(100, 499, TClusterModel::BetaBinomial))
    ->Unit(benchmark::kMillisecond);

void ExactExpectedSampleSize(benchmark::State& state, const lqas::TExactDecimal& level) {
  const lqas::TCurtailedPlan plan{.Lot = {.SampleSize = 99}, .DLow = 49, .DHigh = 49};
  for (auto _ : state) {
    lqas::TExactRational expected = lqas::ExpectedInterviews(lqas::ExactInterviewWalk(plan, level), plan);
    benchmark::DoNotOptimize(expected);
  }
}

BENCHMARK_CAPTURE(ExactExpectedSampleSize, simple_99_at_50, lqas::TExactDecimal{50, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExactExpectedSampleSize, simple_99_at_12_34, lqas::TExactDecimal{1234, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace
