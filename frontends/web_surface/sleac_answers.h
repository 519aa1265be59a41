// SPDX-License-Identifier: MIT
#pragma once

// The Survey results page's SLEAC mode: a table of areas' cases pasted or
// read from a file, classified for case-finding effectiveness and
// treatment coverage.

#include <nlohmann/json_fwd.hpp>

namespace lqas {

// "sleac": "table" (the CSV text), the standards as typed, "classes",
// "convention", "recovering-factor": {"rows":[["North",12,3,4,"2","80.00",
// "above","71.43","above"],…] as `lqas sleac`'s CSV writes them (no
// figure where an area has no cases: null, its class "no cases"),
// "warnings":[…] in the request's language, "report", "csv" and
// "overallReport", "overallCsv" with the test of patchy coverage}; or the
// field's or the table's fault.
nlohmann::json AnswerSleac(const nlohmann::json& request);

}  // namespace lqas
