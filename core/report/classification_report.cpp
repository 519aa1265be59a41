// SPDX-License-Identifier: MIT
#include "report/classification_report.h"

#include <algorithm>
#include <cmath>

namespace lqas {

namespace {

// A proportion as a percent with two decimals, rounded once from the
// double to hundredths of a percent.
std::string Percent(double proportion) {
  const auto hundredths = static_cast<std::int64_t>(std::nearbyint(proportion * 10'000));
  std::string text = std::to_string(hundredths / 100) + ".";
  const std::int64_t fraction = hundredths % 100;
  if (fraction < 10) text += '0';
  return text + std::to_string(fraction);
}

// RFC 4180: a field holding a separator, a quote or a line break is quoted.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::size_t CountAbove(const std::vector<TClassificationRow>& rows) {
  return static_cast<std::size_t>(std::count_if(rows.begin(), rows.end(), [](const TClassificationRow& r) {
    return r.Decision.Class == TAreaClass::Above;
  }));
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

std::string FormatClassificationTable(const std::vector<TClassificationRow>& rows,
                                      const TOverallCoverage& overall) {
  std::size_t nameWidth = 4;
  for (const TClassificationRow& row : rows) nameWidth = std::max(nameWidth, row.Area.size());
  std::string out = "An area is classified above when more than d of its n sampled cases are positive.\n";
  out.append("* marks a rule whose risks are not both within the error levels.\n\n");
  out.append("Area")
      .append(nameWidth - 4, ' ')
      .append("     n  pos  population    d    r  upper  lower  class\n");
  for (const TClassificationRow& row : rows) {
    out.append(row.Area).append(nameWidth - row.Area.size(), ' ');
    out.append(Padded(std::to_string(row.SampleSize), 6)).append(Padded(std::to_string(row.Positives), 5));
    out.append(Padded(row.PopulationSize ? std::to_string(*row.PopulationSize) : "-", 12));
    out.append(Padded(std::to_string(row.Decision.Rule.DecisionRule), 5));
    out.append(Padded(std::to_string(row.Decision.Rule.DecisionRule + 1), 5));
    out.append(Padded(std::to_string(row.Decision.Rule.UpperRisk) + "%", 7));
    out.append(Padded(std::to_string(row.Decision.Rule.LowerRisk) + "%", 7));
    out.append(row.Decision.Rule.Within ? "  " : " *").append(AreaClassName(row.Decision.Class)).append("\n");
  }
  out.append("\n").append(FormatOverallSummary(rows, overall));
  return out;
}

std::string FormatOverallSummary(const std::vector<TClassificationRow>& rows,
                                 const TOverallCoverage& overall) {
  const std::size_t above = CountAbove(rows);
  std::string out = "Areas: ";
  out.append(std::to_string(rows.size())).append(", above: ").append(std::to_string(above));
  out.append(", below: ").append(std::to_string(rows.size() - above)).append("\n");
  out.append("Overall coverage: ").append(Percent(overall.Coverage)).append("% (");
  out.append(overall.PopulationWeighted ? "weighted by population" : "equal weights").append(")\n");
  if (overall.Low)
    out.append("95% interval: ")
        .append(Percent(*overall.Low))
        .append("% to ")
        .append(Percent(*overall.High))
        .append("%\n");
  else
    out.append("95% interval: undefined, an area has n = 1\n");
  return out;
}

std::string FormatClassificationCsv(const std::vector<TClassificationRow>& rows) {
  std::string out = "area,n,positives,population,d,r,upper_risk,lower_risk,class\n";
  for (const TClassificationRow& row : rows) {
    out.append(CsvField(row.Area)).append(",").append(std::to_string(row.SampleSize)).append(",");
    out.append(std::to_string(row.Positives)).append(",");
    if (row.PopulationSize) out.append(std::to_string(*row.PopulationSize));
    out.append(",").append(std::to_string(row.Decision.Rule.DecisionRule)).append(",");
    out.append(std::to_string(row.Decision.Rule.DecisionRule + 1)).append(",");
    out.append(std::to_string(row.Decision.Rule.UpperRisk))
        .append(",")
        .append(std::to_string(row.Decision.Rule.LowerRisk));
    out.append(",").append(AreaClassName(row.Decision.Class)).append("\n");
  }
  return out;
}

std::string FormatOverallCsv(const std::vector<TClassificationRow>& rows, const TOverallCoverage& overall) {
  const std::size_t above = CountAbove(rows);
  std::string out = "areas,above,below,coverage,ci_low,ci_high\n";
  out.append(std::to_string(rows.size())).append(",").append(std::to_string(above)).append(",");
  out.append(std::to_string(rows.size() - above)).append(",").append(Percent(overall.Coverage)).append(",");
  if (overall.Low)
    out.append(Percent(*overall.Low)).append(",").append(Percent(*overall.High));
  else
    out.append(",");
  return out.append("\n");
}

}  // namespace lqas
