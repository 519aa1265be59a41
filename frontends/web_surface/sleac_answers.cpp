// SPDX-License-Identifier: MIT
#include "web_surface/sleac_answers.h"

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "catalogue/message_filling.h"
#include "messages/fault_messages.h"
#include "requests/sleac_calculation.h"
#include "requests/unread_fields.h"
#include "web_surface/fault_json.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

// A proportion of nothing has no percentage, so a total of 0 gives null and PercentHundredths is
// not called.
nlohmann::json PercentJson(const TProportionCount& proportion) {
  return proportion.Total > 0 ? nlohmann::json(HundredthsText(PercentHundredths(proportion)))
                              : nlohmann::json();
}

// An array read by position: the name, four counts, then each percentage followed by its class. A
// null percentage keeps its place, so the class after it does not shift.
nlohmann::json RowJson(const TSleacRow& row) {
  const TSleacFigures& f = row.Figures;
  return {std::string(row.Name),
          f.Counts.CasesIn,
          f.Counts.CasesOut,
          f.Counts.RecoveringIn,
          f.RecoveringOutside,
          PercentJson(f.CaseFinding),
          SleacClassName(row.CaseFindingClass),
          PercentJson(f.TreatmentCoverage),
          SleacClassName(row.TreatmentClass)};
}

// A language code that is not known falls back to the English column instead of failing the
// request.
std::size_t LanguageColumn(const nlohmann::json& request) {
  return static_cast<std::size_t>(LanguageFromCode(RequestLanguage(request)).value_or(TLanguage::English));
}

// A factor left empty is the core's default, as the option left out.
std::int64_t RecoveringFactorOf(const nlohmann::json& request) {
  // Only an empty text takes the default. A typed "0" or a misspelling goes on to WholeOrUnread
  // and is not quietly replaced.
  const std::string text = FieldText(request, "recovering-factor");
  return text.empty() ? kDefaultRecoveringFactor : WholeOrUnread(text);
}

}  // namespace

nlohmann::json AnswerSleac(const nlohmann::json& request) {
  // Named and declared before asked, so that any text it only refers to lasts through both
  // calculations.
  const std::string lower = FieldText(request, "lower-standard"),
                    upper = FieldText(request, "upper-standard");
  const std::string table = FieldText(request, "table");
  TSleacRequest asked{.Standards = {.LowerStandard = lower, .UpperStandard = upper},
                      .Table = table,
                      .Convention = RequestConvention(request),
                      .Classes = RequestClasses(request),
                      .RecoveringFactor = RecoveringFactorOf(request)};
  // The first run gives the rows, the warnings and the plain report and CSV. Its fault, if any,
  // ends the request before the second run.
  const TSleacResult areas = CalculateSleac(asked);
  if (const TRequestFault* fault = FaultOf(areas))
    return RequestFaultResult(*fault, RequestLanguage(request));
  // Same standards, table and factor again, with only Overall changed. Just the report and the CSV
  // are taken from this run, so the rows and warnings are not listed twice.
  asked.Overall = true;
  const TSleacResult overall = CalculateSleac(asked);
  const auto& byArea = std::get<TSleacCalculation>(areas);
  const auto& pooled = std::get<TSleacCalculation>(overall);
  nlohmann::json rows = nlohmann::json::array(), warnings = nlohmann::json::array();
  for (const TSleacRow& row : SleacRows(byArea)) rows.push_back(RowJson(row));
  // The warnings are worded here because the result holds them as message identifiers, and they
  // take no values to fill in.
  for (TMessage warning : byArea.Warnings)
    warnings.push_back(FilledMessage(warning, LanguageColumn(request), {}));
  return {{"rows", std::move(rows)}, {"warnings", std::move(warnings)}, {"report", byArea.Report},
          {"csv", byArea.Csv},       {"overallReport", pooled.Report},  {"overallCsv", pooled.Csv}};
}

}  // namespace lqas
