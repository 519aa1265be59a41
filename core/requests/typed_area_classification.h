// SPDX-License-Identifier: MIT
#pragma once

// One area typed by hand (n and positives as text) classified by the same
// request as a survey table's areas: the same checks, the same faults.

#include <string_view>
#include <variant>

#include "requests/classification_calculation.h"

namespace lqas {

using TTypedAreaResult = std::variant<TClassifiedArea, TInputRejection, TInputOverflow, TSurveyTableError>;

// The request's Table is not read.
TTypedAreaResult ClassifyTypedArea(const TClassificationRequest& request, std::string_view sampleSize,
                                   std::string_view positives);

}  // namespace lqas
