// SPDX-License-Identifier: MIT
#pragma once

// The figures of the lines under a classification or a tabulation (class
// counts, the overall coverage and its interval), for the page to word in
// its own language. Percentages come as the reports write them ("61.89"),
// rounded by the core, so that every language shows the same digits.

#include <nlohmann/json_fwd.hpp>

#include "calc/area_classification.h"

namespace lqas {

// "above":3,"below":2,"noRule":0,"low":0,"moderate":0,"high":0 into shown.
void AddClassCounts(nlohmann::json& shown, const TClassCounts& counts);

// "coverage":"61.89","ciLow":"19.38","ciHigh":"55.62","weighted":true into
// shown, the interval's ends null where it is undefined (an area has n = 1).
void AddCoverage(nlohmann::json& shown, const TOverallCoverage& overall);

}  // namespace lqas
