// SPDX-License-Identifier: MIT
#pragma once

// The requests of the designs beyond the simple random sample: the plan
// search and one plan's curve under clusters, curtailment, three classes
// or the exact risk rule. Each result carries the figures for the page's
// table, and the core's report and CSV bytes for its downloads.

#include <nlohmann/json_fwd.hpp>

namespace lqas {

// "design-plans": the Plans page's fields with the design's
// (design_fields_json.h) and "first":true for the first lot only:
// {"rows":[{"clusters":8,"perCluster":10,"n":80,"d":66,"upperRisk":"8",
// "lowerRisk":"8","expectedAtLower":"…","expectedAtUpper":"…"},…],
// "report":…,"csv":…}, or the fault. A simple random lot has clusters
// and perCluster null, a plan not curtailed its E[N]s null; risks are
// whole percents, or tenths rounded up under the exact rule.
nlohmann::json AnswerDesignPlans(const nlohmann::json& request);

// "design-curve": one plan ("sample-size" or the clusters, "decision-rule"
// or "classes":3 with "d-low" and "d-high", or the standards) at every
// "step": {"classes":2,"n":19,"dLow":12,"dHigh":12,"rows":[["50.00%",
// "0.084…",…],…] with P(above), or P(low), P(moderate), P(high), and E[N]
// last when curtailed, "summary":{…} or null, "report":…,"csv":…}.
nlohmann::json AnswerDesignCurve(const nlohmann::json& request);

// "design-curve-plot": the same plan's curves (P(above), or the three
// classes) at every 0.2 % laid out for a plot of "width" × "height", the
// standards marked with the error levels: the plot layout of "oc-plot".
nlohmann::json AnswerDesignCurvePlot(const nlohmann::json& request);

}  // namespace lqas
