// SPDX-License-Identifier: MIT
#include "web_surface/fault_json.h"

#include <nlohmann/json.hpp>

#include "messages/fault_messages.h"

namespace lqas {
namespace {

// A language the catalogue lacks is spoken in English.
TLanguage Spoken(std::string_view code) { return LanguageFromCode(code).value_or(TLanguage::English); }

}  // namespace

nlohmann::json FieldFaultJson(const TFieldFault& fault, std::string_view language) {
  return {{"field", FieldName(fault.Field)},
          {"reason", ReasonName(fault.Reason)},
          {"message", FieldFaultMessage(fault, Spoken(language))}};
}

nlohmann::json FaultsResult(const std::vector<TFieldFault>& faults, std::string_view language) {
  nlohmann::json list = nlohmann::json::array();
  for (const TFieldFault& fault : faults) list.push_back(FieldFaultJson(fault, language));
  return {{"faults", std::move(list)}};
}

nlohmann::json FileFaultResult(std::string_view file, const TCsvFault& fault, std::string_view language) {
  nlohmann::json shown{{"file", file},
                       {"line", fault.Line},
                       {"column", fault.Column},
                       {"reason", FileReasonName(fault.Reason)},
                       {"values", fault.Values},
                       {"message", FileFaultMessage(fault, Spoken(language))},
                       {"text", CsvFaultMessage(fault, Spoken(language))}};
  if (fault.Standard)
    shown["standard"] = {{"field", FieldName(fault.Standard->Field)},
                         {"reason", ReasonName(fault.Standard->Reason)}};
  return {{"fileFault", std::move(shown)}};
}

nlohmann::json ReadFailureResult(const TReadFailure& failure) {
  return {{"readFailure", {{"reason", failure.Reason}, {"largerThan", failure.LargerThan}}}};
}

}  // namespace lqas
