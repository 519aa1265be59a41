// SPDX-License-Identifier: MIT
#pragma once

// SLEAC coverage written out: each area's counts, its recovering cases
// outside the programme, its case-finding effectiveness and treatment
// coverage with their classes, as a table or CSV; and the overall
// estimate of each with the test of whether the areas differ.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/area_classification.h"
#include "designs/sleac.h"

namespace lqas {

struct TSleacRow {
  std::string_view Name;
  TSleacFigures Figures;
  // None where the proportion has no cases.
  std::optional<TAreaClass> CaseFindingClass{}, TreatmentClass{};
};

// One proportion pooled over the areas: none where no area has cases.
struct TSleacPooled {
  std::optional<TOverallCoverage> Estimate{};
  std::optional<THomogeneityTest> Test{};  // none with fewer than two areas with cases
  std::int64_t AreasLeftOut = 0;           // with no cases
};

struct TSleacOverall {
  TSleacPooled CaseFinding, TreatmentCoverage;
};

// What the report's first lines say.
struct TSleacHeading {
  std::string_view LowerText, UpperText;
  std::int32_t Classes = 2;
  std::int64_t RecoveringFactor = kDefaultRecoveringFactor;
  std::vector<std::string> Warnings{};  // one line each, worded already
};

// The percent of hundredths with two decimals: 3750 is "37.50".
std::string HundredthsText(std::int64_t hundredths);

// "low", "above" or "no cases".
std::string_view SleacClassName(const std::optional<TAreaClass>& areaClass);

std::string FormatSleacTable(const TSleacHeading& heading, const std::vector<TSleacRow>& rows);
std::string FormatSleacCsv(const std::vector<TSleacRow>& rows);

std::string FormatSleacOverall(const TSleacHeading& heading, const TSleacOverall& overall);
std::string FormatSleacOverallCsv(const TSleacOverall& overall);

}  // namespace lqas
