// SPDX-License-Identifier: MIT
#include "workbench/workbench_page.h"

#include "report/oc_report.h"
#include "workbench/oc_plot_widget.h"

namespace lqas {

std::string WorkbenchPage::curveCsv() const {
  const OcPlotWidget* shown = plot();
  return FormatOcCsv(shown && !shown->curves().empty() ? shown->curves().front().Points
                                                       : std::vector<TOcPoint>());
}

}  // namespace lqas
