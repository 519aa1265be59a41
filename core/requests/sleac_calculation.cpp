// SPDX-License-Identifier: MIT
#include "requests/sleac_calculation.h"

#include <algorithm>

#include "arithmetic/contract.h"
#include "calc/domain_limits.h"
#include "calc/three_class_classification.h"
#include "catalogue/message_filling.h"
#include "input/standard_number.h"
#include "requests/field_ranges.h"
#include "requests/request_checks.h"
#include "requests/standards_classifier.h"

namespace lqas {

namespace {

// Both proportions of every area classified with one pair of standards.
class SleacClassifier {
 public:
  // Keeps the standards in two forms: lower_ and upper_ give the thresholds for three classes, and
  // rules_ gives the decision rule. rules_ is therefore set to two classes whatever the request
  // asks for.
  SleacClassifier(const TSleacRequest& request, const TPlanCriteria& criteria)
      : classes_(request.Classes),
        lower_(request.Standards.LowerStandard),
        upper_(request.Standards.UpperStandard),
        rules_({.LowerText = request.Standards.LowerStandard,
                .UpperText = request.Standards.UpperStandard,
                .Lower = criteria.LowerStandard,
                .Upper = criteria.UpperStandard,
                .Classes = 2,
                .UpperErrorLevel = criteria.UpperErrorLimit,
                .LowerErrorLevel = criteria.LowerErrorLimit,
                .Convention = request.Convention}) {}

  // No cases gives no class at all, which differs from NoRule: that one means there are cases but
  // no decision rule for so many.
  std::optional<TAreaClass> Classify(const TProportionCount& proportion) {
    if (proportion.Total == 0) return std::nullopt;
    // Thresholds come from this proportion's own total. With standards 20 and 50 and 45 cases they
    // are ⌊9⌋ = 9 and ⌊22.5⌋ = 22.
    if (classes_ == 3)
      return ThreeWayClass(proportion.Positives, {.LowThreshold = lower_.FloorAt(proportion.Total),
                                                  .HighThreshold = upper_.FloorAt(proportion.Total)});
    // Must stay after the three-class branch, whose thresholds hold for any n. It also keeps the
    // narrowing to 32 bits below within range.
    if (proportion.Total > kMaxSampleSize) return TAreaClass::NoRule;
    // No population is passed, so the rule is that of an infinite population even when the area's
    // row has one.
    return rules_
        .Classify({.SampleSize = static_cast<std::int32_t>(proportion.Total), .Positives = proportion.Positives})
        .Class;
  }

 private:
  std::int32_t classes_;
  StandardPositives lower_, upper_;
  StandardsClassifier rules_;
};

// The cases an area's population has to hold for its finite-population
// factor, at its population's column.
std::optional<TCsvFault> PopulationFault(const TSleacArea& area, const TSleacFigures& figures) {
  const std::int64_t cases = figures.TreatmentCoverage.Total;
  // An area without a population has nothing to exceed, and a total equal to the population is
  // accepted: 100 cases in 100 pass, 101 are refused.
  if (!area.PopulationSize || cases <= *area.PopulationSize) return std::nullopt;
  return CsvFault(area.Line, area.PopulationColumn, TFileReason::CasesAbovePopulation, {std::to_string(cases)});
}

// Pools one proportion over the areas. The member pointer picks which one, so case finding and
// treatment coverage go through the same steps.
TSleacPooled Pooled(const std::vector<TSleacClassifiedArea>& areas, TProportionCount TSleacFigures::* figure) {
  TSleacPooled pooled;
  std::vector<TProportionCount> proportions;
  std::vector<TAreaSample> samples;
  proportions.reserve(areas.size());
  for (const TSleacClassifiedArea& area : areas) {
    const TProportionCount& proportion = area.Figures.*figure;
    // Added before the test for zero, so the homogeneity test receives every area's proportion,
    // while the estimate gets those with cases.
    proportions.push_back(proportion);
    if (proportion.Total == 0) {
      ++pooled.AreasLeftOut;
      continue;
    }
    samples.push_back({.SampleSize = static_cast<std::int32_t>(proportion.Total),
                       .Positives = proportion.Positives,
                       .PopulationSize = area.Area.PopulationSize});
  }
  // With no cases in any area the estimate keeps its default, and AreasLeftOut equals the number
  // of areas.
  if (!samples.empty()) pooled.Estimate = OverallCoverage(samples);
  pooled.Test = HomogeneityTest(proportions);
  return pooled;
}

// The decimal as a count of 10^−places.
std::int64_t Scaled(const TExactStandard& standard, std::int32_t places) {
  // Expects places to be at least the standard's own. For 20.5, held as 205 with one place, two
  // places give 2050.
  std::int64_t value = standard.Digits;
  for (std::int32_t k = standard.Places; k < places; ++k) value *= 10;
  return value;
}

// Fills Report and Csv from the finished calculation, so the areas, the overall figures and the
// warnings must be in place before the call.
void WriteReports(const TSleacRequest& request, TSleacCalculation& calculation) {
  TSleacHeading heading{.LowerText = request.Standards.LowerStandard,
                        .UpperText = request.Standards.UpperStandard,
                        .Classes = request.Classes,
                        .RecoveringFactor = request.RecoveringFactor};
  // Warnings go into the report in English. The calculation keeps their identifiers, so a front
  // end can still word them itself.
  for (TMessage warning : calculation.Warnings) heading.Warnings.push_back(FilledMessage(warning, kEnglishColumn, {}));
  if (request.Overall) {
    calculation.Report = FormatSleacOverall(heading, calculation.Overall);
    calculation.Csv = FormatSleacOverallCsv(calculation.Overall);
  } else {
    const std::vector<TSleacRow> rows = SleacRows(calculation);
    calculation.Report = FormatSleacTable(heading, rows);
    calculation.Csv = FormatSleacCsv(rows);
  }
}

}  // namespace

// Reads the standards first, then applies the checks shared with classification, then the
// recovering factor's range; the first fault found is returned. Only the standards are handed to
// the shared check, so it sees defaults for everything else and does not judge this request's
// Classes.
std::optional<TFieldFault> CheckSleacRequest(const TSleacRequest& request) {
  const TCriteriaReading reading = ReadPlanCriteria(request.Standards, TStandardOrder::Exact);
  if (const auto* fault = std::get_if<TFieldFault>(&reading)) return *fault;
  if (auto fault = CheckClassificationRequest({.Standards = request.Standards})) return fault;
  if (!WithinRange(TInputField::RecoveringFactor, request.RecoveringFactor))
    return FieldFault(TInputField::RecoveringFactor, TReason::RecoveringFactorOutOfRange,
                      TMessage::RecoveringFactorOutOfRange,
                      {.Min = TQuotedNumber{.Units = kMinRecoveringFactor},
                       .Max = TQuotedNumber{.Units = kMaxRecoveringFactor}});
  return std::nullopt;
}

bool SleacStandardsClose(const TPlanFields& standards) {
  const auto lower = ExactStandardFromText(standards.LowerStandard);
  const auto upper = ExactStandardFromText(standards.UpperStandard);
  if (!lower || !upper) {
    // More decimals than held exactly: so close to a whole point that the
    // Single values tell the gap as well.
    const TCriteriaReading reading = ReadPlanCriteria(standards, TStandardOrder::Exact);
    // Taking the criteria without a test relies on the standards having passed CheckSleacRequest,
    // which makes the same reading; std::get throws on a reading that holds a fault.
    const auto& criteria = std::get<TPlanCriteria>(reading);
    return static_cast<double>(criteria.UpperStandard) - static_cast<double>(criteria.LowerStandard) <
           static_cast<double>(kSleacStandardsGap);
  }
  // Both standards and the gap are brought to the larger number of places and compared as
  // integers, so no binary rounding can tip a gap of exactly 30.
  const std::int32_t places = std::max(lower->Places, upper->Places);
  std::int64_t gap = kSleacStandardsGap;
  for (std::int32_t k = 0; k < places; ++k) gap *= 10;
  // For 20.5 and 50 the scale is one place: 500 − 205 = 295 is less than 300, so they are close.
  // For 20 and 50 the difference is 30, which is not less than 30, so they are not.
  return Scaled(*upper, places) - Scaled(*lower, places) < gap;
}

// Settles faults in the request before the table is read, and faults in the table before any
// pooling. The first area at fault ends the calculation, and no partial result is returned.
TSleacResult CalculateSleac(const TSleacRequest& request) {
  if (auto fault = CheckSleacRequest(request)) return TRequestFault{std::move(*fault)};
  // The number of classes is a precondition on the caller, not a fault reported to whoever typed
  // the request.
  LQAS_EXPECTS(request.Classes == 2 || request.Classes == 3);
  TSleacTableReading reading = ReadSleacTable(request.Table);
  if (auto* fault = std::get_if<TCsvFault>(&reading))
    return TRequestFault{TFileFault{TFaultFile::SurveyTable, std::move(*fault)}};
  // CheckSleacRequest has already made this same reading without a fault, so it holds criteria
  // here.
  const TPlanCriteria criteria = std::get<TPlanCriteria>(ReadPlanCriteria(request.Standards, TStandardOrder::Exact));
  SleacClassifier classifier(request, criteria);
  TSleacCalculation calculation;
  auto& areas = std::get<std::vector<TSleacArea>>(reading);
  calculation.Areas.reserve(areas.size());
  for (TSleacArea& area : areas) {
    // The figures are taken and the population is checked while the area is still whole; the push
    // below moves the area out of the reading.
    const TSleacFigures figures = SleacFigures(area.Counts, request.RecoveringFactor);
    if (auto fault = PopulationFault(area, figures))
      return TRequestFault{TFileFault{TFaultFile::SurveyTable, std::move(*fault)}};
    calculation.Areas.push_back({.Area = std::move(area),
                                 .Figures = figures,
                                 .CaseFindingClass = classifier.Classify(figures.CaseFinding),
                                 .TreatmentClass = classifier.Classify(figures.TreatmentCoverage)});
  }
  // Pooling reads the areas from the calculation, since those in the reading have been moved from
  // by now.
  calculation.Overall = {.CaseFinding = Pooled(calculation.Areas, &TSleacFigures::CaseFinding),
                         .TreatmentCoverage = Pooled(calculation.Areas, &TSleacFigures::TreatmentCoverage)};
  if (SleacStandardsClose(request.Standards)) calculation.Warnings.push_back(TMessage::StandardsCloseTogether);
  WriteReports(request, calculation);
  return calculation;
}

// Copies what the table and the CSV show of each area, in the areas' order, and leaves the
// calculation unchanged.
std::vector<TSleacRow> SleacRows(const TSleacCalculation& calculation) {
  std::vector<TSleacRow> rows;
  rows.reserve(calculation.Areas.size());
  for (const TSleacClassifiedArea& area : calculation.Areas)
    rows.push_back({.Name = area.Area.Name,
                    .Figures = area.Figures,
                    .CaseFindingClass = area.CaseFindingClass,
                    .TreatmentClass = area.TreatmentClass});
  return rows;
}

}  // namespace lqas
