// SPDX-License-Identifier: MIT
#include "web_surface/request_text.h"

#include <nlohmann/json.hpp>

namespace lqas {

// A field of another type, such as a number, reads as "" just like one left out, so a caller
// cannot tell the two apart. A request that is not an object has no fields either, since find then
// gives end().
std::string FieldText(const nlohmann::json& request, std::string_view name) {
  const auto field = request.find(name);
  return field != request.end() && field->is_string() ? field->get<std::string>() : std::string();
}

double RequestNumber(const nlohmann::json& request, std::string_view name, double fallback) {
  const auto field = request.find(name);
  return field != request.end() && field->is_number() ? field->get<double>() : fallback;
}

// Strict: only the JSON value true counts, while 1 or the text "true" reads as false.
bool RequestFlag(const nlohmann::json& request, std::string_view name) {
  const auto field = request.find(name);
  return field != request.end() && field->is_boolean() && field->get<bool>();
}

std::string RequestLanguage(const nlohmann::json& request) {
  const std::string language = FieldText(request, "language");
  return language.empty() ? std::string("en") : language;
}

// Any text other than exactly "table", a misspelling included, gives Balanced without a fault.
TRuleConvention RequestConvention(const nlohmann::json& request) {
  return FieldText(request, "convention") == "table" ? TRuleConvention::Table : TRuleConvention::Balanced;
}

// Compared as a double, so 3 and 3.0 give 3, while 2.5, 4 or the text "3" give 2.
std::int32_t RequestClasses(const nlohmann::json& request) {
  return RequestNumber(request, "classes", 2) == 3 ? 3 : 2;
}

TPlanFieldsText PlanFieldsText(const nlohmann::json& request) {
  return {.LowerStandard = FieldText(request, "lower-standard"),
          .UpperStandard = FieldText(request, "upper-standard"),
          .UpperErrorLevel = FieldText(request, "upper-error-level"),
          .LowerErrorLevel = FieldText(request, "lower-error-level"),
          .Population = FieldText(request, "population"),
          .GroupSeparator = FieldText(request, "group-separator")};
}

}  // namespace lqas
