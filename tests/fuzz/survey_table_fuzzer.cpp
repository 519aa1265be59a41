// SPDX-License-Identifier: MIT
// The table reader and the classification behind lqas classify, on any
// bytes: every input must end in a result or a fault, within the limits,
// and every result must format.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "report/classification_report.h"
#include "requests/classification_calculation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lqas;
  // The first byte, when there is one, picks a default population (or none).
  std::optional<std::int64_t> population;
  if (size > 0 && data[0] % 2 == 1) population = 1 + data[0] * 40;
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const TClassificationResult result = ClassifySurvey({.Standards = {.LowerStandard = "50",
                                                                     .UpperStandard = "80",
                                                                     .UpperErrorLevel = 10,
                                                                     .LowerErrorLevel = 10},
                                                       .DefaultPopulation = population,
                                                       .Table = table});
  if (const auto* classification = std::get_if<TClassification>(&result)) {
    const std::vector<TClassificationRow> rows = ClassificationRows(*classification);
    (void)FormatClassificationTable(rows, classification->Overall);
    (void)FormatClassificationCsv(rows);
    (void)FormatOverallCsv(rows, classification->Overall);
  } else if (const TFileFault* fault = FileFaultOf(result)) {
    (void)DescribeSurveyTableError(fault->Fault);
  }
  return 0;
}
