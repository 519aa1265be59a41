// SPDX-License-Identifier: MIT
#pragma once

// An area's class as the survey page words and colours it.

#include <QColor>
#include <QString>

#include "calc/area_classification.h"

namespace lqas {

QString AreaClassText(TAreaClass areaClass);
// None for an area without a rule.
QColor AreaClassColour(TAreaClass areaClass);

}  // namespace lqas
