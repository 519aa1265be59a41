// SPDX-License-Identifier: MIT
#pragma once

// The Survey page's requests: a table of counted areas classified as
// `lqas classify` does, by the standards, the error levels and a default
// population as typed, "convention" and "classes".

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace lqas {

// "classify": {"classes":2,"count":N,"rows":[…the first "row-limit"…],
// "overall":{"areas":5,"above":3,…,"coverage":"61.89","ciLow":null,
// "ciHigh":null,"weighted":false}}, a row being [name, n, positives,
// population or null, d or d_low, r or d_high, upper risk, lower risk
// (each null without a rule), class, flagged] as the CSV has them; the
// fields' faults, every one at once; or the table's {"fileFault":…}.
nlohmann::json AnswerClassify(const nlohmann::json& request, std::string_view table);

// "classify-check": the fields read and checked with no table: {} or
// their faults.
nlohmann::json AnswerClassifyCheck(const nlohmann::json& request);

// "classify-area": one area typed by hand ("sample-size", "positives")
// classified as a table's row would be: {"row":[…]}, the fields' faults,
// or a {"fileFault":…} naming column 2 (n) or 3 (positives).
nlohmann::json AnswerClassifyArea(const nlohmann::json& request);

// "classify-csv": {"csv":…} as `lqas classify --format=csv` writes it,
// `--overall` when "overall" is true, for a spreadsheet: an area's name
// that would run as a formula after an apostrophe.
nlohmann::json AnswerClassifyCsv(const nlohmann::json& request, std::string_view table);

}  // namespace lqas
