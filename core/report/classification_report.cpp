// SPDX-License-Identifier: MIT
#include "report/classification_report.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "report/report_fields.h"
#include "report/shown_name.h"

namespace lqas {

namespace {

std::size_t Count(const TClassificationRowSource& rows, TAreaClass areaClass) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < rows.Count; ++k) count += rows.At(k).Decision.Class == areaClass ? 1 : 0;
  return count;
}

// Every row of a classification has the same number of classes.
bool ThreeClasses(const TClassificationRowSource& rows) {
  return rows.Count > 0 && rows.At(0).Decision.ThreeClass.has_value();
}

// d, r and the two risks; empty where the area has no rule.
void AppendRule(std::string& line, const TAreaDecision& decision, const char* separator) {
  if (const auto& three = decision.ThreeClass) {
    line.append(std::to_string(three->LowThreshold)).append(separator);
    line.append(std::to_string(three->HighThreshold)).append(separator);
    line.append(std::to_string(three->UpperRisk)).append(separator).append(std::to_string(three->LowerRisk));
    return;
  }
  const TRuleChoice& rule = decision.Rule;
  if (!rule.DecisionRule) {
    line.append(separator).append(separator).append(separator);
    return;
  }
  line.append(std::to_string(*rule.DecisionRule)).append(separator);
  line.append(std::to_string(*rule.DecisionRule + 1)).append(separator);
  line.append(std::to_string(rule.UpperRisk)).append(separator).append(std::to_string(rule.LowerRisk));
}

TClassificationRowSource SourceOf(const std::vector<TClassificationRow>& rows) {
  return {rows.size(), [&rows](std::size_t k) { return rows[k]; }};
}

}  // namespace

void WriteClassificationTable(std::ostream& out, const TClassificationRowSource& rows,
                              const TOverallCoverage& overall) {
  std::size_t nameColumns = 4;
  for (std::size_t k = 0; k < rows.Count; ++k)
    nameColumns = std::max(nameColumns, ShownName(rows.At(k).Area).Columns);
  const bool three = ThreeClasses(rows);
  if (three)
    out << "An area is classified low when at most d_low of its n sampled cases are positive, high when more "
           "than d_high are, moderate otherwise.\n"
        << "upper is P(low) at the upper standard, lower P(high) at the lower standard.\n\n"
        << "Area" << std::string(nameColumns - 4, ' ')
        << "     n  pos  population  d_low  d_high  upper  lower  class\n";
  else
    out << "An area is classified above when more than d of its n sampled cases are positive.\n"
        << "* marks a rule whose risks are not both within the error levels.\n\n"
        << "Area" << std::string(nameColumns - 4, ' ')
        << "     n  pos  population    d    r  upper  lower  class\n";
  std::string line;
  for (std::size_t k = 0; k < rows.Count && out; ++k) {
    const TClassificationRow row = rows.At(k);
    const TShownName name = ShownName(row.Area);
    line.assign(name.Text).append(nameColumns - name.Columns, ' ');
    line.append(Padded(std::to_string(row.SampleSize), 6)).append(Padded(std::to_string(row.Positives), 5));
    line.append(Padded(row.PopulationSize ? std::to_string(*row.PopulationSize) : "-", 12));
    const TRuleChoice& rule = row.Decision.Rule;
    if (const auto& thresholds = row.Decision.ThreeClass) {
      line.append(Padded(std::to_string(thresholds->LowThreshold), 7));
      line.append(Padded(std::to_string(thresholds->HighThreshold), 8));
      line.append(Padded(std::to_string(thresholds->UpperRisk) + "%", 7));
      line.append(Padded(std::to_string(thresholds->LowerRisk) + "%", 7));
      line.append("  ");
    } else if (rule.DecisionRule) {
      line.append(Padded(std::to_string(*rule.DecisionRule), 5));
      line.append(Padded(std::to_string(*rule.DecisionRule + 1), 5));
      line.append(Padded(std::to_string(rule.UpperRisk) + "%", 7));
      line.append(Padded(std::to_string(rule.LowerRisk) + "%", 7));
      line.append(rule.Within ? "  " : " *");
    } else {
      line.append(Padded("-", 5))
          .append(Padded("-", 5))
          .append(Padded("-", 7))
          .append(Padded("-", 7))
          .append("  ");
    }
    line.append(AreaClassName(row.Decision.Class)).append("\n");
    out << line;
  }
  out << "\n";
  WriteOverallSummary(out, rows, overall);
}

void WriteOverallSummary(std::ostream& out, const TClassificationRowSource& rows,
                         const TOverallCoverage& overall) {
  const std::size_t noRule = Count(rows, TAreaClass::NoRule);
  if (ThreeClasses(rows))
    out << "Areas: " << rows.Count << ", low: " << Count(rows, TAreaClass::Low)
        << ", moderate: " << Count(rows, TAreaClass::Moderate) << ", high: " << Count(rows, TAreaClass::High);
  else
    out << "Areas: " << rows.Count << ", above: " << Count(rows, TAreaClass::Above)
        << ", below: " << Count(rows, TAreaClass::Below);
  if (noRule > 0) out << ", without a rule: " << noRule;
  out << "\n";
  out << "Overall coverage: " << PercentText(overall.Coverage) << "% ("
      << (overall.PopulationWeighted ? "weighted by population" : "equal weights") << ")\n";
  if (overall.Low)
    out << "95% interval: " << PercentText(*overall.Low) << "% to " << PercentText(*overall.High) << "%\n";
  else
    out << "95% interval: undefined, an area has n = 1\n";
}

void WriteClassificationCsv(std::ostream& out, const TClassificationRowSource& rows, TCsvFor reader) {
  out << (ThreeClasses(rows) ? "area,n,positives,population,d_low,d_high,upper_risk,lower_risk,class\n"
                             : "area,n,positives,population,d,r,upper_risk,lower_risk,class\n");
  std::string line;
  for (std::size_t k = 0; k < rows.Count && out; ++k) {
    const TClassificationRow row = rows.At(k);
    line.assign(CsvTextField(row.Area, reader))
        .append(",")
        .append(std::to_string(row.SampleSize))
        .append(",");
    line.append(std::to_string(row.Positives)).append(",");
    if (row.PopulationSize) line.append(std::to_string(*row.PopulationSize));
    line.append(",");
    AppendRule(line, row.Decision, ",");
    line.append(",").append(AreaClassName(row.Decision.Class)).append("\n");
    out << line;
  }
}

void WriteOverallCsv(std::ostream& out, const TClassificationRowSource& rows,
                     const TOverallCoverage& overall) {
  if (ThreeClasses(rows))
    out << "areas,low,moderate,high,coverage,ci_low,ci_high\n"
        << rows.Count << "," << Count(rows, TAreaClass::Low) << "," << Count(rows, TAreaClass::Moderate)
        << "," << Count(rows, TAreaClass::High) << ",";
  else
    out << "areas,above,below,coverage,ci_low,ci_high\n"
        << rows.Count << "," << Count(rows, TAreaClass::Above) << "," << Count(rows, TAreaClass::Below)
        << ",";
  out << PercentText(overall.Coverage) << ",";
  if (overall.Low)
    out << PercentText(*overall.Low) << "," << PercentText(*overall.High);
  else
    out << ",";
  out << "\n";
}

std::string FormatClassificationTable(const std::vector<TClassificationRow>& rows,
                                      const TOverallCoverage& overall) {
  return Formatted([&](std::ostream& out) { WriteClassificationTable(out, SourceOf(rows), overall); });
}

std::string FormatOverallSummary(const std::vector<TClassificationRow>& rows,
                                 const TOverallCoverage& overall) {
  return Formatted([&](std::ostream& out) { WriteOverallSummary(out, SourceOf(rows), overall); });
}

std::string FormatClassificationCsv(const std::vector<TClassificationRow>& rows, TCsvFor reader) {
  return Formatted([&](std::ostream& out) { WriteClassificationCsv(out, SourceOf(rows), reader); });
}

std::string FormatOverallCsv(const std::vector<TClassificationRow>& rows, const TOverallCoverage& overall) {
  return Formatted([&](std::ostream& out) { WriteOverallCsv(out, SourceOf(rows), overall); });
}

}  // namespace lqas
