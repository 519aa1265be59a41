// SPDX-License-Identifier: MIT
#pragma once

// What every form shows before anyone types: the fields' first texts and
// values, one place for the command lines, the workbench and the page, so
// that a front end asks here instead of writing its own. The classic
// calculator window keeps its own startup (empty standards, its spin
// fields' values): that is its design, not a default of these forms.

#include <array>
#include <cstdint>
#include <string_view>

#include "calc/decision_rules.h"
#include "calc/domain_limits.h"

namespace lqas {

// The two standards, as a form's text: the usual 50 % and 80 %.
inline constexpr std::string_view kDefaultLowerStandardText = "50";
inline constexpr std::string_view kDefaultUpperStandardText = "80";

// Both error levels, whole percent (kDefaultErrorLevel, domain_limits.h).
inline constexpr std::int32_t kDefaultUpperErrorLevel = kDefaultErrorLevel;
inline constexpr std::int32_t kDefaultLowerErrorLevel = kDefaultErrorLevel;

// A population left empty is infinite.
inline constexpr std::string_view kDefaultPopulationText = "";

// How a rule is chosen, and its name on a command line.
inline constexpr TRuleConvention kDefaultRuleConvention = TRuleConvention::Balanced;
inline constexpr std::string_view kDefaultRuleText = "balanced";

// One curve's step between levels: 1 %, in hundredths and as typed.
inline constexpr std::int32_t kDefaultCurveStepHundredths = 100;
inline constexpr std::string_view kDefaultCurveStepText = "1";

// The plans a curve form opens with, and whether each is drawn at first.
struct TDefaultCurvePlan {
  std::int32_t SampleSize, DecisionRule;
  bool Shown;
};
inline constexpr std::array<TDefaultCurvePlan, 3> kDefaultCurvePlans{
    {{19, 12, true}, {30, 20, true}, {50, 34, false}}};

// A decision-rule grid: n from 12 to 30, targets 10 % to 95 % by 5, a gap
// of 30 points. The values are TRuleTableRequest's own; the texts are how
// a form or a command line types them.
inline constexpr TRuleTableRequest kDefaultRuleGrid{};
inline constexpr std::string_view kDefaultRuleGridFirstSampleSizeText = "12";
inline constexpr std::string_view kDefaultRuleGridLastSampleSizeText = "30";
inline constexpr std::string_view kDefaultRuleGridSampleSizesText = "12-30";
inline constexpr std::string_view kDefaultRuleGridFirstTargetText = "10";
inline constexpr std::string_view kDefaultRuleGridLastTargetText = "95";
inline constexpr std::string_view kDefaultRuleGridTargetStepText = "5";
inline constexpr std::string_view kDefaultRuleGridTargetsText = "10:95:5";
inline constexpr std::string_view kDefaultRuleGridGapText = "30";

// A survey's classification and a tabulation: two classes, no overall line.
inline constexpr std::int32_t kDefaultClasses = 2;
inline constexpr std::string_view kDefaultClassesText = "2";
inline constexpr bool kDefaultOverall = false;

// A rule grid in clusters: k from 1 to 10; risks held as the calculator
// holds them, rounded to whole percent.
inline constexpr std::int32_t kDefaultRuleGridFirstClusters = 1, kDefaultRuleGridLastClusters = 10;
inline constexpr std::string_view kDefaultRuleGridClustersText = "1-10";
inline constexpr std::string_view kDefaultRiskText = "whole-percent";

// A new indicator of a tabulation starts at the usual standards.
inline constexpr std::string_view kDefaultIndicatorLowerText = kDefaultLowerStandardText;
inline constexpr std::string_view kDefaultIndicatorUpperText = kDefaultUpperStandardText;

}  // namespace lqas
