// SPDX-License-Identifier: MIT
// The shipped search + report against the literal, uncached search, on the
// largest case (about 4,800 plans) and a typical one.

#include <benchmark/benchmark.h>

#include "app/memory_tuning.h"
#include "calc/cumulative_binomial_table.h"
#include "calc/plan_search.h"
#include "calc/standard_complement.h"
#include "reference/literal_plan_search.h"
#include "report/plan_csv.h"
#include "report/plan_report.h"
#include "requests/plan_calculation.h"

namespace {

// Times the plan search and its outputs on two fixed sets of criteria: together, part by part,
// from the raw texts, and with the literal search in place of the shipped one. The capture lines
// bind a function to its criteria and register it before main starts; main then sets up the
// allocator and runs what the command line selects. Only the loop over state is timed, so the
// benchmarks of a single output search once ahead of it and format the same plans again and again.
const lqas::TPlanCriteria kLargest{.LowerStandard = 0,
                                   .UpperStandard = 99,
                                   .LowerText = "0",
                                   .UpperText = "99",
                                   .UpperErrorLimit = 20,
                                   .LowerErrorLimit = 20};
// Each standard is given twice, as a number and as text. Nothing here derives one from the other,
// so a change must be made to both.
const lqas::TPlanCriteria kTypical{.LowerStandard = 50,
                                   .UpperStandard = 80,
                                   .LowerText = "50",
                                   .UpperText = "80",
                                   .UpperErrorLimit = 10,
                                   .LowerErrorLimit = 10};

void ShippedSearchAndReport(benchmark::State& state, const lqas::TPlanCriteria& criteria) {
  for (auto _ : state) {
    int progress = 0;
    // The callback is passed so that its cost is part of the time, unlike in SearchOnly, which
    // searches without one. The count starts again at 0 in each iteration and is not reported.
    const lqas::TSamplingPlans plans = lqas::FindSamplingPlans(criteria, [&] { ++progress; });
    std::string report = lqas::FormatPlanReport(criteria, plans);
    benchmark::DoNotOptimize(report);
    // Set inside the loop because plans lives only there. Each iteration overwrites the value,
    // which is the same every time for fixed criteria.
    state.counters["plans"] = static_cast<double>(plans.size());
  }
}

// The parts of the search and report above, each alone: the two tables of
// cumulative sums, the whole search, and each output of the largest case's
// plans.
void CumulativeTables(benchmark::State& state, const lqas::TPlanCriteria& criteria) {
  for (auto _ : state) {
    // The conversions of both standards are timed along with the tables. The lower standard goes
    // first.
    lqas::TCumulativeBinomialTables tables = lqas::CumulativeBinomialTables(
        lqas::QFromStandard(criteria.LowerStandard), lqas::QFromStandard(criteria.UpperStandard));
    benchmark::DoNotOptimize(tables);
  }
}

void SearchOnly(benchmark::State& state, const lqas::TPlanCriteria& criteria) {
  for (auto _ : state) {
    lqas::TSamplingPlans plans = lqas::FindSamplingPlans(criteria);
    benchmark::DoNotOptimize(plans);
  }
}

void PlanReportOnly(benchmark::State& state, const lqas::TPlanCriteria& criteria) {
  // Searched before the loop, so the time is that of formatting alone. The criteria are still
  // needed inside, as the report takes them beside the plans.
  const lqas::TSamplingPlans plans = lqas::FindSamplingPlans(criteria);
  for (auto _ : state) {
    std::string report = lqas::FormatPlanReport(criteria, plans);
    benchmark::DoNotOptimize(report);
    state.counters["bytes"] = static_cast<double>(report.size());
  }
}

void PlanCsvOnly(benchmark::State& state, const lqas::TPlanCriteria& criteria) {
  // The criteria serve only this search; the CSV is made from the plans alone.
  const lqas::TSamplingPlans plans = lqas::FindSamplingPlans(criteria);
  for (auto _ : state) {
    std::string csv = lqas::FormatPlanCsv(plans);
    benchmark::DoNotOptimize(csv);
    state.counters["bytes"] = static_cast<double>(csv.size());
  }
}

// What both front ends run: reading the texts, search and report.
void WholeCalculation(benchmark::State& state, const lqas::TPlanFields& fields) {
  for (auto _ : state) {
    // No population is passed here, in contrast to the finite-population benchmark of the same
    // function.
    lqas::TPlanCalculationResult result = lqas::CalculatePlans(fields);
    benchmark::DoNotOptimize(result);
  }
}

void LiteralSearchAndReport(benchmark::State& state, const lqas::TPlanCriteria& criteria) {
  for (auto _ : state) {
    // Only the search differs from ShippedSearchAndReport: the report and the counter are the
    // same, so unequal "plans" counters for the same criteria would show that the two searches
    // disagree.
    const lqas::TSamplingPlans plans = lqas::reference::LiteralFindSamplingPlans(criteria);
    std::string report = lqas::FormatPlanReport(criteria, plans);
    benchmark::DoNotOptimize(report);
    state.counters["plans"] = static_cast<double>(plans.size());
  }
}

BENCHMARK_CAPTURE(ShippedSearchAndReport, largest, kLargest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(ShippedSearchAndReport, typical, kTypical)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(CumulativeTables, largest, kLargest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SearchOnly, largest, kLargest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SearchOnly, typical, kTypical)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(PlanReportOnly, largest, kLargest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(PlanCsvOnly, largest, kLargest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
// The same standards and limits as kLargest, given as texts and levels, so this can be set beside
// ShippedSearchAndReport/largest to see what reading the fields adds.
BENCHMARK_CAPTURE(WholeCalculation, largest,
                  lqas::TPlanFields{.LowerStandard = "0",
                                    .UpperStandard = "99",
                                    .UpperErrorLevel = 20,
                                    .LowerErrorLevel = 20})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
// One iteration in each of three repetitions, so the search runs three times in all instead of as
// often as the library would choose. The unit is milliseconds, against microseconds for the
// shipped search: convert before comparing.
BENCHMARK_CAPTURE(LiteralSearchAndReport, largest, kLargest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LiteralSearchAndReport, typical, kTypical)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

// Measured with the allocator set up as the executables set it.
int main(int argc, char** argv) {
  // Comes before the library starts and before any benchmark allocates, so that all of them run
  // under the same allocator settings.
  lqas::KeepFreedMemoryForReuse();
  // Takes the library's own flags out of argv, so what is left for the next line is unknown and
  // ends the run with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
