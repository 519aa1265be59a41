// SPDX-License-Identifier: MIT
#include "workbench/area_class_text.h"

#include <QCoreApplication>

#include "workbench/class_colours.h"

namespace lqas {

// Maps an area's class to its translated word and its colour; neither switch has a default case,
// so a compiler that warns about unhandled enumerators points at both when a class is added.
QString AreaClassText(TAreaClass areaClass) {
  switch (areaClass) {
    case TAreaClass::Below:
      return QCoreApplication::translate("lqas::SurveyPage", "below");
    case TAreaClass::Above:
      return QCoreApplication::translate("lqas::SurveyPage", "above");
    case TAreaClass::NoRule:
      return QCoreApplication::translate("lqas::SurveyPage", "no rule");
    case TAreaClass::Low:
      return QCoreApplication::translate("lqas::SurveyPage", "low");
    case TAreaClass::Moderate:
      return QCoreApplication::translate("lqas::SurveyPage", "moderate");
    case TAreaClass::High:
      return QCoreApplication::translate("lqas::SurveyPage", "high");
  }
  return {};
}

QColor AreaClassColour(TAreaClass areaClass) {
  switch (areaClass) {
    // Above and High share one colour, as Below and Low do, so only the word tells the two in a
    // pair apart.
    case TAreaClass::Above:
    case TAreaClass::High:
      return kAboveColour;
    case TAreaClass::Moderate:
      return kModerateColour;
    case TAreaClass::Below:
    case TAreaClass::Low:
      return kBelowColour;
    case TAreaClass::NoRule:
      break;
  }
  // NoRule ends here with a default QColor, which is invalid: isValid() gives false.
  return {};
}

}  // namespace lqas
