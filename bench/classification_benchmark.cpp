// SPDX-License-Identifier: MIT
// Classifying a survey of 100,000 areas from its CSV text: reading, the
// rule for each sample size, the classes and the overall coverage.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "requests/classification_calculation.h"

namespace {

std::string SurveyText(int areas, bool withPopulation) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> size(10, 99);
  std::string text = withPopulation ? "area,n,positives,population\n" : "area,n,positives\n";
  for (int k = 0; k < areas; ++k) {
    const int n = size(random);
    text.append("Area ").append(std::to_string(k)).append(",").append(std::to_string(n)).append(",");
    text.append(std::to_string(std::uniform_int_distribution<int>(0, n)(random)));
    if (withPopulation)
      text.append(",").append(std::to_string(std::uniform_int_distribution<int>(n, 5000)(random)));
    text.append("\n");
  }
  return text;
}

void ClassifyHundredThousandAreas(benchmark::State& state) {
  const std::string text = SurveyText(100'000, state.range(0) != 0);
  for (auto _ : state) {
    auto result =
        lqas::ClassifySurvey({.Standards = {.LowerStandard = "50", .UpperStandard = "80"}, .Table = text});
    benchmark::DoNotOptimize(result);
  }
}

BENCHMARK(ClassifyHundredThousandAreas)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
