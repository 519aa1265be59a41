// SPDX-License-Identifier: MIT
#include "workbench/rule_wording.h"

#include <QCoreApplication>

namespace lqas {

// Words a decision rule for the pages, turning the core's d into the manuals' threshold r = d + 1,
// in a cell's text and in a translated sentence.
QString RuleCellText(std::int32_t decisionRule) {
  return QStringLiteral("%1 (d %2)").arg(decisionRule + 1).arg(decisionRule);
}

QString RuleReadingSentence() {
  return QCoreApplication::translate(
      "lqas::RuleWording",
      "An area is classified above when at least r = d + 1 of its n sampled cases are positive (the decision "
      "rule r of field manuals); with d or fewer it is below.");
}

}  // namespace lqas
