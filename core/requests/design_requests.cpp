// SPDX-License-Identifier: MIT
#include "requests/design_requests.h"

#include <algorithm>
#include <utility>

#include "calc/three_class_classification.h"
#include "calc/domain_limits.h"
#include "designs/design_risk.h"
#include "designs/lot_tails.h"
#include "input/standard_number.h"
#include "requests/cluster_fields.h"
#include "requests/field_ranges.h"
#include "report/three_class_report.h"
#include "requests/request_checks.h"

namespace lqas {

namespace {

// Turns the typed inputs of a plan search or a design curve into checked values, calculates with
// them and writes the report and CSV. Both entry points finish their checks before the calculation
// starts and return the first fault met, so the order of the checks decides which field is named.
// A plan search gathers candidate lots, hands them to FindDesignPlans and makes one row of each
// plan that comes back. A curve fills one calculation object in stages, where each stage reads
// what earlier ones stored: lot and rules, then points, then expected sizes, then the report.
constexpr TQuotedNumber Whole(std::int64_t value) { return {.Units = value}; }

template <class T>
using TReading = std::variant<T, TFieldFault>;

// The standards as the plan search reads them, then as exact decimals.
TReading<TStandardsShown> ReadStandards(std::string_view lower, std::string_view upper) {
  // The pair is checked before either text is converted, so its faults, order included, are named
  // ahead of the two conversion faults below.
  if (auto fault = CheckStandards({.LowerStandard = lower, .UpperStandard = upper}, TStandardOrder::Exact))
    return std::move(*fault);
  const std::optional<TExactDecimal> lowerExact = ExactStandardFromText(lower);
  if (!lowerExact)
    return FieldFault(TInputField::LowerStandard, TReason::NotANumber, TMessage::StandardNotANumberLower);
  const std::optional<TExactDecimal> upperExact = ExactStandardFromText(upper);
  if (!upperExact)
    return FieldFault(TInputField::UpperStandard, TReason::NotANumber, TMessage::StandardNotANumberUpper);
  // Echoed as typed, less the spaces the reader allows before a number.
  const auto shown = [](std::string_view text) {
    // For empty or all-space text find_first_not_of gives npos, and substr would throw on it; the
    // min with the size makes the result an empty string instead. "  80" is shown as "80".
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
  };
  return TStandardsShown{
      .LowerText = shown(lower), .UpperText = shown(upper), .Lower = *lowerExact, .Upper = *upperExact};
}

// The lot is optional because a plan search without clusters has no single lot to show; such a
// request passes, as does one without curtailment.
std::optional<TFieldFault> CheckCurtailment(const std::optional<TCurtailFields>& curtail,
                                            const std::optional<TLotDesign>& lot) {
  if (curtail && lot && lot->Cluster && lot->Cluster->Model == TClusterModel::Effective)
    return FieldFault(TInputField::ClusterModel, TReason::CurtailedEffectiveModel,
                      TMessage::CurtailedEffectiveModel);
  return std::nullopt;
}

// Refuses by presence alone: with clusters even a population that would be within range is a
// fault, rather than being silently ignored.
std::optional<TFieldFault> CheckNoPopulation(const std::optional<std::int64_t>& population) {
  if (!population) return std::nullopt;
  return FieldFault(TInputField::Population, TReason::PopulationWithClusters, TMessage::PopulationWithClusters);
}

// For two classes the callers pass the same d as dLow and dHigh.
TExpectedSampleSize ExpectedAt(const TLotDesign& lot, std::int32_t dLow, std::int32_t dHigh,
                               const TCurtailFields& curtail, const TExactDecimal& level) {
  return ExpectedSampleSize(
      {.Lot = lot, .DLow = dLow, .DHigh = dHigh, .Curtailment = curtail.Curtailment, .Check = curtail.Check},
      level);
}

// The lots of a plan search: k or m searched under a cluster design, or
// n = 10 … 99 within the area.
TReading<std::vector<TLotDesign>> SearchedLots(const TDesignPlanRequest& request,
                                               std::optional<TClusterSearch>& search) {
  std::vector<TLotDesign> lots;
  if (!request.Cluster) {
    // An n above the population cannot be drawn, so it is skipped: a population of 30 leaves n =
    // 10 … 30, which is 21 lots.
    for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n)
      if (!request.Population || n <= *request.Population)
        lots.push_back({.SampleSize = n, .Population = request.Population});
    return lots;
  }
  auto read = ReadClusterSearch(*request.Cluster);
  if (auto* fault = std::get_if<TFieldFault>(&read)) return std::move(*fault);
  // Set only on this path and only after a successful read, so an empty search tells
  // CalculateDesignPlans that the lots are simple random.
  search = std::get<TClusterSearch>(read);
  lots = search->OverPerCluster ? LotsByPerCluster(search->Design, search->MaxSearched)
                                : LotsByClusters(search->Design, search->MaxSearched);
  // The design was read with its searched count at 1, so limits that depend on that count can only
  // be applied lot by lot. Lots that break them are dropped, not refused: with C = 20 a lot of k =
  // 21 goes, and with D = 3 the lots of m = 1 and 2 go. Every lot here must carry a cluster
  // design, as it is dereferenced without a test.
  std::erase_if(lots, [](const TLotDesign& lot) {
    const TClusterDesign& cluster = *lot.Cluster;
    return (cluster.LotClusters && cluster.Clusters > *cluster.LotClusters) ||
           CheckParameterAgainstPerCluster(cluster.Parameter, cluster.PerCluster).has_value();
  });
  return lots;
}

std::optional<TFieldFault> CheckPlanInputs(const TDesignPlanRequest& request) {
  const TPlanFields& fields = request.Standards;
  // Error levels come before the population, whichever of the two population checks applies.
  if (auto fault = CheckErrorLevels(fields.UpperErrorLevel, fields.LowerErrorLevel)) return fault;
  if (request.Cluster) return CheckNoPopulation(request.Population);
  return CheckPopulation(request.Population);
}

}  // namespace

TRequestResult<TDesignPlanCalculation> CalculateDesignPlans(const TDesignPlanRequest& request) {
  auto standards = ReadStandards(request.Standards.LowerStandard, request.Standards.UpperStandard);
  if (auto* fault = std::get_if<TFieldFault>(&standards)) return TRequestFault{std::move(*fault)};
  if (auto fault = CheckPlanInputs(request)) return TRequestFault{std::move(*fault)};
  std::optional<TClusterSearch> cluster;
  auto lots = SearchedLots(request, cluster);
  if (auto* fault = std::get_if<TFieldFault>(&lots)) return TRequestFault{std::move(*fault)};
  // CheckCurtailment looks only at the model, which does not depend on the searched count, so one
  // lot built from the design as read is enough.
  const std::optional<TLotDesign> anyLot =
      cluster ? std::optional(ClusterLot(cluster->Design)) : std::optional<TLotDesign>();
  if (auto fault = CheckCurtailment(request.Curtail, anyLot)) return TRequestFault{std::move(*fault)};

  // A reference into the standards variant, which must therefore stay unchanged until the heading
  // has been built.
  const TStandardsShown& shown = std::get<TStandardsShown>(standards);
  const TPlanFields& fields = request.Standards;
  const std::vector<TDesignPlan> plans =
      FindDesignPlans({.Lower = shown.Lower,
                       .Upper = shown.Upper,
                       .UpperErrorLimit = fields.UpperErrorLevel,
                       .LowerErrorLimit = fields.LowerErrorLevel,
                       .Rule = request.Rule,
                       .Lots = std::move(std::get<std::vector<TLotDesign>>(lots)),
                       .FirstOnly = request.FirstOnly});
  TDesignPlanCalculation calculation{.Request = request};
  for (const TDesignPlan& plan : plans) {
    TDesignPlanRow row{.Plan = plan};
    if (request.Curtail) {
      // A plan has one decision rule, so it stands for both dLow and dHigh and the expected sizes
      // are those of two classes.
      const std::int32_t d = plan.DecisionRule;
      row.ExpectedAtLower = ExpectedAt(plan.Lot, d, d, *request.Curtail, shown.Lower);
      row.ExpectedAtUpper = ExpectedAt(plan.Lot, d, d, *request.Curtail, shown.Upper);
    }
    calculation.Rows.push_back(std::move(row));
  }
  const TDesignPlanHeading heading{
      .Standards = shown,
      .UpperErrorLevel = fields.UpperErrorLevel,
      .LowerErrorLevel = fields.LowerErrorLevel,
      .Rule = request.Rule,
      .Cluster = cluster ? std::optional(cluster->Design) : std::nullopt,
      .OverPerCluster = cluster && cluster->OverPerCluster,
      .Population = request.Population,
      .Curtailment = request.Curtail ? std::optional(request.Curtail->Curtailment) : std::nullopt};
  calculation.Report = FormatDesignPlanReport(heading, calculation.Rows);
  // The columns follow from the request and not from the rows, so they are settled even when no
  // plan was found.
  calculation.Csv =
      FormatDesignPlanCsv(request.Cluster.has_value(), request.Rule, request.Curtail.has_value(), calculation.Rows);
  return calculation;
}

namespace {

// The lot of a curve: k clusters of m, or n people at random.
TReading<TLotDesign> ReadCurveLot(const TDesignCurveRequest& request) {
  if (request.Cluster) {
    auto design = ReadClusterDesign(*request.Cluster);
    if (auto* fault = std::get_if<TFieldFault>(&design)) return std::move(*fault);
    const TLotDesign lot = ClusterLot(std::get<TClusterDesign>(design));
    // With clusters n is fixed at k × m, so a typed n may be left out but must agree if given: 30
    // clusters of 10 accept 300, while 299 is refused with 300 quoted as the value needed.
    if (request.SampleSize && *request.SampleSize != lot.SampleSize)
      return FieldFault(TInputField::SampleSize, TReason::SampleSizeNotClusterLot,
                        TMessage::SampleSizeNotClusterLot, {.Value = Whole(lot.SampleSize)});
    if (auto fault = CheckNoPopulation(request.Population)) return std::move(*fault);
    return lot;
  }
  // A missing n is taken as 0 and meets the same range check as a typed 0.
  const std::int32_t n = request.SampleSize.value_or(0);
  if (!WithinRange(TInputField::SampleSize, n))
    return FieldFault(TInputField::SampleSize, TReason::SampleSizeOutOfRange, TMessage::SampleSizeOutOfRange,
                      {.Min = Whole(kMinAnySampleSize), .Max = Whole(kMaxSampleSize)});
  if (auto fault = CheckPopulation(request.Population, n, TInputField::SampleSize)) return std::move(*fault);
  return TLotDesign{.SampleSize = n, .Population = request.Population};
}

// A d equal to n passes. A missing d arrives from CalculateDesignCurve as -1 and is refused as
// below zero.
std::optional<TFieldFault> CheckDecisionRule(std::int32_t d, std::int32_t n) {
  if (d < 0)
    return FieldFault(TInputField::DecisionRule, TReason::DecisionRuleOutOfRange, TMessage::DecisionRuleBelowZero);
  if (d > n)
    return FieldFault(TInputField::DecisionRule, TReason::DecisionRuleAboveSampleSize,
                      TMessage::DecisionRuleAboveSampleSize, {},
                      TExceedance{.Larger = TInputField::DecisionRule, .Limit = TInputField::SampleSize});
  return std::nullopt;
}

// d_low and d_high as given, or ⌊n × s / 100⌋ at each standard.
TReading<std::pair<std::int32_t, std::int32_t>> ThreeClassRules(const TDesignCurveRequest& request,
                                                                std::int32_t n) {
  // -1 marks a rule not given, and the checks below turn it into a fault. With d_low alone, say 5,
  // the test 5 >= -1 reports that d_low is not below d_high; with d_high alone, d_low is reported
  // as below zero.
  std::int32_t dLow = request.DLow.value_or(-1), dHigh = request.DHigh.value_or(-1);
  // The standards are used only when neither rule is typed, so a typed rule is never mixed with a
  // derived one. For n = 19 and standards of 40 and 70, 7.6 and 13.3 are cut to d_low = 7 and
  // d_high = 13.
  if (!request.DLow && !request.DHigh && request.LowerStandard && request.UpperStandard) {
    const TThreeClassThresholds thresholds = ThreeClassThresholds(*request.LowerStandard, *request.UpperStandard, n);
    dLow = static_cast<std::int32_t>(thresholds.Low);
    dHigh = static_cast<std::int32_t>(thresholds.High);
  }
  if (dLow < 0)
    return FieldFault(TInputField::DLow, TReason::DecisionRuleOutOfRange, TMessage::DecisionRuleBelowZero);
  if (dLow >= dHigh)
    return FieldFault(TInputField::DLow, TReason::DLowNotBelowDHigh, TMessage::DLowNotBelowDHigh);
  // Past this test 0 ≤ d_low < d_high < n holds, so at least one count lies above d_high. Small
  // samples with close standards can fail here or above, since both products may be cut to the
  // same whole number.
  if (dHigh >= n)
    return FieldFault(TInputField::DHigh, TReason::DHighNotBelowSampleSize, TMessage::DHighNotBelowSampleSize);
  return std::pair(dLow, dHigh);
}

// The step is held in hundredths of a percent, but the bounds in the fault are quoted as
// percentages, as the user types them.
std::optional<TFieldFault> CheckStep(std::int32_t step) {
  if (WithinRange(TInputField::Step, step)) return std::nullopt;
  return FieldFault(TInputField::Step, TReason::StepOutOfRange, TMessage::StepOutOfRange,
                    {.Min = PercentOfHundredths(kMinStepHundredths), .Max = PercentOfHundredths(kWholeHundredths)});
}

// The chance of the wrong side of d at one standard: a count above d when `above` is set,
// otherwise a count of at most d.
TStandardRisk RiskAt(const TLotDesign& lot, std::int32_t d, const std::string& text, const TExactDecimal& level,
                     bool above) {
  const LotTails tails(lot, level);
  const double p = above ? tails.Above(d) : tails.AtMost(d);
  // The scale of 1000 gives tenths of a percent, so 0.125 becomes 125. The exact tail is passed as
  // a callable, so it costs nothing unless the rounding asks for it, and it must be the same tail
  // as p.
  return {.StandardText = text,
          .Tenths = RoundedProbability(p, 1000, [&] { return above ? tails.ExactAbove(d) : tails.ExactAtMost(d); })};
}

void AddPoints(TDesignCurveCalculation& calculation) {
  const std::int32_t step = calculation.Request.StepHundredths;
  // Only 3 selects three classes; any other value takes the two-class path, here and in
  // CalculateDesignCurve, so the two tests must stay alike.
  if (calculation.Request.Classes == 3) {
    for (const TThreeClassPoint& point :
         ThreeClassCurve(calculation.Lot, calculation.DLow, calculation.DHigh, step))
      calculation.Points.push_back({.LevelHundredths = point.LevelHundredths,
                                    .LowMillionths = point.LowMillionths,
                                    .ModerateMillionths = point.ModerateMillionths,
                                    .HighMillionths = point.HighMillionths});
    return;
  }
  for (const TOcPoint& point : DesignCurve(calculation.Lot, calculation.DLow, step))
    calculation.Points.push_back(
        {.LevelHundredths = point.LevelHundredths, .PAboveMillionths = point.PAboveMillionths});
}

void AddExpectedSizes(TDesignCurveCalculation& calculation) {
  const auto& curtail = calculation.Request.Curtail;
  if (!curtail) return;
  // Needs the points already in place. The level is passed as an exact decimal, 2550 with two
  // places being 25.50 percent, so no binary rounding enters. In two classes DLow and DHigh both
  // hold d.
  for (TDesignCurvePoint& point : calculation.Points)
    point.Expected = ExpectedAt(calculation.Lot, calculation.DLow, calculation.DHigh, *curtail,
                                TExactDecimal{.Digits = point.LevelHundredths, .Places = 2});
}

void AddTwoClassReport(TDesignCurveCalculation& calculation, const std::optional<TStandardsShown>& standards) {
  const std::int32_t d = calculation.DLow;
  TDesignCurveHeading heading{.Lot = calculation.Lot, .DecisionRule = d};
  if (standards) {
    // The two risks take opposite tails: at the lower standard the error is a count above d, at
    // the upper standard a count of at most d.
    heading.LowerRisk = RiskAt(calculation.Lot, d, standards->LowerText, standards->Lower, true);
    heading.UpperRisk = RiskAt(calculation.Lot, d, standards->UpperText, standards->Upper, false);
  }
  calculation.Report = FormatDesignCurveTable(heading, calculation.Points);
  calculation.Csv = FormatDesignCurveCsv(calculation.Points);
}

// Empty for a simple random lot, so the heading then carries no design lines.
std::vector<std::string> DesignLines(const TLotDesign& lot) {
  if (!lot.Cluster) return {};
  return {LotDesignText(lot), ModelLine(lot.Cluster->Model)};
}

void AddThreeClassReport(TDesignCurveCalculation& calculation, const std::optional<TStandardsShown>& standards) {
  const TDesignCurveRequest& request = calculation.Request;
  std::vector<TThreeClassPoint> points;
  std::vector<TExpectedSampleSize> expected;
  for (const TDesignCurvePoint& point : calculation.Points) {
    points.push_back({.LevelHundredths = point.LevelHundredths,
                      .LowMillionths = point.LowMillionths,
                      .ModerateMillionths = point.ModerateMillionths,
                      .HighMillionths = point.HighMillionths});
    // AddExpectedSizes fills either every point or none, so this list is either empty or runs in
    // step with the points.
    if (point.Expected) expected.push_back(*point.Expected);
  }
  TThreeClassHeading heading{.SampleSize = calculation.Lot.SampleSize,
                             .DLow = calculation.DLow,
                             .DHigh = calculation.DHigh,
                             .PopulationSize = calculation.Lot.Population,
                             .DesignLines = DesignLines(calculation.Lot)};
  // The standards are named in the heading only when the rules came from them. Testing d_low alone
  // is enough, because a request with d_high but no d_low has already been refused.
  if (standards && !request.DLow) {
    heading.LowerText = standards->LowerText;
    heading.UpperText = standards->UpperText;
  }
  calculation.Report = FormatThreeClassTable(heading, points, expected);
  calculation.Csv = FormatThreeClassCsv(points, expected);
  if (request.Summary && standards) {
    calculation.Summary =
        SummariseThreeClasses(calculation.Lot, calculation.DLow, calculation.DHigh, standards->Lower, standards->Upper);
    // Appended to the report alone, after the table; the CSV keeps one kind of row.
    calculation.Report += "\n" + FormatThreeClassSummary(*calculation.Summary, standards->LowerText, standards->UpperText);
  }
}

}  // namespace

TRequestResult<TDesignCurveCalculation> CalculateDesignCurve(const TDesignCurveRequest& request) {
  // The lot comes first because the rules are checked against its n, and for three classes may be
  // derived from it.
  auto lot = ReadCurveLot(request);
  if (auto* fault = std::get_if<TFieldFault>(&lot)) return TRequestFault{std::move(*fault)};
  TDesignCurveCalculation calculation{.Request = request, .Lot = std::get<TLotDesign>(lot)};
  const std::int32_t n = calculation.Lot.SampleSize;
  if (request.Classes == 3) {
    auto rules = ThreeClassRules(request, n);
    if (auto* fault = std::get_if<TFieldFault>(&rules)) return TRequestFault{std::move(*fault)};
    std::tie(calculation.DLow, calculation.DHigh) = std::get<std::pair<std::int32_t, std::int32_t>>(rules);
  } else {
    // Both fields take d, so later steps can pass the pair without asking how many classes there
    // are.
    calculation.DLow = calculation.DHigh = request.DecisionRule.value_or(-1);
    if (auto fault = CheckDecisionRule(calculation.DLow, n)) return TRequestFault{std::move(*fault)};
  }
  if (auto fault = CheckStep(request.StepHundredths)) return TRequestFault{std::move(*fault)};
  std::optional<TStandardsShown> standards;
  if (request.LowerStandard && request.UpperStandard) {
    auto read = ReadStandards(*request.LowerStandard, *request.UpperStandard);
    if (auto* fault = std::get_if<TFieldFault>(&read)) return TRequestFault{std::move(*fault)};
    standards = std::get<TStandardsShown>(read);
  }
  if (auto fault = CheckCurtailment(request.Curtail, calculation.Lot)) return TRequestFault{std::move(*fault)};
  // A summary needs three classes and both standards. Refusing here means that an accepted request
  // with Summary set does get one from AddThreeClassReport.
  if (request.Summary && (request.Classes != 3 || !standards))
    return TRequestFault{
        FieldFault(TInputField::LowerStandard, TReason::NotANumber, TMessage::StandardNotANumberLower)};

  // The order matters: expected sizes are written into existing points, and the reports copy both.
  AddPoints(calculation);
  AddExpectedSizes(calculation);
  if (request.Classes == 3) {
    AddThreeClassReport(calculation, standards);
  } else {
    AddTwoClassReport(calculation, standards);
  }
  return calculation;
}

}  // namespace lqas
