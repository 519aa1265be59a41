// SPDX-License-Identifier: MIT
// Classifying a survey of 100,000 areas from its CSV text: reading, the
// rule for each sample size, the classes and the overall coverage. Beside
// it, `lqas classify` on a million areas without the file's read: the
// table read twice and each area's line written as it is classified.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/discarding_stream.h"
#include "bench/generated_records.h"
#include "report/classification_report.h"
#include "requests/classification_calculation.h"

namespace {

void ClassifyHundredThousandAreas(benchmark::State& state) {
  const std::string text = lqas::bench::GeneratedSurveyTable(100'000, state.range(0) != 0);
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

// Arguments: with a population per area, the form (0 table, 1 CSV, 2 the
// totals alone).
void ClassifyAndWriteAMillionAreas(benchmark::State& state) {
  const std::string text = lqas::bench::GeneratedSurveyTable(1'000'000, state.range(0) != 0);
  constexpr lqas::TClassificationForm kForms[] = {
      lqas::TClassificationForm::Table, lqas::TClassificationForm::Csv, lqas::TClassificationForm::Summary};
  const lqas::TClassificationRequest request{.Standards = {.LowerStandard = "50", .UpperStandard = "80"},
                                             .Table = text};
  for (auto _ : state) {
    lqas::bench::DiscardingStream out;
    lqas::ClassificationWriter writer(out, kForms[state.range(1)], false);
    const lqas::TSurveyCheck check =
        lqas::CheckSurvey(request, [&writer](const lqas::TSurveyArea& area) { writer.Measure(area.Name); });
    const auto* checked = std::get_if<lqas::TCheckedSurvey>(&check);
    if (!checked) {
      state.SkipWithError("the table was refused");
      break;
    }
    writer.Begin();
    writer.End(lqas::ClassifyCheckedSurvey(request, *checked, [&writer](const lqas::TClassifiedArea& area) {
      writer.Row(lqas::ClassificationRow(area));
    }));
  }
  state.counters["table_MB"] = static_cast<double>(text.size()) / 1e6;
}

BENCHMARK(ClassifyAndWriteAMillionAreas)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
