// SPDX-License-Identifier: MIT
#pragma once

// The Plans page's table under a design beyond the simple random sample:
// k and m for clusters, n, d, the two risks as the risk rule shows them
// (whole percents, or tenths rounded up under the exact rule) and E[N] at
// both standards when curtailed.

#include <QStringList>

#include "requests/design_requests.h"
#include "workbench/result_table_model.h"

namespace lqas {

struct TDesignPlanColumns {
  bool Clustered = false;
  TRiskRule Rule = TRiskRule::WholePercent;
  bool Curtailed = false;
};

TDesignPlanColumns DesignPlanColumnsOf(const TDesignPlanCalculation& calculation);
QStringList DesignPlanHeaders(const TDesignPlanColumns& columns);
TTableCell DesignPlanCell(const TDesignPlanRow& row, const TDesignPlanColumns& columns, int column);

// "12.5" from 125 and one place, in the locale.
QString LocaleFixedPoint(std::int64_t value, int places);
// The same as a cell sorted by its value, copied with a "." decimal.
TTableCell FixedPointCell(std::int64_t value, int places);

}  // namespace lqas
