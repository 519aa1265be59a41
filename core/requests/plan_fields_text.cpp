// SPDX-License-Identifier: MIT
#include "requests/plan_fields_text.h"

#include "calc/domain_limits.h"
#include "input/population_text.h"
#include "input/whole_number_text.h"
#include "requests/request_checks.h"

namespace lqas {

namespace {

// An error level as text: its value, or the check's fault with not-a-number
// for a text that is no whole number.
std::optional<TFieldFault> ErrorLevelFault(const std::string& text, bool upper, std::int32_t& level) {
  const auto value = ReadWholeNumberText(text);
  level = value && *value <= kMaxErrorLevel ? static_cast<std::int32_t>(*value) : 0;
  auto fault =
      upper ? CheckErrorLevels(level, kDefaultErrorLevel) : CheckErrorLevels(kDefaultErrorLevel, level);
  if (fault && !value) fault->Reason = TReason::NotANumber;
  return fault;
}

}  // namespace

TPlanFieldsReading ReadPlanFieldsText(const TPlanFieldsText& text) {
  TPlanFieldsReading reading{
      .Fields = {.LowerStandard = text.LowerStandard, .UpperStandard = text.UpperStandard}};
  const TPopulationText population = ReadPopulationText(text.Population, text.GroupSeparator);
  // The standards alone, in the order the plan search takes them.
  if (auto fault = CheckStandards(reading.Fields, StandardOrderFor(population.Size.has_value())))
    reading.Faults.push_back(std::move(*fault));
  if (auto fault = ErrorLevelFault(text.UpperErrorLevel, true, reading.Fields.UpperErrorLevel))
    reading.Faults.push_back(std::move(*fault));
  if (auto fault = ErrorLevelFault(text.LowerErrorLevel, false, reading.Fields.LowerErrorLevel))
    reading.Faults.push_back(std::move(*fault));
  if (population.Given && !population.Size)
    reading.Faults.push_back(UnreadPopulation());
  else if (auto fault = CheckPopulation(population.Size))
    reading.Faults.push_back(std::move(*fault));
  reading.Population = population.Size;
  return reading;
}

}  // namespace lqas
