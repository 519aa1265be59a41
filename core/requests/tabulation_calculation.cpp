// SPDX-License-Identifier: MIT
#include "requests/tabulation_calculation.h"

#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

namespace {

void Classify(TTabulation& tabulation, const std::vector<TIndicatorDefinition>& definitions,
              const TTabulationRequest& request) {
  const std::size_t indicators = tabulation.Indicators.size();
  tabulation.Summaries.resize(indicators);
  for (std::size_t k = 0; k < indicators; ++k) {
    const TIndicatorDefinition& indicator = definitions[k];
    StandardsClassifier classifier({.LowerText = indicator.LowerText,
                                    .UpperText = indicator.UpperText,
                                    .Lower = indicator.Lower,
                                    .Upper = indicator.Upper,
                                    .Classes = indicator.Classes,
                                    .UpperErrorLevel = request.UpperErrorLevel,
                                    .LowerErrorLevel = request.LowerErrorLevel,
                                    .Convention = request.Convention});
    TIndicatorSummary& summary = tabulation.Summaries[k];
    std::vector<TAreaSample> samples;
    for (std::size_t a = 0; a < tabulation.Areas.size(); ++a) {
      TTabulatedCell& cell = tabulation.Cells[a * indicators + k];
      if (cell.Counts.SampleSize() == 0) continue;
      const TAreaSample sample{.SampleSize = static_cast<std::int32_t>(cell.Counts.SampleSize()),
                               .Positives = cell.Counts.Positives,
                               .PopulationSize = tabulation.Areas[a].PopulationSize};
      cell.Decision = classifier.Classify(sample);
      ++summary.Classes[static_cast<std::size_t>(cell.Decision->Class)];
      samples.push_back(sample);
    }
    summary.Areas = static_cast<std::int64_t>(samples.size());
    if (!samples.empty()) summary.Overall = OverallCoverage(samples);
  }
}

}  // namespace

TTabulationResult Tabulate(const TTabulationRequest& request) {
  if (auto fault = CheckTabulationRequest(request)) return std::move(*fault);
  TIndicatorReading indicators = ReadIndicatorDefinitions(request.Indicators);
  if (auto* fault = std::get_if<TCsvFault>(&indicators))
    return TTabulationFault{TTabulationFile::Indicators, std::move(*fault)};
  std::optional<std::vector<TListedArea>> areas;
  if (request.Areas) {
    TAreasReading reading = ReadAreasFile(*request.Areas);
    if (auto* fault = std::get_if<TCsvFault>(&reading))
      return TTabulationFault{TTabulationFile::Areas, std::move(*fault)};
    areas = std::move(std::get<std::vector<TListedArea>>(reading));
  }
  const auto& definitions = std::get<std::vector<TIndicatorDefinition>>(indicators);
  auto counted = CountRecords(request.Records, request.AreaColumn, definitions, areas, request.Cancelled,
                              request.OnProgress);
  if (auto* fault = std::get_if<TTabulationFault>(&counted)) return std::move(*fault);
  TRecordsCount& count = std::get<TRecordsCount>(counted);
  TTabulation tabulation;
  for (const TIndicatorDefinition& definition : definitions)
    tabulation.Indicators.push_back({definition.Name, definition.Classes});
  for (TCountedArea& area : count.Areas)
    tabulation.Areas.push_back({std::move(area.Name), area.PopulationSize, area.Surveyed});
  tabulation.Cells.reserve(count.Counts.size());
  for (const TAnswerCounts& counts : count.Counts) tabulation.Cells.push_back({counts});
  Classify(tabulation, definitions, request);
  return tabulation;
}

}  // namespace lqas
