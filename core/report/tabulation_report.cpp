// SPDX-License-Identifier: MIT
#include "report/tabulation_report.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "report/report_fields.h"
#include "report/shown_name.h"

namespace lqas {

namespace {

// The mark a cell shows for its class: one column on screen each.
std::string_view ClassMark(TAreaClass areaClass, const TClassMarks& marks) {
  // The marks for two classes and for no rule are fixed; those for three classes come from the
  // caller. AppendCellText adds two columns for a blank and the mark without measuring it, so a
  // caller's mark must take one column too.
  switch (areaClass) {
    case TAreaClass::Above:
      return "▲";
    case TAreaClass::Below:
      return "▼";
    case TAreaClass::NoRule:
      return "?";
    case TAreaClass::Low:
      return marks.Low;
    case TAreaClass::Moderate:
      return marks.Moderate;
    case TAreaClass::High:
      return marks.High;
  }
  return {};
}

void AppendNumber(std::string& line, std::int64_t value) {
  // The longest 64-bit value has 19 digits and a sign, so to_chars always has room and its end
  // pointer can be used unchecked.
  char digits[24];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// "15/19 ▲", "4/19 ▼*", "0/0" where no answer counts, "-" where the area
// has no records at all, appended to line; the columns it takes.
std::size_t AppendCellText(std::string& line, const TTabulatedArea& area, const TTabulatedCell& cell,
                           const TClassMarks& marks = {}) {
  if (!area.Surveyed) {
    line += '-';
    return 1;
  }
  const std::size_t start = line.size();
  AppendNumber(line, cell.Counts.Positives);
  line += '/';
  AppendNumber(line, cell.Counts.SampleSize());
  // Up to here the text is ASCII and bytes equal columns. From here they are counted apart, since
  // "▲" is three bytes but one column: "15/19 ▲*" is 5 + 2 + 1 = 8 columns.
  std::size_t columns = line.size() - start;
  if (cell.Decision) {
    line.append(" ").append(ClassMark(cell.Decision->Class, marks));
    columns += 2;
    // The star belongs to a two-class rule that exists but misses the error levels. A cell without
    // a rule already shows "?" and gets no star.
    if (!cell.Decision->ThreeClass && cell.Decision->Rule.DecisionRule && !cell.Decision->Rule.Within) {
      line += '*';
      ++columns;
    }
  }
  return columns;
}

void AppendPadded(std::string& line, const TShownName& text, std::size_t width) {
  // A text wider than the column gets no blanks; without the comparison the unsigned difference
  // would wrap to a huge count.
  line.append(text.Text).append(width > text.Columns ? width - text.Columns : 0, ' ');
}

// Writers gather rows up to 64 KiB before they pass them to the stream, so the buffer goes over
// this by less than one row.
constexpr std::size_t kWrittenBytes = std::size_t{64} << 10;

// indicator,area,n,positives,excluded,population,d,r,d_low,d_high,upper_risk,lower_risk,class
void AppendCsvLine(std::string& line, const std::string& indicator, const TTabulatedArea& area,
                   const TTabulatedCell& cell, TCsvFor reader) {
  // The indicator arrives already quoted for CSV by the caller and is appended as it is, while the
  // area's name is quoted here.
  line.append(indicator).append(",").append(CsvTextField(area.Name, reader)).append(",");
  AppendNumber(line, cell.Counts.SampleSize());
  line.append(",");
  if (!area.Surveyed) {
    // Nine commas part the ten empty fields from positives to class, so the line still has 13
    // columns.
    line.append(",,,,,,,,,\n");
    return;
  }
  AppendNumber(line, cell.Counts.Positives);
  AppendNumber(line.append(","), cell.Counts.Excluded);
  line.append(",");
  if (area.PopulationSize) AppendNumber(line, *area.PopulationSize);
  line.append(",");
  if (!cell.Decision) {
    // The d field is already open, so six commas leave the seven fields from d to class empty.
    line.append(",,,,,,\n");
    return;
  }
  const TAreaDecision& decision = *cell.Decision;
  if (const auto& three = decision.ThreeClass) {
    // The two commas skip d and r, which a three-class decision leaves empty in favour of d_low
    // and d_high.
    AppendNumber(line.append(",,"), three->LowThreshold);
    AppendNumber(line.append(","), three->HighThreshold);
    AppendNumber(line.append(","), three->UpperRisk);
    AppendNumber(line.append(","), three->LowerRisk);
    line.append(",");
  } else if (const TRuleChoice& rule = decision.Rule; rule.DecisionRule) {
    AppendNumber(line, *rule.DecisionRule);
    AppendNumber(line.append(","), *rule.DecisionRule + 1);
    // The three commas pass over d_low and d_high, which only a three-class decision fills.
    AppendNumber(line.append(",,,"), rule.UpperRisk);
    AppendNumber(line.append(","), rule.LowerRisk);
    line.append(",");
  } else {
    // Six empty fields, from d to lower_risk; the class is still written after them.
    line.append(",,,,,,");
  }
  line.append(AreaClassName(decision.Class)).append("\n");
}

std::string ClassCounts(const TTabulatedIndicator& indicator, const TIndicatorSummary& summary) {
  std::string text;
  const auto add = [&](TAreaClass areaClass) {
    text.append(text.empty() ? "" : ", ").append(AreaClassName(areaClass)).append(" ");
    text.append(std::to_string(summary.Count(areaClass)));
  };
  if (indicator.Classes == 3) {
    add(TAreaClass::Low);
    add(TAreaClass::Moderate);
    add(TAreaClass::High);
  } else {
    add(TAreaClass::Above);
    add(TAreaClass::Below);
    // Areas without a rule are named only when there are some, while the other classes are listed
    // even at zero.
    if (summary.Count(TAreaClass::NoRule) > 0) add(TAreaClass::NoRule);
  }
  return text;
}

std::string CoverageText(const TIndicatorSummary& summary) {
  if (!summary.Overall) return "no area with n >= 1";
  const TOverallCoverage& overall = *summary.Overall;
  std::string text = PercentText(overall.Coverage) + "%, 95% interval ";
  // Low is tested for both ends and High is read along with it, so the two must be set together.
  text += overall.Low ? PercentText(*overall.Low) + "% to " + PercentText(*overall.High) + "%"
                      : std::string("undefined (an area has n = 1)");
  return text + (overall.PopulationWeighted ? ", weighted by population" : ", equal weights");
}

}  // namespace

std::string TabulationCellText(const TTabulatedArea& area, const TTabulatedCell& cell,
                               const TClassMarks& marks) {
  std::string text;
  AppendCellText(text, area, cell, marks);
  return text;
}

// Goes over the cells twice: once into a scratch string to find each column's width, then to write
// them. Both passes must call AppendCellText with the same marks, or the widths would not fit the
// cells written.
void WriteTabulationTable(std::ostream& out, const TTabulation& tabulation) {
  const std::size_t indicators = tabulation.Indicators.size();
  std::size_t nameColumns = 4;
  for (const TTabulatedArea& area : tabulation.Areas)
    nameColumns = std::max(nameColumns, ShownName(area.Name).Columns);
  std::vector<TShownName> headers;
  std::vector<std::size_t> widths;
  for (std::size_t k = 0; k < indicators; ++k) {
    headers.push_back(ShownName(tabulation.Indicators[k].Name));
    // At least one column, even for an indicator with an empty name.
    widths.push_back(std::max<std::size_t>(headers.back().Columns, 1));
  }
  // Area by area, as the cells are laid out.
  std::string scratch;
  for (std::size_t a = 0; a < tabulation.Areas.size(); ++a)
    for (std::size_t k = 0; k < indicators; ++k) {
      scratch.clear();
      widths[k] = std::max(widths[k], AppendCellText(scratch, tabulation.Areas[a], tabulation.Cell(a, k)));
    }
  out << "Each cell: positives/n and the class, ▲ above or ▼ below the rule (two classes), "
         "L low, M moderate or H high (three classes).\n"
      << "* marks a rule whose risks are not both within the error levels; ? an n without a rule; - an area "
         "without records.\n\n";
  std::string line;
  AppendPadded(line, {"Area", 4}, nameColumns);
  for (std::size_t k = 0; k < indicators; ++k) AppendPadded(line.append("  "), headers[k], widths[k]);
  out << line << "\n";
  // Rows are gathered and written some kilobytes at a time.
  line.clear();
  // A failed stream ends the loop early, so a long table is not formatted for nothing.
  for (std::size_t a = 0; a < tabulation.Areas.size() && out; ++a) {
    AppendPadded(line, ShownName(tabulation.Areas[a].Name), nameColumns);
    for (std::size_t k = 0; k < indicators; ++k) {
      const std::size_t columns =
          AppendCellText(line.append("  "), tabulation.Areas[a], tabulation.Cell(a, k));
      // The first pass made widths[k] at least as large as any cell in the column, so this can't
      // go below zero.
      line.append(widths[k] - columns, ' ');
    }
    // No trailing spaces after the last cell.
    line.erase(line.find_last_not_of(' ') + 1);
    line += '\n';
    if (line.size() >= kWrittenBytes) {
      out << line;
      line.clear();
    }
  }
  // Writes the rows left over since the last full block; without it the end of the table would be
  // lost.
  out << line;
  out << "\n";
  for (std::size_t k = 0; k < indicators && out; ++k) {
    out << TabulationSummaryText(tabulation, k) << "\n";
  }
}

std::string TabulationSummaryText(const TTabulation& tabulation, std::size_t indicator) {
  // Summaries and Indicators run in parallel, so the index must be valid in both.
  const TIndicatorSummary& summary = tabulation.Summaries[indicator];
  return ShownName(tabulation.Indicators[indicator].Name).Text + ": " + std::to_string(summary.Areas) +
         (summary.Areas == 1 ? " area (" : " areas (") +
         ClassCounts(tabulation.Indicators[indicator], summary) + "); coverage " + CoverageText(summary);
}

void WriteTabulationCsv(std::ostream& out, const TTabulation& tabulation, TCsvFor reader) {
  out << "indicator,area,n,positives,excluded,population,d,r,d_low,d_high,upper_risk,lower_risk,class\n";
  // Lines are gathered and written some kilobytes at a time: a table may
  // have a hundred million of them.
  std::string lines;
  for (std::size_t k = 0; k < tabulation.Indicators.size() && out; ++k) {
    // Quoted once for each indicator, as the same text starts the line of every area.
    const std::string indicator = CsvTextField(tabulation.Indicators[k].Name, reader);
    for (std::size_t a = 0; a < tabulation.Areas.size(); ++a) {
      AppendCsvLine(lines, indicator, tabulation.Areas[a], tabulation.Cell(a, k), reader);
      if (lines.size() >= kWrittenBytes) {
        out << lines;
        lines.clear();
      }
    }
  }
  // The remaining lines, fewer than a full block, go out here.
  out << lines;
}

void WriteTabulationOverallCsv(std::ostream& out, const TTabulation& tabulation, TCsvFor reader) {
  out << "indicator,areas,above,below,low,moderate,high,coverage,ci_low,ci_high\n";
  for (std::size_t k = 0; k < tabulation.Indicators.size() && out; ++k) {
    const TIndicatorSummary& summary = tabulation.Summaries[k];
    std::string line =
        CsvTextField(tabulation.Indicators[k].Name, reader) + "," + std::to_string(summary.Areas) + ",";
    const auto count = [&](TAreaClass areaClass) { return std::to_string(summary.Count(areaClass)) + ","; };
    // Each count brings its own comma. Three classes leave above and below empty with two commas,
    // two classes leave low, moderate and high empty with three, so coverage falls in the same
    // column.
    if (tabulation.Indicators[k].Classes == 3)
      line += ",," + count(TAreaClass::Low) + count(TAreaClass::Moderate) + count(TAreaClass::High);
    else
      line += count(TAreaClass::Above) + count(TAreaClass::Below) + ",,,";
    if (summary.Overall) {
      line += PercentText(summary.Overall->Coverage) + ",";
      // Without an interval a single comma leaves both ci_low and ci_high empty.
      if (summary.Overall->Low)
        line += PercentText(*summary.Overall->Low) + "," + PercentText(*summary.Overall->High);
      else
        line += ",";
    } else {
      line += ",,";
    }
    out << line << "\n";
  }
}

std::string FormatTabulationTable(const TTabulation& tabulation) {
  // The string form runs the stream writer on a string stream, so both give the same text.
  return Formatted([&](std::ostream& out) { WriteTabulationTable(out, tabulation); });
}

std::string FormatTabulationCsv(const TTabulation& tabulation, TCsvFor reader) {
  return Formatted([&](std::ostream& out) { WriteTabulationCsv(out, tabulation, reader); });
}

std::string FormatTabulationOverallCsv(const TTabulation& tabulation, TCsvFor reader) {
  return Formatted([&](std::ostream& out) { WriteTabulationOverallCsv(out, tabulation, reader); });
}

}  // namespace lqas
