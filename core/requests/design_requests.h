// SPDX-License-Identifier: MIT
#pragma once

// The requests of the designs beyond the simple random sample, from the
// inputs as typed: cluster designs, curtailed sampling, three classes and
// the exact risk rule. One call per request, shared by the command line,
// the workbench and the page, so that all three read, check, calculate and
// write the same bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "designs/curtailed_sampling.h"
#include "designs/design_curve.h"
#include "designs/design_plan_search.h"
#include "designs/lot_design.h"
#include "input/plan_criteria_reader.h"
#include "report/design_curve_report.h"
#include "report/design_plan_report.h"
#include "requests/request_result.h"

namespace lqas {

// A cluster design's options as typed, none where not given. Exactly one
// of the three parameters; k and m as the request needs them.
struct TClusterFields {
  std::optional<std::string> Clusters{};     // k
  std::optional<std::string> PerCluster{};   // m
  std::optional<std::string> MaxSearched{};  // the plan search's bound on k (or on m when k is given)
  TClusterModel Model = TClusterModel::BetaBinomial;
  std::optional<std::string> Icc{}, ClusterSd{}, DesignEffect{};
  std::optional<std::string> LotClusters{};  // C, the effective model's
};

struct TCurtailFields {
  TCurtailment Curtailment = TCurtailment::Full;
  TCurtailCheck Check = TCurtailCheck::Person;
};

// The plan search: over k (or m) with cluster fields, else over n = 10 … 99
// as the calculator does (with the exact risk rule, or a curtailment).
struct TDesignPlanRequest {
  TPlanFields Standards;  // standards as typed and the two error levels
  std::optional<TClusterFields> Cluster{};
  std::optional<std::int64_t> Population{};  // simple random only
  TRiskRule Rule = TRiskRule::WholePercent;
  bool FirstOnly = false;
  std::optional<TCurtailFields> Curtail{};  // adds E[N] at both standards
};

struct TDesignPlanCalculation {
  TDesignPlanRequest Request;
  std::vector<TDesignPlanRow> Rows{};
  std::string Report{};  // the readable report, LF line ends
  std::string Csv{};     // "clusters,per_cluster,n,d,upper_risk,lower_risk[,expected_n…]"
};

TRequestResult<TDesignPlanCalculation> CalculateDesignPlans(const TDesignPlanRequest& request);

// One plan's curve in two or three classes, under any design.
struct TDesignCurveRequest {
  std::optional<std::int32_t> SampleSize{};  // n, simple random; with clusters n = k × m
  std::optional<TClusterFields> Cluster{};
  std::optional<std::int64_t> Population{};
  std::int32_t Classes = 2;
  std::optional<std::int32_t> DecisionRule{};      // d, two classes
  std::optional<std::int32_t> DLow{}, DHigh{};     // three classes, or from the standards
  std::optional<std::string> LowerStandard{}, UpperStandard{};  // both or neither
  std::int32_t StepHundredths = 100;
  std::optional<TCurtailFields> Curtail{};  // adds E[N] at each level
  bool Summary = false;                     // three classes: the summary of correct classification
};

struct TDesignCurveCalculation {
  TDesignCurveRequest Request;
  TLotDesign Lot{};
  std::int32_t DLow = 0, DHigh = 0;  // two classes: both d
  std::vector<TDesignCurvePoint> Points{};
  std::optional<TThreeClassSummary> Summary{};
  std::string Report{};  // the table with its heading
  std::string Csv{};     // "level,p_above[,expected_n]" or "level,p_low,p_moderate,p_high[,expected_n]"
};

TRequestResult<TDesignCurveCalculation> CalculateDesignCurve(const TDesignCurveRequest& request);

}  // namespace lqas
