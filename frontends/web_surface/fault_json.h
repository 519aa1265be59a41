// SPDX-License-Identifier: MIT
#pragma once

// Faults as the page gets them: the core's stable names for the field and
// the reason, which the page marks a field by, and the core's message in
// the request's language, which it shows as it is.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/byte_source.h"
#include "input/file_fault.h"
#include "input/input_fault.h"
#include "requests/request_result.h"

namespace lqas {

// {"field":"upper-standard","reason":"upper-above-maximum","message":"…"}
nlohmann::json FieldFaultJson(const TFieldFault& fault, std::string_view language);

// {"faults":[…]}: the result of a request refused for its fields.
nlohmann::json FaultsResult(const std::vector<TFieldFault>& faults, std::string_view language);

// {"fileFault":{"file":"records","line":4,"column":2,"reason":…,
// "values":[…],"message":…,"text":"line 4, column 2: …"}}, with "standard":{field, reason} for an
// indicator's refused standard.
nlohmann::json FileFaultResult(std::string_view file, const TCsvFault& fault, std::string_view language);

// Any request's fault: FaultsResult for a field's, FileFaultResult for a
// file's, named "records", "indicators", "areas" or "survey".
nlohmann::json RequestFaultResult(const TRequestFault& fault, std::string_view language);

// A file's fault as FileFaultResult gave it, read back, so that it can
// be worded again in another language; nothing for an unknown reason.
std::optional<TCsvFault> CsvFaultFromJson(const nlohmann::json& shown);

// {"readFailure":{"reason":"Is a directory","largerThan":"256 MiB"}}.
nlohmann::json ReadFailureResult(const TReadFailure& failure);

}  // namespace lqas
