// SPDX-License-Identifier: MIT
// Tabulating a million field records, 20 indicators over 5,000 areas, from
// their CSV text: reading, counting every answer, the classes and each
// indicator's coverage. Target: at most 2 s. Beside it, one column's
// answer list from the same text, as the records page reads it when a
// column is first shown.

#include <benchmark/benchmark.h>

#include "bench/discarding_stream.h"
#include "bench/generated_records.h"
#include "input/column_answers.h"
#include "report/tabulation_report.h"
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

// Every cell filled: one record per area, every indicator on its column;
// the tabulation and its table as `lqas tabulate` writes it. Arguments:
// areas, indicators.
void TabulateOneRecordAreas(benchmark::State& state) {
  const lqas::bench::TGeneratedSurvey survey =
      lqas::bench::OneRecordAreas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    auto result =
        lqas::Tabulate({.Records = survey.Records, .Indicators = survey.Indicators, .AreaColumn = "area"});
    const auto* tabulation = std::get_if<lqas::TTabulation>(&result);
    if (!tabulation) state.SkipWithError("the survey was refused");
    lqas::bench::DiscardingStream discarded;
    if (tabulation) lqas::WriteTabulationTable(discarded, *tabulation);
  }
  state.counters["cells"] = static_cast<double>(state.range(0) * state.range(1));
}

BENCHMARK(TabulateOneRecordAreas)
    ->Args({10'000, 1'000})
    ->Args({1'000'000, 20})
    ->Args({100'000, 1'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK(AnswersOfAColumnOfAMillionRecords)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
