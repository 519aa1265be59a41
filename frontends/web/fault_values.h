// SPDX-License-Identifier: MIT
#pragma once

// The figures a refused field's message names, beside its reason code, so
// that the page can word the refusal in its own language without reading
// the English message: {"min":"1","max":"10000000"} for a population.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "calc/domain_limits.h"
#include "input/input_fault.h"
#include "report/rule_report.h"
#include "web/json_text.h"

namespace lqas {

// By field, as each field's range is worded whatever the reason; numbers
// in the core's notation ("0.01"), for the page to show in its own.
// smallestPopulation is the request's largest n, or 1.
inline void AppendFaultValues(std::string& out, const TFieldFault& fault, std::int64_t smallestPopulation) {
  std::vector<std::pair<const char*, std::string>> values;
  switch (fault.Field) {
    case TInputField::UpperStandard:
      // The calculator's text gives the maximum with one decimal.
      values = {{"max", std::to_string(kMaxStandardPercent) + ".0"}};
      break;
    case TInputField::UpperErrorLevel:
    case TInputField::LowerErrorLevel:
      values = {{"min", std::to_string(kMinErrorLevel)}, {"max", std::to_string(kMaxErrorLevel)}};
      break;
    case TInputField::Population:
      values = {{"min", std::to_string(smallestPopulation)}, {"max", std::to_string(kMaxPopulationSize)}};
      break;
    case TInputField::SampleSize:
    case TInputField::FirstSampleSize:
    case TInputField::LastSampleSize:
      values = {{"min", std::to_string(kMinAnySampleSize)}, {"max", std::to_string(kMaxSampleSize)}};
      break;
    case TInputField::Step:
      values = {{"min", PercentFromHundredths(kMinStepHundredths)},
                {"max", PercentFromHundredths(kWholeHundredths)}};
      break;
    case TInputField::TargetStep:
      values = {{"min", PercentFromHundredths(kMinStepHundredths)},
                {"count", std::to_string(kMaxRuleTargets)}};
      break;
    case TInputField::FirstTarget:
    case TInputField::LastTarget:
      values = {{"max", std::to_string(kMaxStandardPercent)}};
      break;
    case TInputField::Gap:
      values = {{"min", "0"}, {"max", PercentFromHundredths(kWholeHundredths)}};
      break;
    case TInputField::LowerStandard:
    case TInputField::DecisionRule:
      break;
  }
  out += '{';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, values[i].first);
    out += ':';
    AppendJsonString(out, values[i].second);
  }
  out += '}';
}

}  // namespace lqas
