// SPDX-License-Identifier: MIT
#pragma once

// The Decision rules page's grid under a design beyond the simple random
// sample: a row a lot (k clusters of m, or n people), a column a target,
// each cell the rule with its risks as the risk rule holds them.

#include <QStringList>
#include <vector>

#include "requests/design_rule_grid.h"
#include "workbench/result_table_model.h"

namespace lqas {

struct TDesignRuleGridView {
  QString RowHeading;  // "k" or "n"
  QStringList RowHeaders, Targets;
  std::vector<TTableRow> Rows;
  int TargetCount = 0;
};

TDesignRuleGridView DesignRuleGridView(const TDesignRuleTableRequest& request,
                                       const std::vector<TDesignRuleCell>& cells);

}  // namespace lqas
