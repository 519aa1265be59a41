// SPDX-License-Identifier: MIT
#pragma once

// What the page fills its fields with and checks its files against before
// the first request, asked of the core instead of written in the page.

#include <nlohmann/json_fwd.hpp>

namespace lqas {

// "defaults": {"minErrorLevel":1,"maxErrorLevel":20,"defaultErrorLevel":10,
// "maxSurveyBytes":268435456,"noPlansMessage":"…","fields":{"lower-standard":
// "50",…,"first-target":"10",…},"curvePlans":[{"sample-size":"19",
// "decision-rule":"12","shown":true},…]}, the fields' texts as typed.
nlohmann::json AnswerDefaults(const nlohmann::json& request);

}  // namespace lqas
