// SPDX-License-Identifier: MIT
// Tabulating a million field records, 20 indicators over 5,000 areas, from
// their CSV text: reading, counting every answer, the classes and each
// indicator's coverage. Target: at most 2 s. Beside it, one column's
// answer list from the same text, as the records page reads it when a
// column is first shown.

#include <benchmark/benchmark.h>

#include "bench/generated_records.h"
#include "input/column_answers.h"
#include "requests/tabulation_calculation.h"

namespace {

void TabulateAMillionRecords(benchmark::State& state) {
  static const lqas::bench::TGeneratedSurvey survey = lqas::bench::GeneratedSurvey();
  const bool withAreas = state.range(0) != 0;
  for (auto _ : state) {
    lqas::TTabulationRequest request{
        .Records = survey.Records, .Indicators = survey.Indicators, .AreaColumn = "area"};
    if (withAreas) request.Areas = survey.Areas;
    auto result = lqas::Tabulate(request);
    if (!std::holds_alternative<lqas::TTabulation>(result)) state.SkipWithError("the survey was refused");
    benchmark::DoNotOptimize(result);
  }
  state.counters["records_MB"] = static_cast<double>(survey.Records.size()) / 1e6;
}

BENCHMARK(TabulateAMillionRecords)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void AnswersOfAColumnOfAMillionRecords(benchmark::State& state) {
  static const lqas::bench::TGeneratedSurvey survey = lqas::bench::GeneratedSurvey();
  for (auto _ : state) {
    auto answers = lqas::ColumnAnswers(survey.Records, "q1");
    if (!std::holds_alternative<std::vector<lqas::TAnswerCount>>(answers))
      state.SkipWithError("the column was refused");
    benchmark::DoNotOptimize(answers);
  }
}

BENCHMARK(AnswersOfAColumnOfAMillionRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
