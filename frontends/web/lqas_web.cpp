// SPDX-License-Identifier: MIT
// The page's entry points into the core: plain C functions that take the
// inputs as typed and return JSON or CSV text, which stays valid until the
// next call.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "calc/decision_rules.h"
#include "calc/domain_limits.h"
#include "calc/operating_characteristic.h"
#include "input/byte_source.h"
#include "input/column_answers.h"
#include "input/csv_records.h"
#include "input/file_fault.h"
#include "input/indicator_definitions_reader.h"
#include "input/population_text.h"
#include "input/standard_number.h"
#include "input/whole_number_text.h"
#include "plot/oc_plot_layout.h"
#include "report/indicators_file.h"
#include "report/oc_report.h"
#include "report/plan_csv.h"
#include "report/plan_report.h"
#include "report/rule_report.h"
#include "report/shown_name.h"
#include "report/tabulation_report.h"
#include "requests/classification_calculation.h"
#include "requests/indicators_file_fit.h"
#include "requests/oc_calculation.h"
#include "requests/oc_text.h"
#include "requests/plan_calculation.h"
#include "requests/plan_fields_text.h"
#include "requests/request_checks.h"
#include "requests/rule_grid_text.h"
#include "requests/tabulation_calculation.h"
#include "web/fault_values.h"
#include "web/json_text.h"
#include "web/summary_figures.h"

// The share of a long read done, to the page's onProgress when it set
// one: a worker posts it to the page as it goes.
EM_JS(void, lqas_report_progress, (double share), {
  if (Module.onProgress) Module.onProgress(share);
});

namespace lqas {
namespace {

std::string result;

void ReportProgress(double share) { lqas_report_progress(share); }

// The page passes -1 for "no population"; it checks the range with the
// limits of lqas_limits.
std::optional<std::int64_t> Population(double population) {
  if (population < 1) return std::nullopt;
  return static_cast<std::int64_t>(population);
}

TPlanFields Fields(const char* lower, const char* upper, int upperError, int lowerError) {
  return {.LowerStandard = lower,
          .UpperStandard = upper,
          .UpperErrorLevel = upperError,
          .LowerErrorLevel = lowerError};
}

// {"error":{"field":"lower","message":"…"}}.
template <class Result>
bool WroteRejection(const Result& calculation) {
  std::string field, message;
  const TFieldFault* fault = FieldFaultOf(calculation);
  if (!fault) return false;
  field = fault->Field == TInputField::LowerStandard ? "lower" : "upper";
  message = fault->Message;
  result = "{\"error\":{\"field\":";
  AppendJsonString(result, field);
  result += ",\"message\":";
  AppendJsonString(result, message);
  result += "}}";
  return true;
}

// {"field":…,"reason":…,"message":…,"values":{…}} with the core's stable
// names; smallestPopulation as AppendFaultValues takes it.
void AppendFault(const TFieldFault& fault, std::int64_t smallestPopulation = 1) {
  result += "{\"field\":";
  AppendJsonString(result, FieldName(fault.Field));
  result += ",\"reason\":";
  AppendJsonString(result, ReasonName(fault.Reason));
  result += ",\"message\":";
  AppendJsonString(result, fault.Message);
  result += ",\"values\":";
  AppendFaultValues(result, fault, smallestPopulation);
  result += '}';
}

// {"error":{…one fault…}}.
void WriteFault(const TFieldFault& fault, std::int64_t smallestPopulation = 1) {
  result = "{\"error\":";
  AppendFault(fault, smallestPopulation);
  result += '}';
}

bool SameGrid(const TRuleTableRequest& a, const TRuleTableRequest& b) {
  const auto fields = [](const TRuleTableRequest& r) {
    return std::tie(r.FirstSampleSize, r.LastSampleSize, r.FirstTarget, r.LastTarget, r.TargetStep, r.Gap,
                    r.UpperErrorLevel, r.LowerErrorLevel, r.PopulationSize, r.Convention);
  };
  return fields(a) == fields(b);
}

std::vector<TRuleCell>& LastRuleGrid() {
  static std::vector<TRuleCell> cells;
  return cells;
}

std::vector<std::int32_t>& RuleCellData() {
  static std::vector<std::int32_t> data;
  return data;
}

std::vector<std::int32_t>& PlanRowData() {
  static std::vector<std::int32_t> data;
  return data;
}

// The last plan's curve at every 0.2 %: a keystroke in the standards or
// the error levels mostly keeps the plan, and its curve does not depend
// on them.
const std::vector<TOcPoint>& CurvePoints(std::int32_t n, std::int32_t d,
                                         std::optional<std::int64_t> population) {
  constexpr std::int32_t kStep = 20;
  static struct {
    std::int32_t N = -1, D = -1;
    std::optional<std::int64_t> Population;
    std::vector<TOcPoint> Points;
  } last;
  if (last.N != n || last.D != d || last.Population != population) {
    last.Points = OperatingCharacteristic(n, d, kStep, population);
    last.N = n;
    last.D = d;
    last.Population = population;
  }
  return last.Points;
}

void AppendPoint(const TPlotPoint& point) {
  result += '[';
  AppendJsonPixels(result, point.X);
  result += ',';
  AppendJsonPixels(result, point.Y);
  result += ']';
}

void AppendTicks(const char* name, const std::vector<TAxisTick>& ticks) {
  result.append(",\"").append(name).append("\":[");
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (i > 0) result += ',';
    result.append("[").append(std::to_string(static_cast<int>(ticks[i].Value))).append(",");
    AppendJsonPixels(result, ticks[i].Position);
    result += ']';
  }
  result += ']';
}

void AppendLine(const std::vector<TPlotPoint>& line) {
  result += '[';
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i > 0) result += ',';
    AppendPoint(line[i]);
  }
  result += ']';
}

void AppendBox(const TPlotBox& box) {
  result += '[';
  AppendJsonPixels(result, box.Left);
  result += ',';
  AppendJsonPixels(result, box.Top);
  result += ',';
  AppendJsonPixels(result, box.Width);
  result += ',';
  AppendJsonPixels(result, box.Height);
  result += ']';
}

void AppendLayout(const TOcPlotLayout& layout) {
  result.append(",\"area\":");
  AppendBox({layout.Left, layout.Top, layout.Width, layout.Height});
  AppendTicks("xTicks", layout.XTicks);
  AppendTicks("yTicks", layout.YTicks);
  result.append(",\"standards\":[");
  for (std::size_t i = 0; i < layout.StandardLines.size(); ++i) {
    if (i > 0) result += ',';
    AppendJsonPixels(result, layout.StandardLines[i].From.X);
  }
  result.append("],\"marks\":[");
  for (std::size_t i = 0; i < layout.ErrorMarks.size(); ++i) {
    const TErrorMark& mark = layout.ErrorMarks[i];
    if (i > 0) result += ',';
    result.append("{\"from\":");
    AppendPoint(mark.Line.From);
    result.append(",\"to\":");
    AppendPoint(mark.Line.To);
    result.append(",\"pAbove\":").append(std::to_string(static_cast<int>(mark.PAbovePercent)));
    result.append(",\"lower\":").append(mark.AtLowerStandard ? "true" : "false").append("}");
  }
  result.append("],\"crossings\":[");
  for (std::size_t i = 0; i < layout.Crossings.size(); ++i) {
    if (i > 0) result += ',';
    AppendPoint(layout.Crossings[i]);
  }
  result += ']';
}

// The plans of the Operating characteristic page, by the slot the page
// gives each: the request as read, the levels of its table, and its
// curve at every 0.2 % for the plot.
struct TOcSlot {
  TOcTextRequest Reading;
  std::vector<TOcPoint> Points, PlotPoints;
};

constexpr int kOcSlots = 3;

std::vector<std::optional<TOcSlot>>& OcSlots() {
  static std::vector<std::optional<TOcSlot>> slots(kOcSlots);
  return slots;
}

// The bytes of a file the page copied in, read as the command line reads
// a file: the same limits, the same cut at an overlong line.
std::string& SurveyBytes() {
  static std::string bytes;
  return bytes;
}

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, bytes_.size() - at_);
    bytes_.copy(buffer, count, at_);
    at_ += count;
    return count;
  }
  std::optional<std::string> Failure() const override { return std::nullopt; }
  std::optional<std::size_t> ExpectedSize() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The survey table read from those bytes, and its last classification,
// which the CSV calls write.
std::string& SurveyTable() {
  static std::string table;
  return table;
}

std::optional<TClassification>& LastClassification() {
  static std::optional<TClassification> last;
  return last;
}

void AppendFaults(const std::vector<TFieldFault>& faults) {
  result = "{\"error\":[";
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (i > 0) result += ',';
    AppendFault(faults[i]);
  }
  result += "]}";
}

// One area's row: [name, n, positives, population or null, d or d_low,
// r or d_high, upper risk, lower risk (each null without a rule), class,
// flagged], as the CSV of lqas classify has them.
void AppendAreaRow(const TClassificationRow& row) {
  const auto number = [](std::optional<std::int64_t> value) {
    result += value ? std::to_string(*value) : std::string("null");
    result += ',';
  };
  result += '[';
  AppendJsonString(result, row.Area);
  result += ',';
  number(row.SampleSize);
  number(row.Positives);
  number(row.PopulationSize);
  bool flagged = false;
  if (const auto& three = row.Decision.ThreeClass) {
    for (const std::int64_t value :
         {three->LowThreshold, three->HighThreshold, three->UpperRisk, three->LowerRisk})
      number(value);
  } else {
    const TRuleChoice& rule = row.Decision.Rule;
    const bool given = rule.DecisionRule.has_value();
    number(given ? std::optional<std::int64_t>(*rule.DecisionRule) : std::nullopt);
    number(given ? std::optional<std::int64_t>(*rule.DecisionRule + 1) : std::nullopt);
    number(given ? std::optional<std::int64_t>(rule.UpperRisk) : std::nullopt);
    number(given ? std::optional<std::int64_t>(rule.LowerRisk) : std::nullopt);
    flagged = given && !rule.Within;
  }
  AppendJsonString(result, AreaClassName(row.Decision.Class));
  result.append(flagged ? ",true]" : ",false]");
}

// ,"reason":"answer-in-no-list","values":["Oui",…] and, for an indicator's
// standard, "standard":{"field":…,"reason":…}: what a page words the
// fault from in its own language.
void AppendFileReason(const TCsvFault& fault) {
  result += ",\"reason\":";
  AppendJsonString(result, FileReasonName(fault.Reason));
  result += ",\"values\":[";
  for (std::size_t i = 0; i < fault.Values.size(); ++i) {
    if (i > 0) result += ',';
    AppendJsonString(result, fault.Values[i]);
  }
  result += ']';
  if (fault.Standard) {
    result += ",\"standard\":{\"field\":";
    AppendJsonString(result, FieldName(fault.Standard->Field));
    result += ",\"reason\":";
    AppendJsonString(result, ReasonName(fault.Standard->Reason));
    result += '}';
  }
}

void AppendTableFault(const TSurveyTableError& fault) {
  result = "{\"tableError\":{\"line\":" + std::to_string(fault.Line) +
           ",\"column\":" + std::to_string(fault.Column) + ",\"message\":";
  AppendJsonString(result, fault.Message);
  result += ",\"text\":";
  AppendJsonString(result, DescribeSurveyTableError(fault));
  AppendFileReason(fault);
  result += "}}";
}

// The Survey records page's three files, by the kind the page gives:
// 0 records, 1 areas, 2 indicators, each with the command line's limits.
struct TRecordsFile {
  std::size_t MaxBytes, MaxRowBytes;
  std::string Bytes, Text;
  bool Given = false;
};

std::vector<TRecordsFile>& RecordsFiles() {
  static std::vector<TRecordsFile> files{{kMaxRecordsFileBytes, kMaxRecordsRowBytes, {}, {}},
                                         {kMaxAreasFileBytes, kMaxAreasRowBytes, {}, {}},
                                         {kMaxIndicatorsFileBytes, kMaxIndicatorsRowBytes, {}, {}}};
  return files;
}

std::optional<TTabulation>& LastTabulation() {
  static std::optional<TTabulation> last;
  return last;
}

// Fields split at a separator the CSV reader refuses in any file, so that
// no answer or name can hold one.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(separator, at);
    parts.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

// The page's definitions, as lqas_indicators_file takes them.
std::vector<TWrittenIndicator> WrittenIndicators(std::string_view definitions) {
  std::vector<TWrittenIndicator> indicators;
  for (const std::string& row : SplitAt(definitions, '\x1e')) {
    std::vector<std::string> fields = SplitAt(row, '\x1f');
    fields.resize(8);
    indicators.push_back({.Name = fields[0],
                          .Column = fields[1],
                          .Positive = SplitAt(fields[5], '\x1d'),
                          .Negative = SplitAt(fields[6], '\x1d'),
                          .Excluded = SplitAt(fields[7], '\x1d'),
                          .Lower = fields[2],
                          .Upper = fields[3],
                          .Classes = fields[4] == "3" ? 3 : 2});
  }
  return indicators;
}

void AppendCsvFault(const char* file, const TCsvFault& fault) {
  result = "{\"fault\":{\"file\":";
  AppendJsonString(result, file);
  result += ",\"line\":" + std::to_string(fault.Line) + ",\"column\":" + std::to_string(fault.Column) +
            ",\"text\":";
  AppendJsonString(result, DescribeCsvFault(fault));
  result += ",\"message\":";
  AppendJsonString(result, fault.Message);
  AppendFileReason(fault);
  result += "}}";
}

void AppendStrings(const std::vector<std::string>& texts) {
  result += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) result += ',';
    AppendJsonString(result, texts[i]);
  }
  result += ']';
}

// The rule grid's fields as the page passes them to lqas_rules.
struct TRuleFieldsText {
  const char *FirstSize, *LastSize, *FirstTarget, *LastTarget, *TargetStep, *Gap, *UpperError, *LowerError,
      *Population, *GroupSeparator;
  int Convention;
};

TRequestResult<TRuleTableRequest> ReadRuleFields(const TRuleFieldsText& text) {
  return ReadRuleGridText(
      {.FirstSampleSize = text.FirstSize,
       .LastSampleSize = text.LastSize,
       .FirstTarget = text.FirstTarget,
       .LastTarget = text.LastTarget,
       .TargetStep = text.TargetStep,
       .Gap = text.Gap,
       .UpperErrorLevel = text.UpperError,
       .LowerErrorLevel = text.LowerError,
       .Population = text.Population,
       .GroupSeparator = text.GroupSeparator,
       .Convention = text.Convention == 1 ? TRuleConvention::Table : TRuleConvention::Balanced});
}

// A population is refused only once the sample sizes are read, and may
// not be below the largest: the grid's smallest population is its last n.
void WriteRuleFault(const TFieldFault& fault, const char* lastSize) {
  WriteFault(fault, ReadWholeNumberText(lastSize).value_or(1));
}

// Why bytes cannot be read: {"text":"it is larger than 256 MiB",
// "largerThan":"256 MiB"}, the text as lqas says it after "cannot read
// FILE: ", the limit for the page to word in its own language.
void WriteReadFailure(const TReadFailure& failure) {
  result = "{\"text\":";
  AppendJsonString(result, failure.Reason);
  result += ",\"largerThan\":";
  AppendJsonString(result, failure.LargerThan);
  result += '}';
}

}  // namespace
}  // namespace lqas

using namespace lqas;

extern "C" {

// Every plan as one typed array: four numbers per plan (n, d, upper risk,
// lower risk) in lqas_plan_rows, valid until the next call. Thousands of
// plans per keystroke are then one copy, not JSON text to build and parse.
// Returns the number of plans, or -1 when refused, the reason being then
// the {"error":…} of the last result.
EMSCRIPTEN_KEEPALIVE int lqas_plan_table(const char* lower, const char* upper, int upperError, int lowerError,
                                         double population) {
  const TPlanCalculationResult calculation =
      CalculatePlansWithoutReport(Fields(lower, upper, upperError, lowerError), Population(population));
  if (WroteRejection(calculation)) return -1;
  const TSamplingPlans& plans = std::get<TPlanCalculation>(calculation).Plans;
  PlanRowData().clear();
  for (const TSamplingPlan& plan : plans) {
    PlanRowData().push_back(plan.SampleSize);
    PlanRowData().push_back(plan.DecisionRule);
    PlanRowData().push_back(static_cast<std::int32_t>(plan.UpperRisk));
    PlanRowData().push_back(static_cast<std::int32_t>(plan.LowerRisk));
  }
  return static_cast<int>(plans.size());
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* lqas_plan_rows() { return PlanRowData().data(); }

// The plans as `lqas plans --format csv` writes them; empty when refused.
EMSCRIPTEN_KEEPALIVE const char* lqas_plans_csv(const char* lower, const char* upper, int upperError,
                                                int lowerError, double population) {
  const TPlanCalculationResult calculation =
      CalculatePlansWithoutReport(Fields(lower, upper, upperError, lowerError), Population(population));
  const auto* accepted = std::get_if<TPlanCalculation>(&calculation);
  result = accepted ? FormatPlanCsv(accepted->Plans) : std::string();
  return result.c_str();
}

// One plan's curve at every 0.2 %: its points as exact integers (level in
// hundredths of a percent, P(above) in millionths), its risks at the
// standards, and where a plot of width × height puts everything.
EMSCRIPTEN_KEEPALIVE const char* lqas_curve(int n, int d, double population, const char* lower,
                                            const char* upper, int upperError, int lowerError, double width,
                                            double height) {
  // The risks alone: a step of 100 % leaves two levels to compute.
  const TOcCalculationResult calculation =
      CalculateOperatingCharacteristic({.SampleSize = n,
                                        .DecisionRule = d,
                                        .StepHundredths = 10'000,
                                        .PopulationSize = Population(population),
                                        .LowerStandard = lower,
                                        .UpperStandard = upper});
  if (WroteRejection(calculation)) return result.c_str();
  const TOcCalculation& risks = std::get<TOcCalculation>(calculation);
  const std::vector<TOcPoint>& points = CurvePoints(n, d, Population(population));
  const auto reading = ReadPlanCriteria(Fields(lower, upper, upperError, lowerError));
  const auto& criteria = std::get<TPlanCriteria>(reading);
  const TOcPlotMarks marks{.LowerStandard = criteria.LowerStandard,
                           .UpperStandard = criteria.UpperStandard,
                           .UpperErrorLevel = upperError,
                           .LowerErrorLevel = lowerError};
  const TOcPlotLayout layout =
      LayOutOcPlot({points}, marks, width, height, {.Left = 48, .Top = 14, .Right = 14, .Bottom = 42});
  result = "{\"points\":[";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) result += ',';
    result.append("[").append(std::to_string(points[i].LevelHundredths)).append(",");
    result.append(std::to_string(points[i].PAboveMillionths)).append("]");
  }
  result.append("],\"upperRisk\":").append(std::to_string(risks.Risks->UpperRisk));
  result.append(",\"lowerRisk\":").append(std::to_string(risks.Risks->LowerRisk));
  AppendLayout(layout);
  result.append(",\"line\":");
  AppendLine(layout.Curves.front());
  result += '}';
  return result.c_str();
}

// One plan of the Operating characteristic page into slot 0, 1 or 2, its
// fields as typed: {"n":19,"d":12,"r":13,"population":-1,"upperRisk":7,
// "lowerRisk":8,"lower":"50","upper":"80","table":"…"} with the table of
// `lqas oc` and the figures of its heading, or
// {"error":{"field":"decision-rule","reason":…,"message":…}}, which
// empties the slot.
EMSCRIPTEN_KEEPALIVE const char* lqas_oc(int slot, const char* n, const char* d, const char* population,
                                         const char* groupSeparator, const char* step, const char* lower,
                                         const char* upper, const char* upperError, const char* lowerError) {
  if (slot < 0 || slot >= kOcSlots) return "";
  std::optional<TOcSlot>& kept = OcSlots()[static_cast<std::size_t>(slot)];
  kept.reset();
  const auto reading = ReadOcText({.SampleSize = n,
                                   .DecisionRule = d,
                                   .Population = population,
                                   .GroupSeparator = groupSeparator,
                                   .Step = step,
                                   .LowerStandard = lower,
                                   .UpperStandard = upper,
                                   .UpperErrorLevel = upperError,
                                   .LowerErrorLevel = lowerError});
  if (const TFieldFault* fault = FieldFaultOf(reading)) {
    // A population is refused only once n is read, and may not be below it.
    WriteFault(*fault, ReadWholeNumberText(n).value_or(1));
    return result.c_str();
  }
  const TOcTextRequest& accepted = std::get<TOcTextRequest>(reading);
  TOcCalculation calculation = std::get<TOcCalculation>(CalculateOperatingCharacteristic(accepted.Request));
  const TOcRequest& request = accepted.Request;
  TOcSlot& filled = kept.emplace(TOcSlot{.Reading = accepted, .Points = std::move(calculation.Points)});
  filled.PlotPoints = CurvePoints(request.SampleSize, request.DecisionRule, request.PopulationSize);
  const TOcHeading heading{.SampleSize = request.SampleSize,
                           .DecisionRule = request.DecisionRule,
                           .PopulationSize = request.PopulationSize,
                           .Risks = calculation.Risks};
  result = "{\"n\":" + std::to_string(request.SampleSize) + ",\"d\":" + std::to_string(request.DecisionRule);
  result += ",\"r\":" + std::to_string(request.DecisionRule + 1);
  result += ",\"population\":" + std::to_string(request.PopulationSize.value_or(-1));
  result += ",\"upperRisk\":" + std::to_string(calculation.Risks->UpperRisk);
  result += ",\"lowerRisk\":" + std::to_string(calculation.Risks->LowerRisk);
  result += ",\"lower\":";
  AppendJsonString(result, calculation.Risks->LowerText);
  result += ",\"upper\":";
  AppendJsonString(result, calculation.Risks->UpperText);
  result += ",\"table\":";
  AppendJsonString(result, FormatOcTable(heading, filled.Points));
  result += '}';
  return result.c_str();
}

// Empties a slot the page no longer draws.
EMSCRIPTEN_KEEPALIVE void lqas_oc_clear(int slot) {
  if (slot >= 0 && slot < kOcSlots) OcSlots()[static_cast<std::size_t>(slot)].reset();
}

// A slot's table as `lqas oc --format=csv` writes it; empty for an empty slot.
EMSCRIPTEN_KEEPALIVE const char* lqas_oc_csv(int slot) {
  const bool filled = slot >= 0 && slot < kOcSlots && OcSlots()[static_cast<std::size_t>(slot)];
  result = filled ? FormatOcCsv(OcSlots()[static_cast<std::size_t>(slot)]->Points) : std::string();
  return result.c_str();
}

// The plot of the filled slots, in slot order, against the first one's
// standards and error levels, for a plot of width × height; the two mark
// labels (lower first) and the legend as the page measures them go where
// the core's placement hides the least: {"area":…,"lines":[…],
// "labels":[[left,top,width,height],…],"legend":[…] or null,…}. A label
// or legend size of 0 leaves it out.
EMSCRIPTEN_KEEPALIVE const char* lqas_oc_plot(double width, double height, double lowerLabelWidth,
                                              double upperLabelWidth, double labelHeight, double legendWidth,
                                              double legendHeight) {
  std::vector<std::vector<TOcPoint>> curves;
  const TOcSlot* first = nullptr;
  for (const std::optional<TOcSlot>& slot : OcSlots()) {
    if (!slot) continue;
    if (!first) first = &*slot;
    curves.push_back(slot->PlotPoints);
  }
  if (!first) return "{\"lines\":[]}";
  const TOcRequest& request = first->Reading.Request;
  const auto reading =
      ReadPlanCriteria({.LowerStandard = *request.LowerStandard, .UpperStandard = *request.UpperStandard});
  const auto& criteria = std::get<TPlanCriteria>(reading);
  const TOcPlotMarks marks{.LowerStandard = criteria.LowerStandard,
                           .UpperStandard = criteria.UpperStandard,
                           .UpperErrorLevel = first->Reading.UpperErrorLevel,
                           .LowerErrorLevel = first->Reading.LowerErrorLevel};
  TOcPlotTextSizes texts;
  if (labelHeight > 0) texts.MarkLabels = {{lowerLabelWidth, labelHeight}, {upperLabelWidth, labelHeight}};
  if (legendWidth > 0 && legendHeight > 0) texts.Legend = TPlotSize{legendWidth, legendHeight};
  const TOcPlotLayout layout =
      LayOutOcPlot(curves, marks, width, height, {.Left = 48, .Top = 14, .Right = 14, .Bottom = 42}, texts);
  result = "{\"lines\":[";
  for (std::size_t i = 0; i < layout.Curves.size(); ++i) {
    if (i > 0) result += ',';
    AppendLine(layout.Curves[i]);
  }
  result += ']';
  AppendLayout(layout);
  result += ",\"labels\":[";
  for (std::size_t i = 0; i < layout.MarkLabels.size(); ++i) {
    if (i > 0) result += ',';
    AppendBox(layout.MarkLabels[i]);
  }
  result += "],\"legend\":";
  if (layout.Legend)
    AppendBox(*layout.Legend);
  else
    result += "null";
  result += '}';
  return result.c_str();
}

// Room for the first size bytes of a survey file, at most one beyond the
// largest table the core reads, for the page to copy in before
// lqas_survey_read.
EMSCRIPTEN_KEEPALIVE char* lqas_survey_buffer(double size) {
  const double most = static_cast<double>(kMaxSurveyTableBytes) + 1;
  SurveyBytes().assign(static_cast<std::size_t>(size < 0 ? 0 : size > most ? most : size), '\0');
  return SurveyBytes().data();
}

// The bytes copied in as the survey table: "" when read, else why the
// table cannot be read (see WriteReadFailure).
EMSCRIPTEN_KEEPALIVE const char* lqas_survey_read() {
  MemorySource source(SurveyBytes());
  TTextReading reading = ReadAllBytes(source, kMaxSurveyTableBytes, kMaxSurveyRowBytes);
  std::string().swap(SurveyBytes());
  LastClassification().reset();
  if (auto* failure = std::get_if<TReadFailure>(&reading)) {
    SurveyTable().clear();
    WriteReadFailure(*failure);
  } else {
    SurveyTable() = std::move(std::get<std::string>(reading));
    result.clear();
  }
  return result.c_str();
}

// The survey table copied in, classified as `lqas classify` does
// (convention 0 balanced, 1 table; classes 2 or 3):
// {"classes":2,"count":N,"rows":[…the first rowLimit…],"overall":{"areas":5,"above":3,…,
// "coverage":"61.89","ciLow":null,"ciHigh":null,"weighted":false}},
// {"error":[{"field":…,"reason":…,"message":…},…]} with every field at
// fault, or {"tableError":{"line":4,"column":2,"message":…,"text":…}}.
EMSCRIPTEN_KEEPALIVE const char* lqas_classify(const char* lower, const char* upper, const char* upperError,
                                               const char* lowerError, const char* population,
                                               const char* groupSeparator, int convention, int classes,
                                               int rowLimit) {
  LastClassification().reset();
  // Named: the reading's standards are views of it.
  const TPlanFieldsText text{.LowerStandard = lower,
                             .UpperStandard = upper,
                             .UpperErrorLevel = upperError,
                             .LowerErrorLevel = lowerError,
                             .Population = population,
                             .GroupSeparator = groupSeparator};
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) {
    AppendFaults(reading.Faults);
    return result.c_str();
  }
  TClassificationResult classified =
      ClassifySurvey({.Standards = reading.Fields,
                      .DefaultPopulation = reading.Population,
                      .Table = SurveyTable(),
                      .Convention = convention == 1 ? TRuleConvention::Table : TRuleConvention::Balanced,
                      .Classes = classes == 3 ? 3 : 2});
  if (const TFileFault* fault = FileFaultOf(classified)) {
    AppendTableFault(fault->Fault);
    return result.c_str();
  }
  const TClassification& classification = LastClassification().emplace(std::get<TClassification>(classified));
  const std::vector<TClassificationRow> rows = ClassificationRows(classification);
  result =
      "{\"classes\":" + std::to_string(classes == 3 ? 3 : 2) + ",\"count\":" + std::to_string(rows.size());
  result += ",\"rows\":[";
  for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(rowLimit); ++i) {
    if (i > 0) result += ',';
    AppendAreaRow(rows[i]);
  }
  result += "],\"overall\":{\"areas\":" + std::to_string(rows.size()) + ',';
  AppendClassCounts(result, ClassCounts(classification));
  result += ',';
  AppendCoverage(result, classification.Overall);
  result += "}}";
  return result.c_str();
}

// The last classification as `lqas classify --format=csv` writes it, with
// --overall when overall is 1, for a spreadsheet: an area's name that
// would run as a formula after an apostrophe; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* lqas_classify_csv(int overall) {
  const std::optional<TClassification>& last = LastClassification();
  if (!last) {
    result.clear();
    return result.c_str();
  }
  const std::vector<TClassificationRow> rows = ClassificationRows(*last);
  result = overall == 1 ? FormatOverallCsv(rows, last->Overall)
                        : FormatClassificationCsv(rows, TCsvFor::Spreadsheets);
  return result.c_str();
}

// One area typed by hand, n and positives as text, classified as a
// one-row table would be: {"row":[…]} as in lqas_classify, the fields'
// faults as there, or {"tableError":…} naming column 2 (n) or 3
// (positives). The survey table and its classification are kept.
EMSCRIPTEN_KEEPALIVE const char* lqas_classify_area(const char* n, const char* positives, const char* lower,
                                                    const char* upper, const char* upperError,
                                                    const char* lowerError, const char* population,
                                                    const char* groupSeparator, int convention, int classes) {
  // Named: the reading's standards are views of it.
  const TPlanFieldsText text{.LowerStandard = lower,
                             .UpperStandard = upper,
                             .UpperErrorLevel = upperError,
                             .LowerErrorLevel = lowerError,
                             .Population = population,
                             .GroupSeparator = groupSeparator};
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) {
    AppendFaults(reading.Faults);
    return result.c_str();
  }
  // Quoted, so that whatever was typed stays in its own field.
  const auto quoted = [](std::string_view text) {
    std::string field = "\"";
    for (const char c : text) field.append(c == '"' ? 2 : 1, c);
    return field + "\"";
  };
  const std::string table = "area,n,positives\n\"\"," + quoted(n) + "," + quoted(positives) + "\n";
  TClassificationResult classified =
      ClassifySurvey({.Standards = reading.Fields,
                      .DefaultPopulation = reading.Population,
                      .Table = table,
                      .Convention = convention == 1 ? TRuleConvention::Table : TRuleConvention::Balanced,
                      .Classes = classes == 3 ? 3 : 2});
  if (const TFileFault* fault = FileFaultOf(classified)) {
    AppendTableFault(fault->Fault);
    return result.c_str();
  }
  const std::vector<TClassificationRow> rows = ClassificationRows(std::get<TClassification>(classified));
  result = "{\"row\":";
  AppendAreaRow(rows.front());
  result += '}';
  return result.c_str();
}

// The Plans page's fields as typed, read and checked by the core, every
// field at once: {"fields":{"upperError":10,"lowerError":3,
// "population":1000 or -1}}, or {"error":[{"field":…,"reason":…,
// "message":…},…]}.
EMSCRIPTEN_KEEPALIVE const char* lqas_plan_fields(const char* lower, const char* upper,
                                                  const char* upperError, const char* lowerError,
                                                  const char* population, const char* groupSeparator) {
  const TPlanFieldsText text{.LowerStandard = lower,
                             .UpperStandard = upper,
                             .UpperErrorLevel = upperError,
                             .LowerErrorLevel = lowerError,
                             .Population = population,
                             .GroupSeparator = groupSeparator};
  const TPlanFieldsReading reading = ReadPlanFieldsText(text);
  if (!reading.Faults.empty()) {
    AppendFaults(reading.Faults);
    return result.c_str();
  }
  result = "{\"fields\":{\"upperError\":" + std::to_string(reading.Fields.UpperErrorLevel) +
           ",\"lowerError\":" + std::to_string(reading.Fields.LowerErrorLevel) +
           ",\"population\":" + std::to_string(reading.Population.value_or(-1)) + "}}";
  return result.c_str();
}

// {"size":N}, {"size":-1} for an empty field, or {"error":true}: the
// population field as typed, digits grouped only by groupSeparator, the
// browser language's group separator.
EMSCRIPTEN_KEEPALIVE const char* lqas_population(const char* text, const char* groupSeparator) {
  const TPopulationText reading = ReadPopulationText(text, groupSeparator);
  if (reading.Given && !reading.Size)
    result = "{\"error\":true}";
  else
    result = "{\"size\":" + std::to_string(reading.Given ? *reading.Size : -1) + "}";
  return result.c_str();
}

// The decision-rule grid of the typed fields (as lqas rules takes them;
// convention 0 balanced, 1 table): {"sizes":[first,last],"targets":["10",…],
// "lowers":["0",…],"population":N or -1,"levels":[upper,lower]}, the cells
// then in lqas_rule_cells, or
// {"error":{"field":"first-target","reason":"not-a-number","message":"…"}}.
EMSCRIPTEN_KEEPALIVE const char* lqas_rules(const char* firstSize, const char* lastSize,
                                            const char* firstTarget, const char* lastTarget,
                                            const char* targetStep, const char* gap, const char* upperError,
                                            const char* lowerError, const char* population,
                                            const char* groupSeparator, int convention) {
  const auto reading = ReadRuleFields({firstSize, lastSize, firstTarget, lastTarget, targetStep, gap,
                                       upperError, lowerError, population, groupSeparator, convention});
  if (const TFieldFault* fault = FieldFaultOf(reading)) {
    WriteRuleFault(*fault, lastSize);
    return result.c_str();
  }
  const TRuleTableRequest& request = std::get<TRuleTableRequest>(reading);
  // A keystroke that reads as the same grid ("30" to "30.") costs nothing:
  // the largest grid takes a second or more here.
  static std::optional<TRuleTableRequest> last;
  if (!last || !SameGrid(*last, request)) {
    LastRuleGrid() = DecisionRuleTable(request);
    last = request;
    RuleCellData().clear();
    for (const TRuleCell& cell : LastRuleGrid()) {
      RuleCellData().push_back(cell.DecisionRule.value_or(-1));
      RuleCellData().push_back(static_cast<std::int32_t>(cell.UpperRisk));
      RuleCellData().push_back(static_cast<std::int32_t>(cell.LowerRisk));
      RuleCellData().push_back(cell.Within ? 1 : 0);
    }
  }
  const std::vector<TRuleCell>& cells = LastRuleGrid();
  result = "{\"sizes\":[" + std::to_string(request.FirstSampleSize) + "," +
           std::to_string(request.LastSampleSize) + "],\"targets\":[";
  const std::size_t columns = cells.size() / (request.LastSampleSize - request.FirstSampleSize + 1);
  for (std::size_t i = 0; i < columns; ++i) {
    if (i > 0) result += ',';
    AppendJsonString(result, PercentFromHundredths(cells[i].Target));
  }
  result += "],\"lowers\":[";
  for (std::size_t i = 0; i < columns; ++i) {
    if (i > 0) result += ',';
    AppendJsonString(result, PercentFromHundredths(cells[i].Lower));
  }
  result += "],\"population\":" + std::to_string(request.PopulationSize.value_or(-1));
  result += ",\"levels\":[" + std::to_string(request.UpperErrorLevel) + "," +
            std::to_string(request.LowerErrorLevel) + "]}";
  return result.c_str();
}

// The cells of the last grid lqas_rules made, four numbers each by n then
// target: d (-1 for none), the upper and the lower risk, and 1 when both
// are within the levels. One typed array instead of thousands of JSON
// objects.
EMSCRIPTEN_KEEPALIVE const std::int32_t* lqas_rule_cells() { return RuleCellData().data(); }

// The last grid lqas_rules made as `lqas rules --format=csv` writes it.
EMSCRIPTEN_KEEPALIVE const char* lqas_rules_csv() {
  result = FormatRuleCsv(LastRuleGrid());
  return result.c_str();
}

// The fields of lqas_rules read and checked without making the grid, so
// that a page that makes it elsewhere marks a refused field at once: {}
// or its {"error":…}.
EMSCRIPTEN_KEEPALIVE const char* lqas_rules_check(const char* firstSize, const char* lastSize,
                                                  const char* firstTarget, const char* lastTarget,
                                                  const char* targetStep, const char* gap,
                                                  const char* upperError, const char* lowerError,
                                                  const char* population, const char* groupSeparator,
                                                  int convention) {
  const auto reading = ReadRuleFields({firstSize, lastSize, firstTarget, lastTarget, targetStep, gap,
                                       upperError, lowerError, population, groupSeparator, convention});
  if (const TFieldFault* fault = FieldFaultOf(reading))
    WriteRuleFault(*fault, lastSize);
  else
    result = "{}";
  return result.c_str();
}

// The limits the page reads its fields by, with the core's messages:
// {"minErrorLevel":1,"maxErrorLevel":20,"defaultErrorLevel":10,
// "minPopulation":1,"maxPopulation":10000000,"errorLevelMessage":"…",
// "populationMessage":"…","ruleDefaults":{"firstSampleSize":"12",…}}.
EMSCRIPTEN_KEEPALIVE const char* lqas_limits() {
  const auto number = [](const char* name, std::int64_t value) {
    result.append("\"").append(name).append("\":").append(std::to_string(value)).append(",");
  };
  result = "{";
  number("minErrorLevel", kMinErrorLevel);
  number("maxErrorLevel", kMaxErrorLevel);
  number("defaultErrorLevel", kDefaultErrorLevel);
  number("minPopulation", kMinPopulationSize);
  number("maxPopulation", kMaxPopulationSize);
  number("maxSurveyBytes", static_cast<std::int64_t>(kMaxSurveyTableBytes));
  result += "\"errorLevelMessage\":";
  AppendJsonString(
      result, CheckPlanRequest({.LowerStandard = "0", .UpperStandard = "0", .UpperErrorLevel = 0})->Message);
  result += ",\"populationMessage\":";
  AppendJsonString(result, UnreadPopulation().Message);
  result += ",\"noPlansMessage\":";
  AppendJsonString(result, kNoPlansFound);
  const TRuleTableRequest defaults;
  result += ",\"ruleDefaults\":{\"firstSampleSize\":";
  AppendJsonString(result, std::to_string(defaults.FirstSampleSize));
  result += ",\"lastSampleSize\":";
  AppendJsonString(result, std::to_string(defaults.LastSampleSize));
  result += ",\"firstTarget\":";
  AppendJsonString(result, PercentFromHundredths(defaults.FirstTarget));
  result += ",\"lastTarget\":";
  AppendJsonString(result, PercentFromHundredths(defaults.LastTarget));
  result += ",\"targetStep\":";
  AppendJsonString(result, PercentFromHundredths(defaults.TargetStep));
  result += ",\"gap\":";
  AppendJsonString(result, PercentFromHundredths(defaults.Gap));
  result += "}}";
  return result.c_str();
}

// Room for the first size bytes of a Survey records file of kind 0
// (records), 1 (areas) or 2 (indicators), at most one beyond its limit.
EMSCRIPTEN_KEEPALIVE char* lqas_records_buffer(int kind, double size) {
  TRecordsFile& file = RecordsFiles()[static_cast<std::size_t>(std::clamp(kind, 0, 2))];
  const double most = static_cast<double>(file.MaxBytes) + 1;
  file.Bytes.assign(static_cast<std::size_t>(size < 0 ? 0 : size > most ? most : size), '\0');
  return file.Bytes.data();
}

// How many bytes lqas_records_buffer made room for.
EMSCRIPTEN_KEEPALIVE double lqas_records_buffer_size(int kind) {
  return static_cast<double>(RecordsFiles()[static_cast<std::size_t>(std::clamp(kind, 0, 2))].Bytes.size());
}

// The bytes copied in as that kind's file: "" when read, else why it
// cannot be read (see WriteReadFailure). Kind 1 with no bytes copied in
// forgets the areas file.
EMSCRIPTEN_KEEPALIVE const char* lqas_records_read(int kind, int given) {
  TRecordsFile& file = RecordsFiles()[static_cast<std::size_t>(std::clamp(kind, 0, 2))];
  LastTabulation().reset();
  file.Given = given == 1;
  MemorySource source(file.Bytes);
  TTextReading reading = ReadAllBytes(source, file.MaxBytes, file.MaxRowBytes);
  std::string().swap(file.Bytes);
  if (auto* failure = std::get_if<TReadFailure>(&reading)) {
    file.Text.clear();
    file.Given = false;
    WriteReadFailure(*failure);
  } else {
    file.Text = std::move(std::get<std::string>(reading));
    result.clear();
  }
  return result.c_str();
}

// The records' header: {"columns":["_uuid",…]} or {"fault":{…}}.
EMSCRIPTEN_KEEPALIVE const char* lqas_records_columns() {
  CsvScanner scanner(RecordsFiles()[0].Text,
                     {.MaxRowBytes = kMaxRecordsRowBytes, .MaxFieldBytes = kMaxRecordsFieldBytes});
  TCsvRecord header;
  std::optional<TCsvFault> fault;
  if (!scanner.Next(header, fault) && fault) {
    AppendCsvFault("records", *fault);
    return result.c_str();
  }
  std::vector<std::string> columns;
  for (const std::string& field : header.Fields) columns.emplace_back(TrimmedField(field));
  result = "{\"columns\":";
  AppendStrings(columns);
  result += '}';
  return result.c_str();
}

// The distinct answers of a records column with their counts:
// {"answers":[["Yes","yes",3],…]} (as first spelled, folded, count), or
// {"fault":{…}}.
EMSCRIPTEN_KEEPALIVE const char* lqas_records_answers(const char* column) {
  const auto answers = ColumnAnswers(RecordsFiles()[0].Text, column, nullptr, ReportProgress);
  if (const auto* fault = std::get_if<TCsvFault>(&answers)) {
    AppendCsvFault("records", *fault);
    return result.c_str();
  }
  result = "{\"answers\":[";
  bool first = true;
  for (const TAnswerCount& answer : std::get<std::vector<TAnswerCount>>(answers)) {
    result += first ? "[" : ",[";
    first = false;
    AppendJsonString(result, answer.Answer);
    result += ',';
    AppendJsonString(result, answer.Folded);
    result += ',' + std::to_string(answer.Count) + ']';
  }
  result += "]}";
  return result.c_str();
}

// The indicators file copied in as definitions: {"indicators":[{"name":…,
// "column":…,"lower":"50","upper":"80","classes":2,"answers":[["yes",0],…]}]}
// with the folded answers and their kind (0 positive, 1 negative, 2
// excluded), or {"fault":{…}}.
EMSCRIPTEN_KEEPALIVE const char* lqas_indicators_definitions() {
  const TIndicatorReading reading = ReadIndicatorDefinitions(RecordsFiles()[2].Text);
  if (const auto* fault = std::get_if<TCsvFault>(&reading)) {
    AppendCsvFault("indicators", *fault);
    return result.c_str();
  }
  result = "{\"indicators\":[";
  bool first = true;
  for (const TIndicatorDefinition& indicator : std::get<std::vector<TIndicatorDefinition>>(reading)) {
    result += first ? "{\"name\":" : ",{\"name\":";
    first = false;
    AppendJsonString(result, indicator.Name);
    result += ",\"column\":";
    AppendJsonString(result, indicator.Column);
    result += ",\"lower\":";
    AppendJsonString(result, indicator.LowerText);
    result += ",\"upper\":";
    AppendJsonString(result, indicator.UpperText);
    result += ",\"classes\":" + std::to_string(indicator.Classes) + ",\"answers\":[";
    for (std::size_t i = 0; i < indicator.Answers.size(); ++i) {
      result += i > 0 ? ",[" : "[";
      AppendJsonString(result, indicator.Answers[i].Folded);
      result += ',' + std::to_string(static_cast<int>(indicator.Answers[i].Kind)) + ']';
    }
    result += "]}";
  }
  result += "]}";
  return result.c_str();
}

// Definitions made on the page as the indicators file lqas tabulate
// reads: indicators separated by \x1e, their fields (name, column, lower,
// upper, classes, positive, negative, excluded) by \x1f, the answers of a
// list by \x1d.
EMSCRIPTEN_KEEPALIVE const char* lqas_indicators_file(const char* definitions) {
  result = FormatIndicatorsFile(WrittenIndicators(definitions));
  return result.c_str();
}

// Whether the definitions, given as to lqas_indicators_file, are written
// as a file that reads back: "" when they are, else
// {"limit":"field","indicator":0,"bytes":1000,"answer":"yyy…"} ("field",
// "row" or "file"; the answer just marked as a message quotes it), for
// the page to refuse that marking.
EMSCRIPTEN_KEEPALIVE const char* lqas_indicators_overflow(const char* definitions, const char* answer) {
  result.clear();
  const auto overflow = IndicatorsFileOverflow(WrittenIndicators(definitions));
  if (!overflow) return result.c_str();
  constexpr const char* kLimits[] = {"field", "row", "file"};
  result = "{\"limit\":";
  AppendJsonString(result, kLimits[static_cast<std::size_t>(overflow->Limit)]);
  result += ",\"indicator\":" + std::to_string(overflow->Indicator) +
            ",\"bytes\":" + std::to_string(overflow->Bytes) + ",\"answer\":";
  AppendJsonString(result, FieldPrefix(answer));
  result += '}';
  return result.c_str();
}

// The records copied in, tabulated as `lqas tabulate` does with the
// indicators text given and the areas file when one is copied in
// (convention 0 balanced, 1 table): {"indicators":[…],"areas":[…],
// "count":N,"cells":[[…the first rowLimit areas…]],"summaries":[{"name":…,
// "classes":2,"areas":2,"above":1,…,"coverage":"75.00",…},…]}, the
// coverage left out where no area has n ≥ 1,
// {"error":{"field":…,"reason":…,"message":…}} for an error level, or
// {"fault":{"file":"records","line":…,"column":…,"text":…}}. The cells
// mark three classes with the page language's lowMark, moderateMark and
// highMark.
EMSCRIPTEN_KEEPALIVE const char* lqas_tabulate(const char* indicators, const char* areaColumn, int upperError,
                                               int lowerError, int convention, int rowLimit,
                                               const char* lowMark, const char* moderateMark,
                                               const char* highMark) {
  LastTabulation().reset();
  const std::vector<TRecordsFile>& files = RecordsFiles();
  TTabulationRequest request{
      .Records = files[0].Text,
      .Indicators = indicators,
      .AreaColumn = areaColumn,
      .UpperErrorLevel = upperError,
      .LowerErrorLevel = lowerError,
      .Convention = convention == 1 ? TRuleConvention::Table : TRuleConvention::Balanced,
      .OnProgress = ReportProgress};
  if (files[1].Given) request.Areas = files[1].Text;
  TTabulationResult tabulated = Tabulate(request);
  if (const TFieldFault* fault = FieldFaultOf(tabulated)) {
    WriteFault(*fault);
    return result.c_str();
  }
  if (const TFileFault* fault = FileFaultOf(tabulated)) {
    AppendCsvFault(fault->File == TFaultFile::Records      ? "records"
                   : fault->File == TFaultFile::Indicators ? "indicators"
                                                           : "areas",
                   fault->Fault);
    return result.c_str();
  }
  const TTabulation& tabulation = LastTabulation().emplace(std::move(std::get<TTabulation>(tabulated)));
  std::vector<std::string> texts;
  for (const TTabulatedIndicator& indicator : tabulation.Indicators) texts.push_back(indicator.Name);
  result = "{\"indicators\":";
  AppendStrings(texts);
  const std::size_t shown =
      std::min(tabulation.Areas.size(), static_cast<std::size_t>(std::max(rowLimit, 0)));
  texts.clear();
  for (std::size_t a = 0; a < shown; ++a) texts.push_back(tabulation.Areas[a].Name);
  result += ",\"areas\":";
  AppendStrings(texts);
  result += ",\"count\":" + std::to_string(tabulation.Areas.size()) + ",\"cells\":[";
  const TClassMarks marks{.Low = lowMark, .Moderate = moderateMark, .High = highMark};
  for (std::size_t a = 0; a < shown; ++a) {
    texts.clear();
    for (std::size_t k = 0; k < tabulation.Indicators.size(); ++k)
      texts.push_back(TabulationCellText(tabulation.Areas[a], tabulation.Cell(a, k), marks));
    if (a > 0) result += ',';
    AppendStrings(texts);
  }
  result += "],\"summaries\":[";
  for (std::size_t k = 0; k < tabulation.Indicators.size(); ++k) {
    const TIndicatorSummary& summary = tabulation.Summaries[k];
    result += k == 0 ? "{\"name\":" : ",{\"name\":";
    AppendJsonString(result, ShownName(tabulation.Indicators[k].Name).Text);
    result += ",\"classes\":" + std::to_string(tabulation.Indicators[k].Classes);
    result += ",\"areas\":" + std::to_string(summary.Areas) + ',';
    AppendClassCounts(result, summary.Classes);
    if (summary.Overall) {
      result += ',';
      AppendCoverage(result, *summary.Overall);
    }
    result += '}';
  }
  result += "]}";
  return result.c_str();
}

// The last tabulation as `lqas tabulate --format=csv` writes it, with
// --overall when overall is 1, for a spreadsheet: a name that would run as
// a formula after an apostrophe; empty when there is none.
EMSCRIPTEN_KEEPALIVE const char* lqas_tabulate_csv(int overall) {
  const std::optional<TTabulation>& last = LastTabulation();
  result = !last          ? std::string()
           : overall == 1 ? FormatTabulationOverallCsv(*last, TCsvFor::Spreadsheets)
                          : FormatTabulationCsv(*last, TCsvFor::Spreadsheets);
  return result.c_str();
}

}  // extern "C"
