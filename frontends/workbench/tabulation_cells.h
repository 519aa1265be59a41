// SPDX-License-Identifier: MIT
#pragma once

// The tabulation as the page's table shows it: a row per area, the area
// then a column per indicator, each cell as `lqas tabulate` writes it
// ("15/19 ▲") with its class's colour behind it, so that it reads with
// and without colour; and the summary line of each indicator.

#include <QLocale>
#include <QString>
#include <QStringList>

#include "calc/tabulation.h"
#include "workbench/result_table_model.h"

namespace lqas {

QStringList TabulationHeaders(const TTabulation& tabulation);
TTableCell TabulationCell(const TTabulation& tabulation, int area, int column);

// "Measles: 3 areas, 2 above, 1 below. Coverage 62.50 %, 95 % interval
// 40.00 % to 85.00 %, weighted by population."
QString IndicatorSummaryText(const TTabulation& tabulation, std::size_t indicator,
                             const QLocale& locale = QLocale());

// What the marks of the cells mean, for a printed sheet.
QString TabulationMarksLegend();

}  // namespace lqas
