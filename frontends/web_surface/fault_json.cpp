// SPDX-License-Identifier: MIT
#include "web_surface/fault_json.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "messages/fault_messages.h"

namespace lqas {
namespace {

// A language the catalogue lacks is spoken in English.
TLanguage Spoken(std::string_view code) { return LanguageFromCode(code).value_or(TLanguage::English); }

}  // namespace

// Only the message depends on the language; field and reason are the same names in each.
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

// CsvFaultFromJson reads this inner object back, so the keys line, column, reason, values and
// standard must stay the same in both. message and text are wording in one language and are not
// read back.
nlohmann::json FileFaultResult(std::string_view file, const TCsvFault& fault, std::string_view language) {
  nlohmann::json shown{{"file", file},
                       {"line", fault.Line},
                       {"column", fault.Column},
                       {"reason", FileReasonName(fault.Reason)},
                       {"values", fault.Values},
                       {"message", FileFaultMessage(fault, Spoken(language))},
                       {"text", CsvFaultMessage(fault, Spoken(language))}};
  // The key is absent, not null, when the fault has no Standard.
  if (fault.Standard)
    shown["standard"] = {{"field", FieldName(fault.Standard->Field)},
                         {"reason", ReasonName(fault.Standard->Reason)}};
  return {{"fileFault", std::move(shown)}};
}

namespace {

// The enumerator whose stable name is name, among the first..last.
template <class Enum, class Namer>
std::optional<Enum> Named(std::string_view name, Enum last, Namer namer) {
  // Runs up to and including last, so the enumerators must be numbered from 0 without gaps and
  // last must be the highest: one added after it would not be found.
  for (int k = 0; k <= static_cast<int>(last); ++k)
    if (namer(static_cast<Enum>(k)) == name) return static_cast<Enum>(k);
  return std::nullopt;
}

std::string Text(const nlohmann::json& object, const char* name) {
  const auto field = object.find(name);
  return field != object.end() && field->is_string() ? field->get<std::string>() : std::string();
}

std::int64_t Number(const nlohmann::json& object, const char* name) {
  const auto field = object.find(name);
  // A missing field or one of another type gives 0 instead of throwing; 3.0 counts as another
  // type, being stored as a float.
  return field != object.end() && field->is_number_integer() ? field->get<std::int64_t>() : 0;
}

}  // namespace

namespace {

std::string_view FaultFileName(TFaultFile file) {
  switch (file) {
    case TFaultFile::Records:
      return "records";
    case TFaultFile::Indicators:
      return "indicators";
    case TFaultFile::Areas:
      return "areas";
    case TFaultFile::SurveyTable:
      return "survey";
  }
  return "records";
}

}  // namespace

nlohmann::json RequestFaultResult(const TRequestFault& fault, std::string_view language) {
  if (const TFileFault* file = FileFaultOf(fault))
    return FileFaultResult(FaultFileName(file->File), file->Fault, language);
  // A fault that is not a file fault must hold a field fault, as the result is dereferenced at
  // once. It goes out as a list of one, in the same shape as several faults.
  return FaultsResult({*FieldFaultOf(fault)}, language);
}

// Undoes FileFaultResult's inner object. Only a non-object or an unknown reason refuses the whole:
// line and column fall back to 0, values that are not strings are skipped, and a standard with an
// unknown name is left out.
std::optional<TCsvFault> CsvFaultFromJson(const nlohmann::json& shown) {
  if (!shown.is_object()) return std::nullopt;
  const auto reason = Named(Text(shown, "reason"), kLastFileReason, FileReasonName);
  if (!reason) return std::nullopt;
  std::vector<std::string> values;
  const auto list = shown.find("values");
  if (list != shown.end() && list->is_array())
    for (const nlohmann::json& value : *list)
      if (value.is_string()) values.push_back(value.get<std::string>());
  TCsvFault fault = CsvFault(Number(shown, "line"), Number(shown, "column"), *reason, std::move(values));
  const auto standard = shown.find("standard");
  if (standard != shown.end() && standard->is_object()) {
    const auto field = Named(Text(*standard, "field"), kLastInputField, FieldName);
    const auto why = Named(Text(*standard, "reason"), kLastReason, ReasonName);
    // The message stays empty because the JSON carries only names for the standard.
    if (field && why) fault.Standard = TFieldFault{.Field = *field, .Reason = *why, .Message = ""};
  }
  return fault;
}

nlohmann::json ReadFailureResult(const TReadFailure& failure) {
  return {{"readFailure", {{"reason", failure.Reason}, {"largerThan", failure.LargerThan}}}};
}

}  // namespace lqas
