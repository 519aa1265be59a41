// SPDX-License-Identifier: MIT
#include "report/rule_report.h"

namespace lqas {

namespace {

constexpr std::size_t kCellWidth = 8;

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string CellText(const TRuleCell& cell) {
  if (!cell.DecisionRule) return "- ";
  std::string text = std::to_string(*cell.DecisionRule);
  text.append("/").append(std::to_string(*cell.DecisionRule + 1)).append(cell.Within ? " " : "*");
  return text;
}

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

void AppendHeading(std::string& out, const TRuleTableRequest& request) {
  out.append("Decision rules d/r for ");
  if (request.LastSampleSize != request.FirstSampleSize)
    out.append("sample sizes ")
        .append(std::to_string(request.FirstSampleSize))
        .append("-")
        .append(std::to_string(request.LastSampleSize));
  else
    out.append("the sample size ").append(std::to_string(request.FirstSampleSize));
  out.append("; the lower standard is ").append(PercentFromHundredths(request.Gap));
  out.append(" points below the target, at least 0%.\n");
  out.append("An area is classified above when more than d of the n sampled cases are positive; ");
  out.append("r = d + 1 positives are needed.\n");
  out.append("Error levels: upper ").append(std::to_string(request.UpperErrorLevel)).append("%, lower ");
  out.append(std::to_string(request.LowerErrorLevel)).append("%. ");
  if (request.PopulationSize)
    out.append("Population size: ").append(std::to_string(*request.PopulationSize)).append(".\n");
  else
    out.append("Population: infinite (binomial).\n");
  AppendConvention(out, request.Convention);
}

}  // namespace

std::string PercentFromHundredths(std::int32_t hundredths) {
  std::string text = std::to_string(hundredths / 100);
  const std::int32_t fraction = hundredths % 100;
  if (fraction != 0) {
    text.append(".").append(std::to_string(fraction / 10));
    if (fraction % 10 != 0) text.append(std::to_string(fraction % 10));
  }
  return text;
}

std::string FormatRuleTable(const TRuleTableRequest& request, const std::vector<TRuleCell>& cells) {
  std::string out;
  AppendHeading(out, request);
  out.append("  n");
  for (std::int32_t target = request.FirstTarget; target <= request.LastTarget; target += request.TargetStep)
    out.append(Padded(PercentFromHundredths(target) + "% ", kCellWidth));
  out.append("\n");
  std::int32_t row = -1;
  for (const TRuleCell& cell : cells) {
    if (cell.SampleSize != row) {
      if (row >= 0) out.append("\n");
      row = cell.SampleSize;
      out.append(Padded(std::to_string(row), 3));
    }
    out.append(Padded(CellText(cell), kCellWidth));
  }
  if (row >= 0) out.append("\n");
  return out;
}

std::string FormatRuleCsv(const std::vector<TRuleCell>& cells) {
  std::string out = "n,target,lower,d,r,upper_risk,lower_risk,within\n";
  for (const TRuleCell& cell : cells) {
    out.append(std::to_string(cell.SampleSize)).append(",").append(PercentFromHundredths(cell.Target));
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
