// SPDX-License-Identifier: MIT
#include "report/sleac_report.h"

#include <algorithm>
#include <cstdio>

#include "report/report_fields.h"
#include "report/shown_name.h"

namespace lqas {

namespace {

// Writes SLEAC results by area and pooled over areas, each as text to read and as CSV. Both texts
// open with the same heading lines. The area table shortens the names first to learn how wide
// their column must be, then pads each row to fit the column heads, while the CSV keeps names
// whole. An estimate, its interval and its test can each be absent, so the pooled forms choose
// words or empty fields for each.
constexpr std::string_view kNoCases = "no cases";

// A total of zero gives an empty string before any percent is asked for, which leaves the CSV
// field empty; ShownFigure handles that case itself before it calls this.
std::string ProportionText(const TProportionCount& proportion) {
  return proportion.Total == 0 ? std::string() : HundredthsText(PercentHundredths(proportion));
}

std::string Decimals(double value, int places) {
  char buffer[64];
  // snprintf never writes past the buffer and always ends the string, so a very long value would
  // be cut to 63 characters.
  std::snprintf(buffer, sizeof buffer, "%.*f", places, value);
  return buffer;
}

std::string TestStatistic(double statistic) { return Decimals(statistic, 3); }
std::string TestPValue(double p) { return Decimals(p, 4); }

std::string ClassesText(std::int32_t classes) {
  return classes == 3 ? "three classes (low, moderate, high)" : "two classes (below or above the rule)";
}

void AppendHeading(std::string& text, const TSleacHeading& heading) {
  text.append("SLEAC coverage: standards ")
      .append(heading.LowerText)
      .append("% and ")
      .append(heading.UpperText)
      .append("%, ")
      .append(ClassesText(heading.Classes))
      .append(", recovering factor ")
      .append(std::to_string(heading.RecoveringFactor))
      .append("\n");
  for (const std::string& warning : heading.Warnings) text.append("Warning: ").append(warning).append("\n");
}

// The figure in percent right-aligned in width and its class after it, or
// "no cases" in their place.
constexpr std::size_t kClassColumns = 10;  // "  moderate"

std::string ShownFigure(const TProportionCount& proportion, const std::optional<TAreaClass>& areaClass,
                        std::size_t width) {
  // Both branches fill width + 10 columns, so whatever follows starts at the same place with or
  // without cases.
  if (proportion.Total == 0) return Padded(std::string(kNoCases), width) + std::string(kClassColumns, ' ');
  std::string cell = Padded(ProportionText(proportion) + "%", width) + "  ";
  const std::string_view name = SleacClassName(areaClass);
  // The class name is filled up to 8 columns, so "low" gets five blanks. The min keeps the
  // unsigned subtraction from wrapping if a name is longer than that.
  return cell.append(name).append(kClassColumns - 2 - std::min(kClassColumns - 2, name.size()), ' ');
}

std::string PooledLine(std::string_view label, const TSleacPooled& pooled) {
  std::string line(label);
  line.append(": ");
  // Without an estimate the line ends here, with neither a test nor a count of areas left out.
  if (!pooled.Estimate) return line.append("no area has cases\n");
  const TOverallCoverage& estimate = *pooled.Estimate;
  line.append(PercentText(estimate.Coverage)).append("%");
  // Both ends must be there for an interval to be shown; otherwise the estimate stands alone with
  // the reason.
  if (estimate.Low && estimate.High)
    line.append(", 95% interval ")
        .append(PercentText(*estimate.Low))
        .append("% to ")
        .append(PercentText(*estimate.High))
        .append("%\n");
  else
    line.append(", 95% interval undefined, an area has one case\n");
  if (const auto& test = pooled.Test)
    line.append("  chi-square ")
        .append(TestStatistic(test->Statistic))
        .append(" on ")
        .append(std::to_string(test->DegreesOfFreedom))
        .append(" degrees of freedom, p = ")
        .append(TestPValue(test->PValue))
        .append(test->Patchy ? ": coverage is patchy, the areas differ (p < 0.05)\n"
                             : ": no evidence that coverage is patchy (p >= 0.05)\n");
  else
    line.append("  no test of patchiness: fewer than two areas have cases\n");
  if (pooled.AreasLeftOut > 0)
    line.append("  ")
        .append(std::to_string(pooled.AreasLeftOut))
        .append(pooled.AreasLeftOut == 1 ? " area with no cases left out\n" : " areas with no cases left out\n");
  return line;
}

// Each group of fields writes its commas in front, so the row keeps ten columns whichever parts
// are absent.
std::string PooledCsvRow(std::string_view name, const TSleacPooled& pooled) {
  std::string row(name);
  if (pooled.Estimate) {
    const TOverallCoverage& estimate = *pooled.Estimate;
    row.append(",").append(PercentText(estimate.Coverage)).append(",");
    // Without an interval one comma is enough here: with the comma before it and the one before
    // the weights it makes low and high empty.
    if (estimate.Low && estimate.High)
      row.append(PercentText(*estimate.Low)).append(",").append(PercentText(*estimate.High));
    else
      row.append(",");
    row.append(estimate.PopulationWeighted ? ",population" : ",equal");
  } else {
    // Four commas for four empty fields: estimate, low, high and weights. The missing test below
    // is filled in the same way.
    row.append(",,,,");
  }
  if (const auto& test = pooled.Test)
    row.append(",")
        .append(TestStatistic(test->Statistic))
        .append(",")
        .append(std::to_string(test->DegreesOfFreedom))
        .append(",")
        .append(TestPValue(test->PValue))
        .append(test->Patchy ? ",yes" : ",no");
  else
    row.append(",,,,");
  return row.append(",").append(std::to_string(pooled.AreasLeftOut)).append("\n");
}

}  // namespace

std::string HundredthsText(std::int64_t hundredths) {
  // A fraction below 10 needs its leading zero: 3705 gives 37 and 5, written "37.05".
  const std::int64_t fraction = hundredths % 100;
  return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

std::string_view SleacClassName(const std::optional<TAreaClass>& areaClass) {
  return areaClass ? AreaClassName(*areaClass) : kNoCases;
}

std::string FormatSleacTable(const TSleacHeading& heading, const std::vector<TSleacRow>& rows) {
  std::string text;
  AppendHeading(text, heading);
  std::vector<TShownName> names;
  names.reserve(rows.size());
  // Starting from the width of the heading word also keeps nameColumns - 4 below from going under
  // zero.
  std::size_t nameColumns = 4;  // "area"
  for (const TSleacRow& row : rows) {
    // The shortened names are kept for the second loop, which needs both their text and their
    // columns.
    names.push_back(ShownName(row.Name));
    nameColumns = std::max(nameColumns, names.back().Columns);
  }
  text.append("\narea")
      .append(nameColumns - 4, ' ')
      .append("  cases in  cases out  rec in  rec out  case-finding  class     treatment  class\n");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const TSleacFigures& figures = rows[k].Figures;
    std::string line = names[k].Text;
    // Padding goes by columns on screen, not bytes: "Ségou" is six bytes but five columns, so in a
    // column of 8 it gets three blanks.
    line.append(nameColumns - names[k].Columns, ' ');
    // The widths are those of the column heads with their two blanks in front: "  cases in" is 10,
    // "  cases out" 11, "  rec in" 8 and "  rec out" 9. A change to one needs the same change to
    // the other.
    line.append(Padded(std::to_string(figures.Counts.CasesIn), 10))
        .append(Padded(std::to_string(figures.Counts.CasesOut), 11))
        .append(Padded(std::to_string(figures.Counts.RecoveringIn), 8))
        .append(Padded(std::to_string(figures.RecoveringOutside), 9))
        .append(ShownFigure(figures.CaseFinding, rows[k].CaseFindingClass, 14))
        .append(ShownFigure(figures.TreatmentCoverage, rows[k].TreatmentClass, 11));
    // ShownFigure pads the last class too, and this takes those blanks off the end of the row.
    line.erase(line.find_last_not_of(' ') + 1);
    text.append(line).append("\n");
  }
  return text;
}

std::string FormatSleacCsv(const std::vector<TSleacRow>& rows) {
  std::string text = "area,cases_in,cases_out,rec_in,rec_out,cf,cf_class,tc,tc_class\n";
  for (const TSleacRow& row : rows) {
    const TSleacFigures& figures = row.Figures;
    text.append(CsvTextField(row.Name, TCsvFor::Scripts))
        .append(",")
        .append(std::to_string(figures.Counts.CasesIn))
        .append(",")
        .append(std::to_string(figures.Counts.CasesOut))
        .append(",")
        .append(std::to_string(figures.Counts.RecoveringIn))
        .append(",")
        .append(std::to_string(figures.RecoveringOutside))
        .append(",")
        .append(ProportionText(figures.CaseFinding))
        .append(",")
        .append(SleacClassName(row.CaseFindingClass))
        .append(",")
        .append(ProportionText(figures.TreatmentCoverage))
        .append(",")
        .append(SleacClassName(row.TreatmentClass))
        .append("\n");
  }
  return text;
}

std::string FormatSleacOverall(const TSleacHeading& heading, const TSleacOverall& overall) {
  std::string text;
  AppendHeading(text, heading);
  // One weighted estimate is enough for the weighted title. With no estimate at all the title says
  // equal weights.
  const bool weighted = (overall.CaseFinding.Estimate && overall.CaseFinding.Estimate->PopulationWeighted) ||
                        (overall.TreatmentCoverage.Estimate &&
                         overall.TreatmentCoverage.Estimate->PopulationWeighted);
  text.append(weighted ? "\nOverall, weighted by population:\n" : "\nOverall, equal weights:\n");
  return text.append(PooledLine("Case-finding effectiveness", overall.CaseFinding))
      .append(PooledLine("Treatment coverage", overall.TreatmentCoverage));
}

std::string FormatSleacOverallCsv(const TSleacOverall& overall) {
  return "indicator,estimate,low,high,weights,chi_square,df,p_value,patchy,areas_left_out\n" +
         PooledCsvRow("cf", overall.CaseFinding) + PooledCsvRow("tc", overall.TreatmentCoverage);
}

}  // namespace lqas
