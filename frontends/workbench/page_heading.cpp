// SPDX-License-Identifier: MIT
#include "workbench/page_heading.h"

#include <QCoreApplication>

#include "workbench/locale_numbers.h"

namespace lqas {

// Words the inputs of a page as translated lines, each looked up in the language of the moment.
// They share one translation context, which must stay as spelled for the translations to be found.
// The standards arrive as text and are shown as given.
QString StandardsHeading(const QString& lower, const QString& upper) {
  return QCoreApplication::translate("lqas::PageHeading", "Lower standard %1 %, upper standard %2 %")
      .arg(lower, upper);
}

// The upper level comes first here, while StandardsHeading starts with the lower standard.
QString ErrorLevelsHeading(int upperErrorLevel, int lowerErrorLevel) {
  return QCoreApplication::translate("lqas::PageHeading", "Error levels: upper %1 %, lower %2 %")
      .arg(upperErrorLevel)
      .arg(lowerErrorLevel);
}

// Any convention other than Table gets the balanced wording.
QString RuleConventionHeading(TRuleConvention convention) {
  return convention == TRuleConvention::Table
             ? QCoreApplication::translate(
                   "lqas::PageHeading",
                   "Rules as printed field tables choose them: the largest d whose upper "
                   "risk is within its level")
             : QCoreApplication::translate("lqas::PageHeading",
                                           "Rules with the smallest sum of risks (balanced)");
}

// No value means an infinite population; a size of 0 would still be printed as a number.
QString PopulationHeading(std::optional<std::int64_t> populationSize) {
  return populationSize ? QCoreApplication::translate("lqas::PageHeading", "Population size %1")
                              .arg(LocaleWholeNumber(*populationSize))
                        : QCoreApplication::translate("lqas::PageHeading", "Infinite population");
}

}  // namespace lqas
