// SPDX-License-Identifier: MIT
#include "report/rule_report.h"

namespace lqas {

namespace {

// Writes decision-rule cells as a fixed-width grid or as CSV. The grid opens with a heading that
// ends in the lines for the rule convention, then takes the cells as they come: a change of sample
// size starts a new row. Its cells must therefore arrive grouped by sample size and, within a row,
// in the order of the targets along the top. The CSV repeats n and target on each line, so it
// depends on no order.
void AppendConvention(std::string& out, TRuleConvention convention) {
  if (convention == TRuleConvention::Table) {
    out.append(
        "Each cell has the largest rule whose upper risk is within the upper level, as field tables\n");
    out.append(
        "choose; * marks a cell whose lower risk is outside, - one where no rule keeps the upper risk "
        "within.\n\n");
    return;
  }
  out.append("Each cell has the rule with both risks within the levels and the smallest sum of the two;\n");
  out.append("* marks a cell where no rule keeps both within, and shows the smallest sum.\n\n");
}

}  // namespace

std::string PaddedLeft(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The last byte is kept for the mark, a blank where there is none, so that "3/4 " and "3/4*" line
// up once PaddedLeft has aligned them to the right.
std::string RuleCellText(std::optional<std::int32_t> decisionRule, bool within) {
  if (!decisionRule) return "- ";
  std::string text = std::to_string(*decisionRule);
  text.append("/").append(std::to_string(*decisionRule + 1)).append(within ? " " : "*");
  return text;
}

std::string SampleSizesText(std::int32_t first, std::int32_t last, const std::string& many,
                            const std::string& one) {
  if (first == last) return one + std::to_string(first);
  return many + std::to_string(first) + "-" + std::to_string(last);
}

void AppendRuleGridHeading(std::string& out, const TRuleTableRequest& request, const std::string& rows,
                           const std::string& sampling) {
  out.append("Decision rules d/r for ").append(rows);
  out.append("; the lower standard is ").append(PercentFromHundredths(request.Gap));
  out.append(" points below the target, at least 0%.\n");
  out.append("An area is classified above when more than d of the n sampled cases are positive; ");
  out.append("r = d + 1 positives are needed.\n");
  out.append("Error levels: upper ").append(std::to_string(request.UpperErrorLevel)).append("%, lower ");
  out.append(std::to_string(request.LowerErrorLevel)).append("%. ");
  out.append(sampling);
  // Comes last because its text ends with an empty line, after which the caller's column heads
  // follow directly.
  AppendConvention(out, request.Convention);
}

std::string PopulationText(std::optional<std::int64_t> population) {
  if (population) return "Population size: " + std::to_string(*population) + ".\n";
  return "Population: infinite (binomial).\n";
}

std::string PercentFromHundredths(std::int32_t hundredths) {
  std::string text = std::to_string(hundredths / 100);
  // Both digits matter separately: 1205 leaves 5, which gives ".0" and then "5" for "12.05", while
  // 1250 leaves 50 and stops at "12.5".
  const std::int32_t fraction = hundredths % 100;
  if (fraction != 0) {
    text.append(".").append(std::to_string(fraction / 10));
    if (fraction % 10 != 0) text.append(std::to_string(fraction % 10));
  }
  return text;
}

std::string FormatRuleTable(const TRuleTableRequest& request, const std::vector<TRuleCell>& cells) {
  std::string out;
  AppendRuleGridHeading(
      out, request,
      SampleSizesText(request.FirstSampleSize, request.LastSampleSize, "sample sizes ", "the sample size "),
      PopulationText(request.PopulationSize));
  out.append("  n");
  // The blank after "%" stands over the mark column of the cells. TargetStep must be above zero
  // for the loop to reach its end.
  for (std::int32_t target = request.FirstTarget; target <= request.LastTarget; target += request.TargetStep)
    out.append(PaddedLeft(PercentFromHundredths(target) + "% ", kRuleCellWidth));
  out.append("\n");
  // No row has begun yet; with no cells the text ends after the column heads.
  std::int32_t row = -1;
  for (const TRuleCell& cell : cells) {
    if (cell.SampleSize != row) {
      if (row >= 0) out.append("\n");
      row = cell.SampleSize;
      // Three bytes, as wide as the "  n" above it.
      out.append(PaddedLeft(std::to_string(row), 3));
    }
    out.append(PaddedLeft(RuleCellText(cell.DecisionRule, cell.Within), kRuleCellWidth));
  }
  if (row >= 0) out.append("\n");
  return out;
}

std::string FormatRuleCsv(const std::vector<TRuleCell>& cells) {
  std::string out = "n,target,lower,d,r,upper_risk,lower_risk,within\n";
  for (const TRuleCell& cell : cells) {
    out.append(std::to_string(cell.SampleSize)).append(",").append(PercentFromHundredths(cell.Target));
    // The last comma opens the d field. Without a rule three more commas part four empty fields,
    // so a line has eight columns either way.
    out.append(",").append(PercentFromHundredths(cell.Lower)).append(",");
    // No rule: d, r and the risks are left empty.
    if (cell.DecisionRule)
      out.append(std::to_string(*cell.DecisionRule))
          .append(",")
          .append(std::to_string(*cell.DecisionRule + 1))
          .append(",")
          .append(std::to_string(cell.UpperRisk))
          .append(",")
          .append(std::to_string(cell.LowerRisk));
    else
      out.append(",,,");
    out.append(",").append(cell.Within ? "1" : "0").append("\n");
  }
  return out;
}

}  // namespace lqas
