// SPDX-License-Identifier: MIT
#pragma once

// The figures of the report lines under a classification or a tabulation
// (class counts, the overall coverage and its interval), for the page to
// word in its own language instead of showing the reports' English.
// Percentages come as the reports write them ("61.89"), rounded by the
// core, so that every language shows the same digits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/area_classification.h"
#include "report/report_fields.h"
#include "web/json_text.h"

namespace lqas {

// "above":3,"below":2,"noRule":0,"low":0,"moderate":0,"high":0
inline void AppendClassCounts(std::string& out, const TClassCounts& counts) {
  static constexpr std::array<const char*, kAreaClassCount> kNames{"below", "above",    "noRule",
                                                                   "low",   "moderate", "high"};
  for (std::size_t k = 0; k < kAreaClassCount; ++k)
    out.append(k == 0 ? "\"" : ",\"").append(kNames[k]).append("\":").append(std::to_string(counts[k]));
}

// "coverage":"61.89","ciLow":"19.38","ciHigh":"55.62","weighted":true,
// the interval's ends null where it is undefined (an area has n = 1).
inline void AppendCoverage(std::string& out, const TOverallCoverage& overall) {
  const auto percent = [&](const char* name, const std::optional<double>& value) {
    out.append(",\"").append(name).append("\":");
    if (value)
      AppendJsonString(out, PercentText(*value));
    else
      out += "null";
  };
  out += "\"coverage\":";
  AppendJsonString(out, PercentText(overall.Coverage));
  percent("ciLow", overall.Low);
  percent("ciHigh", overall.High);
  out.append(",\"weighted\":").append(overall.PopulationWeighted ? "true" : "false");
}

}  // namespace lqas
