// SPDX-License-Identifier: MIT
#include "workbench/workbench_page.h"

#include <QEvent>
#include <QTableView>

#include "report/oc_report.h"
#include "workbench/oc_plot_widget.h"

namespace lqas {

// Holds what the pages share: the CSV of the first curve, the stale bar over the results, and the
// answer to a change of language. Problems pass through setProblem, which updates the bar and
// signals only a changed text.
std::string WorkbenchPage::curveCsv() const {
  const OcPlotWidget* shown = plot();
  return FormatOcCsv(shown && !shown->curves().empty() ? shown->curves().front().Points
                                                       : std::vector<TOcPoint>());
}

void WorkbenchPage::restore(const QSettings& settings) {
  // Raised before the inputs are read, so that a refusal reported during the reading already tells
  // the bar that the built-in results are showing.
  builtInResults_ = true;
  restoreInputs(settings);
  if (problem_.isEmpty()) builtInResults_ = false;
}

void WorkbenchPage::setProblem(const QString& problem, bool resultsStale) {
  if (resultsStale && problem.isEmpty()) builtInResults_ = false;
  // Runs even when the text is unchanged, as the flag beside it may have changed.
  staleBar_->say(resultsStale ? problem : QString(), builtInResults_);
  if (problem == problem_) return;
  problem_ = problem;
  emit problemChanged(problem_);
}

void WorkbenchPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  retranslate();
  // Widths follow the texts only when a table changes shape: new
  // headings are fitted here.
  for (QTableView* view : findChildren<QTableView*>()) view->resizeColumnsToContents();
}

}  // namespace lqas
