// SPDX-License-Identifier: MIT
#pragma once

// The lines that head a printed page with the inputs it was made from.

#include <QString>
#include <cstdint>
#include <optional>

#include "calc/decision_rules.h"

namespace lqas {

QString StandardsHeading(const QString& lower, const QString& upper);
QString ErrorLevelsHeading(int upperErrorLevel, int lowerErrorLevel);
QString RuleConventionHeading(TRuleConvention convention);
QString PopulationHeading(std::optional<std::int64_t> populationSize);

}  // namespace lqas
