// SPDX-License-Identifier: MIT
#pragma once

// The records page's indicators in the settings, each with its answers'
// kinds: kept whole, an incomplete one too, which an indicators file
// could not hold.

#include <vector>

#include "report/indicators_file.h"

class QSettings;

namespace lqas {

void SaveIndicators(const std::vector<TWrittenIndicator>& indicators, QSettings& settings);
// None when none were saved.
std::vector<TWrittenIndicator> SavedIndicators(const QSettings& settings);

}  // namespace lqas
