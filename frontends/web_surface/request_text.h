// SPDX-License-Identifier: MIT
#pragma once

// The fields of a request as the page sends them: texts as typed, keyed
// by the core's field names ("lower-standard", "first-target"), beside a
// few choices ("language", "convention", "classes").

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "calc/decision_rules.h"
#include "requests/plan_fields_text.h"

namespace lqas {

// The text of a field, "" when the request leaves it out.
std::string FieldText(const nlohmann::json& request, std::string_view name);

// A number of a request (a width, a row limit), fallback when left out.
double RequestNumber(const nlohmann::json& request, std::string_view name, double fallback);

// Whether the request sets name to true.
bool RequestFlag(const nlohmann::json& request, std::string_view name);

// "en" unless the request names another language.
std::string RequestLanguage(const nlohmann::json& request);

// "table" or the balanced convention by default.
TRuleConvention RequestConvention(const nlohmann::json& request);

// 3 when the request asks for three classes, else 2.
std::int32_t RequestClasses(const nlohmann::json& request);

// The standards, the error levels, the population and its group separator.
TPlanFieldsText PlanFieldsText(const nlohmann::json& request);

}  // namespace lqas
