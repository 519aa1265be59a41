// SPDX-License-Identifier: MIT
#include "calculator/spin_repeat_style.h"

namespace lqas {

// Answers the two hints that time a held spin arrow with its own constants and leaves every other
// hint to the style it wraps.
int TSpinRepeatStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_SpinBox_ClickAutoRepeatThreshold:
      return kFirstRepeatMs;
    case SH_SpinBox_ClickAutoRepeatRate:
      return kRepeatIntervalMs;
    default:
      return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

}  // namespace lqas
