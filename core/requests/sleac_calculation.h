// SPDX-License-Identifier: MIT
#pragma once

// SLEAC coverage from the standards as typed and the table as read: each
// area's case-finding effectiveness and treatment coverage with their
// classes, the overall estimate of each with the test of whether the
// areas differ, and the report and CSV every front end writes as they are.
//
// Each proportion is classified as an area of that n with those positives
// is classified by a survey's table, in an infinite population (a row's
// population weights the overall estimate only). Three classes take the
// thresholds ⌊n × s / 100⌋ from the standards' text, for any n; two
// classes take the decision rule, which exists for n up to 99: a larger n
// is "no rule".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/decision_rules.h"
#include "catalogue/message_id.h"
#include "designs/sleac.h"
#include "input/plan_criteria_reader.h"
#include "input/sleac_table_reader.h"
#include "report/sleac_report.h"
#include "requests/request_defaults.h"
#include "requests/request_result.h"

namespace lqas {

inline constexpr std::string_view kDefaultSleacLowerText = "20";
inline constexpr std::string_view kDefaultSleacUpperText = "50";

// Standards closer than this many points classify small samples badly.
inline constexpr std::int64_t kSleacStandardsGap = 30;

struct TSleacRequest {
  TPlanFields Standards{.LowerStandard = kDefaultSleacLowerText, .UpperStandard = kDefaultSleacUpperText};
  std::string_view Table{};  // the CSV text
  TRuleConvention Convention = kDefaultRuleConvention;
  std::int32_t Classes = kDefaultClasses;  // 2 or 3
  std::int64_t RecoveringFactor = kDefaultRecoveringFactor;
  bool Overall = false;  // the report and CSV of the overall estimates instead of the areas
};

struct TSleacClassifiedArea {
  TSleacArea Area;
  TSleacFigures Figures;
  std::optional<TAreaClass> CaseFindingClass{}, TreatmentClass{};  // none: no cases
};

struct TSleacCalculation {
  std::vector<TSleacClassifiedArea> Areas{};
  TSleacOverall Overall{};
  std::vector<TMessage> Warnings{};  // said before the figures, in the report too
  std::string Report, Csv;           // of the areas, or with Overall of the overall estimates
};

using TSleacResult = TRequestResult<TSleacCalculation>;

TSleacResult CalculateSleac(const TSleacRequest& request);

// The standards' own check and the recovering factor's range.
std::optional<TFieldFault> CheckSleacRequest(const TSleacRequest& request);

// Whether the standards are less than kSleacStandardsGap points apart,
// from their decimals as typed. For standards that passed the check.
bool SleacStandardsClose(const TPlanFields& standards);

std::vector<TSleacRow> SleacRows(const TSleacCalculation& calculation);

}  // namespace lqas
