// SPDX-License-Identifier: MIT
#include "workbench/page_heading.h"

#include <QObject>

#include "workbench/locale_numbers.h"

namespace lqas {

QString StandardsHeading(const QString& lower, const QString& upper) {
  return QObject::tr("Lower standard %1 %, upper standard %2 %").arg(lower, upper);
}

QString ErrorLevelsHeading(int upperErrorLevel, int lowerErrorLevel) {
  return QObject::tr("Error levels: upper %1 %, lower %2 %").arg(upperErrorLevel).arg(lowerErrorLevel);
}

QString PopulationHeading(std::optional<std::int64_t> populationSize) {
  return populationSize ? QObject::tr("Population size %1").arg(LocaleWholeNumber(*populationSize))
                        : QObject::tr("Infinite population");
}

}  // namespace lqas
