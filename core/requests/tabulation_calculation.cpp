// SPDX-License-Identifier: MIT
#include "requests/tabulation_calculation.h"

#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

namespace {

// Each indicator's rules, class counts and coverage. The cells are read
// area by area, as they are laid out, with every indicator's sums at hand;
// each indicator still sees its areas in their order, its coverage's
// weights summed before its terms.
void Classify(TTabulation& tabulation, const std::vector<TIndicatorDefinition>& definitions,
              const TTabulationRequest& request) {
  // Indicators must be filled from the same definitions, in the same order, since index k picks
  // the classifier, the counts, the rules and the summary alike.
  const std::size_t indicators = tabulation.Indicators.size();
  std::vector<StandardsClassifier> classifiers;
  classifiers.reserve(indicators);
  for (const TIndicatorDefinition& indicator : definitions)
    classifiers.emplace_back(TStandardsClassification{.LowerText = indicator.LowerText,
                                                      .UpperText = indicator.UpperText,
                                                      .Lower = indicator.Lower,
                                                      .Upper = indicator.Upper,
                                                      .Classes = indicator.Classes,
                                                      .UpperErrorLevel = request.UpperErrorLevel,
                                                      .LowerErrorLevel = request.LowerErrorLevel,
                                                      .Convention = request.Convention});
  tabulation.Rules.resize(indicators);
  tabulation.Summaries.resize(indicators);
  // Visits area by area and, within each, indicator by indicator, passing on pairs with at least
  // one answer. Both passes below use it, so they see the same samples in the same order.
  const auto forEachSample = [&tabulation, indicators](const auto& use) {
    for (const TTabulatedArea& area : tabulation.Areas) {
      // An area that was not surveyed is skipped before its row in the counts is looked at.
      if (!area.Surveyed) continue;
      for (std::size_t k = 0; k < indicators; ++k) {
        const TAnswerCounts counts = tabulation.Counts.At(area.Row, k);
        if (counts.SampleSize() == 0) continue;
        use(k, TAreaSample{.SampleSize = static_cast<std::int32_t>(counts.SampleSize()),
                           .Positives = counts.Positives,
                           .PopulationSize = area.PopulationSize});
      }
    }
  };
  std::vector<CoverageWeights> weights(indicators);
  forEachSample([&](std::size_t k, const TAreaSample& sample) {
    IndicatorRules& rules = tabulation.Rules[k];
    const TAreaDecision* rule = rules.Find(sample.SampleSize, sample.PopulationSize);
    // A rule is worked out for the first area with a given n and N and found again for the rest.
    // Two areas of 19 in the same population need one rule, even with different positives.
    if (!rule) rule = &rules.Add(sample.SampleSize, sample.PopulationSize, classifiers[k].Classify(sample));
    // The class is taken afresh from this sample's positives, because the decision kept under the
    // rule may carry the class of the area that first needed it.
    ++tabulation.Summaries[k].Classes[static_cast<std::size_t>(ClassUnder(*rule, sample.Positives))];
    weights[k].Add(sample);
  });
  // Each sum starts from its indicator's weights, so this has to wait until the first pass has
  // seen every sample.
  std::vector<CoverageSum> coverage(weights.begin(), weights.end());
  forEachSample([&](std::size_t k, const TAreaSample& sample) { coverage[k].Add(sample); });
  for (std::size_t k = 0; k < indicators; ++k) {
    TIndicatorSummary& summary = tabulation.Summaries[k];
    summary.Areas = static_cast<std::int64_t>(weights[k].Areas());
    // An indicator with no sampled area keeps the default Overall, and no result is asked of an
    // empty sum.
    if (summary.Areas > 0) summary.Overall = coverage[k].Result();
  }
}

}  // namespace

// Checks the request, then reads the indicators, the areas file if there is one, and the records,
// and returns the first fault met. The records come last because counting them needs the
// definitions and any listed areas.
TTabulationResult Tabulate(const TTabulationRequest& request) {
  if (auto fault = CheckTabulationRequest(request)) return TRequestFault{std::move(*fault)};
  TIndicatorReading indicators = ReadIndicatorDefinitions(request.Indicators);
  if (auto* fault = std::get_if<TCsvFault>(&indicators))
    return TRequestFault{TFileFault{TFaultFile::Indicators, std::move(*fault)}};
  // Stays empty when no areas file was given, which CountRecords can tell apart from a file whose
  // list has no areas.
  std::optional<std::vector<TListedArea>> areas;
  if (request.Areas) {
    TAreasReading reading = ReadAreasFile(*request.Areas);
    if (auto* fault = std::get_if<TCsvFault>(&reading))
      return TRequestFault{TFileFault{TFaultFile::Areas, std::move(*fault)}};
    areas = std::move(std::get<std::vector<TListedArea>>(reading));
  }
  const auto& definitions = std::get<std::vector<TIndicatorDefinition>>(indicators);
  auto counted = CountRecords(request.Records, request.AreaColumn, definitions, areas, request.Cancelled,
                              request.OnProgress);
  if (auto* fault = std::get_if<TFileFault>(&counted)) return TRequestFault{std::move(*fault)};
  TRecordsCount& count = std::get<TRecordsCount>(counted);
  TTabulation tabulation;
  // The counts move as a whole, so the row each area carries still finds its cells.
  tabulation.Counts = std::move(count.Counts);
  for (const TIndicatorDefinition& definition : definitions)
    tabulation.Indicators.push_back({definition.Name, definition.Classes});
  tabulation.Areas.reserve(count.Areas.size());
  for (TCountedArea& area : count.Areas)
    tabulation.Areas.push_back({std::move(area.Name), area.PopulationSize, area.Surveyed, area.Row});
  // Reads the counts, indicators and areas filled in above, so it has to come last.
  Classify(tabulation, definitions, request);
  return tabulation;
}

}  // namespace lqas
