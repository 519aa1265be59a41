// SPDX-License-Identifier: MIT
#include "web_surface/summary_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "report/report_fields.h"

namespace lqas {

void AddClassCounts(nlohmann::json& shown, const TClassCounts& counts) {
  // Read with the same k as the counts, so the order must follow the classes' own: counts starting
  // 2, 3 give "below" 2 and "above" 3.
  static constexpr std::array<const char*, kAreaClassCount> kNames{"below", "above",    "noRule",
                                                                   "low",   "moderate", "high"};
  for (std::size_t k = 0; k < kAreaClassCount; ++k) shown[kNames[k]] = counts[k];
}

void AddCoverage(nlohmann::json& shown, const TOverallCoverage& overall) {
  // An undefined end is null and not "0.00", which would read as a real bound.
  const auto percent = [](const std::optional<double>& value) {
    return value ? nlohmann::json(PercentText(*value)) : nlohmann::json();
  };
  shown["coverage"] = PercentText(overall.Coverage);
  shown["ciLow"] = percent(overall.Low);
  shown["ciHigh"] = percent(overall.High);
  shown["weighted"] = overall.PopulationWeighted;
}

}  // namespace lqas
