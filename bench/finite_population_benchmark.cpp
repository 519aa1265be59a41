// SPDX-License-Identifier: MIT
// The finite-population search + report (reading, hypergeometric risks in
// double with their exact fallbacks, the report), and the operating
// characteristic over its finest grid, infinite (0) and in an area.

#include <benchmark/benchmark.h>

#include "calc/decision_rules.h"
#include "calc/operating_characteristic.h"
#include "requests/plan_calculation.h"

namespace {

// Times the plan search with its report, one operating characteristic curve and two decision rule
// tables. The Arg of each registration reaches the function as state.range(0) and is the
// population. The search takes it as it is, while the other three set a population only when it is
// above 0. Inputs are built before the loop over state, so the timing covers the calls, and
// DoNotOptimize keeps the compiler from dropping a result that nothing reads.
void FinitePopulationCalculation(benchmark::State& state, const lqas::TPlanFields& fields) {
  const auto population = static_cast<std::int64_t>(state.range(0));
  for (auto _ : state) {
    lqas::TPlanCalculationResult result = lqas::CalculatePlans(fields, population);
    benchmark::DoNotOptimize(result);
  }
}

// The standards are texts, so reading them is part of each timed call.
BENCHMARK_CAPTURE(FinitePopulationCalculation, largest,
                  lqas::TPlanFields{.LowerStandard = "0",
                                    .UpperStandard = "99",
                                    .UpperErrorLevel = 20,
                                    .LowerErrorLevel = 20})
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FinitePopulationCalculation, typical,
                  lqas::TPlanFields{.LowerStandard = "50",
                                    .UpperStandard = "80",
                                    .UpperErrorLevel = 10,
                                    .LowerErrorLevel = 10})
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// 10,001 levels, 0.00 % to 100.00 % by 0.01 %.
void OperatingCharacteristicCurve(benchmark::State& state) {
  std::optional<std::int64_t> population;
  // With Arg(0) the optional stays empty, which is not the same as holding 0: the empty one asks
  // for the infinite case.
  if (state.range(0) > 0) population = state.range(0);
  for (auto _ : state) {
    auto points = lqas::OperatingCharacteristic(19, 5, 1, population);
    benchmark::DoNotOptimize(points);
  }
}

BENCHMARK(OperatingCharacteristicCurve)
    ->Arg(0)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The default table: n 12 … 30, targets 10 … 95 % by 5, gap 30.
void DefaultDecisionRuleTable(benchmark::State& state) {
  lqas::TRuleTableRequest request;
  if (state.range(0) > 0) request.PopulationSize = state.range(0);
  for (auto _ : state) {
    auto cells = lqas::DecisionRuleTable(request);
    benchmark::DoNotOptimize(cells);
  }
}

BENCHMARK(DefaultDecisionRuleTable)
    ->Arg(0)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The largest grid: n 1 … 99, targets 1 … 99 % by 1 (9,801 cells), gap 30.
void FullDecisionRuleTable(benchmark::State& state) {
  // Targets are in hundredths of a percent: 100 is 1 % and 9900 is 99 %, so the step of 100 gives
  // (9900 - 100) / 100 + 1 = 99 targets for each of the 99 sample sizes. Fields not named here
  // keep their defaults.
  lqas::TRuleTableRequest request{
      .FirstSampleSize = 1, .LastSampleSize = 99, .FirstTarget = 100, .LastTarget = 9900, .TargetStep = 100};
  if (state.range(0) > 0) request.PopulationSize = state.range(0);
  for (auto _ : state) {
    auto cells = lqas::DecisionRuleTable(request);
    benchmark::DoNotOptimize(cells);
  }
}

BENCHMARK(FullDecisionRuleTable)
    ->Arg(0)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
