// SPDX-License-Identifier: MIT
#pragma once

// One area typed by hand (n and positives as text) classified by the same
// request as a survey table's areas: the same checks, the same faults.

#include <string_view>
#include <variant>

#include "requests/classification_calculation.h"
#include "requests/request_result.h"

namespace lqas {

using TTypedAreaResult = TRequestResult<TClassifiedArea>;

// The request's Table is not read.
TTypedAreaResult ClassifyTypedArea(const TClassificationRequest& request, std::string_view sampleSize,
                                   std::string_view positives);

}  // namespace lqas
