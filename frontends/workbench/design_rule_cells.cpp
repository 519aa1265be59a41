// SPDX-License-Identifier: MIT
#include "workbench/design_rule_cells.h"

#include <QCoreApplication>

#include "report/design_rule_report.h"
#include "report/rule_report.h"
#include "workbench/design_curves.h"
#include "workbench/locale_numbers.h"
#include "workbench/rule_wording.h"

namespace lqas {

namespace {

// Cuts a flat list of decision rule cells into a grid of lots by targets. The cells must come lot
// by lot, each lot with the same targets in the same order: the first lot's run gives the column
// headings and their count, and that count then divides the whole list into rows. An empty list
// gives a view with its row heading and no rows or columns.
QString Translated(const char* text) { return QCoreApplication::translate("lqas::DesignRuleCells", text); }

QString Percent(std::int32_t hundredths) {
  return WithPercentSign(LocaleNumberText(PercentFromHundredths(hundredths)));
}

QString Risk(const TDesignRisk& risk, TRiskRule rule) {
  return WithPercentSign(LocaleNumberText(DesignRiskText(risk, rule)));
}

TTableCell RuleCell(const TDesignRuleCell& cell, TRiskRule rule) {
  const QString lot = DesignPlanLabel(cell.Lot, cell.Choice.DecisionRule.value_or(0));
  // With no rule there is no d to sort by; -1 puts these cells below d = 0.
  if (!cell.Choice.DecisionRule)
    return {.Text = Translated(QT_TRANSLATE_NOOP("lqas::DesignRuleCells", "none")),
            .SortKey = -1,
            .ToolTip =
                Translated(QT_TRANSLATE_NOOP("lqas::DesignRuleCells",
                                             "%1, target %2: no rule keeps the upper risk within its level"))
                    .arg(lot, Percent(cell.Target)),
            .Flagged = true};
  const std::int32_t d = *cell.Choice.DecisionRule;
  QString text = RuleCellText(d);
  // A rule whose Within is false is still shown, but starred and flagged.
  if (!cell.Choice.Within) text += QStringLiteral(" *");
  // r is one more than the decision rule, so d = 3 is shown as r = 4.
  const QString tip =
      Translated(QT_TRANSLATE_NOOP("lqas::DesignRuleCells",
                                   "%1, target %2, lower standard %3: r = %4; upper risk %5, lower risk %6"))
          .arg(lot, Percent(cell.Target), Percent(cell.Lower))
          .arg(d + 1)
          .arg(Risk(cell.Choice.UpperRisk, rule), Risk(cell.Choice.LowerRisk, rule));
  return {.Text = text, .SortKey = d, .ToolTip = tip, .Flagged = !cell.Choice.Within};
}

}  // namespace

TDesignRuleGridView DesignRuleGridView(const TDesignRuleTableRequest& request,
                                       const std::vector<TDesignRuleCell>& cells) {
  TDesignRuleGridView view;
  const bool clustered = request.Cluster.has_value();
  view.RowHeading =
      clustered ? Translated(QT_TRANSLATE_NOOP("lqas::DesignRuleCells", "k")) : QStringLiteral("n");
  for (const TDesignRuleCell& cell : cells) {
    // A change of sample size marks the end of the first lot: with sizes 50, 50, 50, 60 the loop
    // stops at the fourth cell and TargetCount is 3.
    if (!cells.empty() && cell.Lot.SampleSize != cells.front().Lot.SampleSize) break;
    view.Targets << Percent(cell.Target);
    ++view.TargetCount;
  }
  // The test of TargetCount keeps an empty list away from the division by it below.
  for (std::size_t i = 0; view.TargetCount > 0 && i < cells.size(); ++i) {
    const TDesignRuleCell& cell = cells[i];
    // With three targets a new row starts at cells 0, 3 and 6, and its header is taken from that
    // first cell.
    if (i % view.TargetCount == 0) {
      view.Rows.emplace_back();
      view.RowHeaders << QString::number(clustered ? cell.Lot.Cluster->Clusters : cell.Lot.SampleSize);
    }
    view.Rows.back().push_back(RuleCell(cell, request.Rule));
  }
  return view;
}

}  // namespace lqas
