// SPDX-License-Identifier: MIT
#include "web_surface/fault_json.h"

#include <nlohmann/json.hpp>

namespace lqas {

nlohmann::json FieldFaultJson(const TFieldFault& fault, std::string_view language) {
  static_cast<void>(language);
  return {{"field", FieldName(fault.Field)}, {"reason", ReasonName(fault.Reason)}, {"message", fault.Message}};
}

nlohmann::json FaultsResult(const std::vector<TFieldFault>& faults, std::string_view language) {
  nlohmann::json list = nlohmann::json::array();
  for (const TFieldFault& fault : faults) list.push_back(FieldFaultJson(fault, language));
  return {{"faults", std::move(list)}};
}

nlohmann::json FileFaultResult(std::string_view file, const TCsvFault& fault, std::string_view language) {
  static_cast<void>(language);
  nlohmann::json shown{{"file", file},
                       {"line", fault.Line},
                       {"column", fault.Column},
                       {"reason", FileReasonName(fault.Reason)},
                       {"values", fault.Values},
                       {"message", fault.Message}};
  if (fault.Standard)
    shown["standard"] = {{"field", FieldName(fault.Standard->Field)},
                         {"reason", ReasonName(fault.Standard->Reason)}};
  return {{"fileFault", std::move(shown)}};
}

nlohmann::json ReadFailureResult(const TReadFailure& failure) {
  return {{"readFailure", {{"reason", failure.Reason}, {"largerThan", failure.LargerThan}}}};
}

}  // namespace lqas
