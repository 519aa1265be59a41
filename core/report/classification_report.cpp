// SPDX-License-Identifier: MIT
#include "report/classification_report.h"

#include <algorithm>
#include <charconv>

#include "report/report_fields.h"
#include "report/shown_name.h"

namespace lqas {

namespace {

// Writes a classified survey as a table, a closing summary or one of two CSVs. Written drives
// ClassificationWriter over rows held in memory: it measures the names and counts the classes
// first, then asks for the header, the rows and the totals. The public Format functions differ in
// the form they pass it, and the writer skips the steps a form has no text for. Rows are built in
// one reused line buffer, which the row builders overwrite. The writer's three-class flag picks
// headers and totals, while a row picks its columns from its own decision, so the two must agree.
std::string_view DigitsOf(std::int64_t value, char (&buffer)[24]) {
  // The longest value, the lowest int64 with its sign, takes 20 characters, so 24 leave room. The
  // view points into the caller's buffer and is good only as long as that is.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return {buffer, static_cast<std::size_t>(end - buffer)};
}

void AppendNumber(std::string& line, std::int64_t value) {
  char buffer[24];
  line.append(DigitsOf(value, buffer));
}

// Right-aligned in width bytes, with a suffix ("%") counted in the text.
void AppendRight(std::string& line, std::string_view text, std::size_t width, std::string_view suffix = {}) {
  const std::size_t size = text.size() + suffix.size();
  // A text wider than its column is written whole and pushes the rest of the line right. The test
  // also keeps the unsigned subtraction from wrapping.
  if (size < width) line.append(width - size, ' ');
  line.append(text).append(suffix);
}

void AppendRightNumber(std::string& line, std::int64_t value, std::size_t width,
                       std::string_view suffix = {}) {
  char buffer[24];
  AppendRight(line, DigitsOf(value, buffer), width, suffix);
}

// d, r and the two risks; empty where the area has no rule.
void AppendRule(std::string& line, const TAreaDecision& decision) {
  // Three classes fill the same four fields, with d_low and d_high in place of d and r.
  if (const auto& three = decision.ThreeClass) {
    AppendNumber(line, three->LowThreshold);
    AppendNumber(line.append(","), three->HighThreshold);
    AppendNumber(line.append(","), three->UpperRisk);
    AppendNumber(line.append(","), three->LowerRisk);
    return;
  }
  const TRuleChoice& rule = decision.Rule;
  if (!rule.DecisionRule) {
    // Three commas part four empty fields, so the class after them still lands in its own column.
    line.append(",,,");
    return;
  }
  AppendNumber(line, *rule.DecisionRule);
  // r is the fewest positives that classify an area as above: with d = 3, more than 3 means at
  // least 4.
  AppendNumber(line.append(","), *rule.DecisionRule + 1);
  AppendNumber(line.append(","), rule.UpperRisk);
  AppendNumber(line.append(","), rule.LowerRisk);
}

void AppendTableRow(std::string& line, const TClassificationRow& row, std::size_t nameColumns) {
  const TShownName name = ShownName(row.Area);
  // The name must have been measured before, or the unsigned subtraction would wrap into a huge
  // padding. Padding counts columns on screen, not bytes, so names with multi-byte letters still
  // line up.
  line.assign(name.Text).append(nameColumns - name.Columns, ' ');
  AppendRightNumber(line, row.SampleSize, 6);
  AppendRightNumber(line, row.Positives, 5);
  if (row.PopulationSize)
    AppendRightNumber(line, *row.PopulationSize, 12);
  else
    AppendRight(line, "-", 12);
  const TRuleChoice& rule = row.Decision.Rule;
  if (const auto& thresholds = row.Decision.ThreeClass) {
    // The widths follow the header, each title with the spaces before it: "  d_low" is 7
    // characters and "  d_high" is 8.
    AppendRightNumber(line, thresholds->LowThreshold, 7);
    AppendRightNumber(line, thresholds->HighThreshold, 8);
    AppendRightNumber(line, thresholds->UpperRisk, 7, "%");
    AppendRightNumber(line, thresholds->LowerRisk, 7, "%");
    line.append("  ");
  } else if (rule.DecisionRule) {
    AppendRightNumber(line, *rule.DecisionRule, 5);
    AppendRightNumber(line, *rule.DecisionRule + 1, 5);
    AppendRightNumber(line, rule.UpperRisk, 7, "%");
    AppendRightNumber(line, rule.LowerRisk, 7, "%");
    // The star takes the second of the two characters before the class, so marked and plain rows
    // stay aligned.
    line.append(rule.Within ? "  " : " *");
  } else {
    AppendRight(line, "-", 5);
    AppendRight(line, "-", 5);
    AppendRight(line, "-", 7);
    AppendRight(line, "-", 7);
    line.append("  ");
  }
  line.append(AreaClassName(row.Decision.Class)).append("\n");
}

void AppendCsvRow(std::string& line, const TClassificationRow& row, TCsvFor reader) {
  line.assign(CsvTextField(row.Area, reader)).append(",");
  AppendNumber(line, row.SampleSize);
  AppendNumber(line.append(","), row.Positives);
  line.append(",");
  // An unknown population leaves the field empty, where the table shows a dash.
  if (row.PopulationSize) AppendNumber(line, *row.PopulationSize);
  line.append(",");
  AppendRule(line, row.Decision);
  line.append(",").append(AreaClassName(row.Decision.Class)).append("\n");
}

std::int64_t Count(const TClassificationTotals& totals, TAreaClass areaClass) {
  // The counts are indexed by the enum's value, the same way Written fills them.
  return totals.Classes[static_cast<std::size_t>(areaClass)];
}

void WriteSummary(std::ostream& out, const TClassificationTotals& totals, bool three) {
  const TOverallCoverage& overall = totals.Overall;
  const std::int64_t noRule = Count(totals, TAreaClass::NoRule);
  if (three)
    out << "Areas: " << totals.Areas << ", low: " << Count(totals, TAreaClass::Low)
        << ", moderate: " << Count(totals, TAreaClass::Moderate)
        << ", high: " << Count(totals, TAreaClass::High);
  else
    out << "Areas: " << totals.Areas << ", above: " << Count(totals, TAreaClass::Above)
        << ", below: " << Count(totals, TAreaClass::Below);
  // These areas are in the total but in none of the classes named before: 10 areas with 6 above
  // and 3 below leave 1 without a rule.
  if (noRule > 0) out << ", without a rule: " << noRule;
  out << "\n";
  out << "Overall coverage: " << PercentText(overall.Coverage) << "% ("
      << (overall.PopulationWeighted ? "weighted by population" : "equal weights") << ")\n";
  // High is read on the strength of Low alone, so both ends must be set together.
  if (overall.Low)
    out << "95% interval: " << PercentText(*overall.Low) << "% to " << PercentText(*overall.High) << "%\n";
  else
    out << "95% interval: undefined, an area has n = 1\n";
}

// Areas without a rule have no column here and show only as the gap between the total and the
// class counts.
void WriteTotalsCsv(std::ostream& out, const TClassificationTotals& totals, bool three) {
  const TOverallCoverage& overall = totals.Overall;
  if (three)
    out << "areas,low,moderate,high,coverage,ci_low,ci_high\n"
        << totals.Areas << "," << Count(totals, TAreaClass::Low) << "," << Count(totals, TAreaClass::Moderate)
        << "," << Count(totals, TAreaClass::High) << ",";
  else
    out << "areas,above,below,coverage,ci_low,ci_high\n"
        << totals.Areas << "," << Count(totals, TAreaClass::Above) << "," << Count(totals, TAreaClass::Below)
        << ",";
  out << PercentText(overall.Coverage) << ",";
  if (overall.Low)
    out << PercentText(*overall.Low) << "," << PercentText(*overall.High);
  else
    out << ",";
  out << "\n";
}

std::string Written(const std::vector<TClassificationRow>& rows, const TOverallCoverage& overall,
                    TClassificationForm form, TCsvFor reader = TCsvFor::Scripts) {
  return Formatted([&](std::ostream& out) {
    // The first row settles the number of classes for the whole text; with no rows it is written
    // as two-class.
    ClassificationWriter writer(out, form, !rows.empty() && rows.front().Decision.ThreeClass.has_value(),
                                reader);
    TClassificationTotals totals{.Areas = rows.size(), .Overall = overall};
    // This pass has to end before Begin, since the table's header is padded to the widest name.
    for (const TClassificationRow& row : rows) {
      writer.Measure(row.Area);
      ++totals.Classes[static_cast<std::size_t>(row.Decision.Class)];
    }
    writer.Begin();
    for (const TClassificationRow& row : rows) writer.Row(row);
    writer.End(totals);
  });
}

}  // namespace

void ClassificationWriter::Measure(std::string_view name) {
  // The width starts at the length of "Area" and only grows, which keeps nameColumns_ - 4 in Begin
  // from going below zero.
  if (form_ == TClassificationForm::Table) nameColumns_ = std::max(nameColumns_, ShownName(name).Columns);
}

void ClassificationWriter::Begin() {
  if (form_ == TClassificationForm::Csv)
    out_ << (three_ ? "area,n,positives,population,d_low,d_high,upper_risk,lower_risk,class\n"
                    : "area,n,positives,population,d,r,upper_risk,lower_risk,class\n");
  // The summary and the totals CSV have no line per area, so they get no header here.
  if (form_ != TClassificationForm::Table) return;
  if (three_)
    out_
        << "An area is classified low when at most d_low of its n sampled cases are positive, high when more "
           "than d_high are, moderate otherwise.\n"
        << "upper is P(low) at the upper standard, lower P(high) at the lower standard.\n\n"
        << "Area" << std::string(nameColumns_ - 4, ' ')
        << "     n  pos  population  d_low  d_high  upper  lower  class\n";
  else
    out_ << "An area is classified above when more than d of its n sampled cases are positive.\n"
         << "* marks a rule whose risks are not both within the error levels.\n\n"
         << "Area" << std::string(nameColumns_ - 4, ' ')
         << "     n  pos  population    d    r  upper  lower  class\n";
}

void ClassificationWriter::Row(const TClassificationRow& row) {
  // Once the stream has failed, formatting more rows would be wasted work.
  if (!out_) return;
  if (form_ == TClassificationForm::Table)
    AppendTableRow(line_, row, nameColumns_);
  else if (form_ == TClassificationForm::Csv)
    AppendCsvRow(line_, row, reader_);
  else
    return;
  out_ << line_;
}

void ClassificationWriter::End(const TClassificationTotals& totals) {
  // The blank line parts the last area from the summary; the summary on its own starts without it.
  if (form_ == TClassificationForm::Table) out_ << "\n";
  if (form_ == TClassificationForm::Table || form_ == TClassificationForm::Summary)
    WriteSummary(out_, totals, three_);
  else if (form_ == TClassificationForm::OverallCsv)
    WriteTotalsCsv(out_, totals, three_);
}

std::string FormatClassificationTable(const std::vector<TClassificationRow>& rows,
                                      const TOverallCoverage& overall) {
  return Written(rows, overall, TClassificationForm::Table);
}

std::string FormatOverallSummary(const std::vector<TClassificationRow>& rows,
                                 const TOverallCoverage& overall) {
  return Written(rows, overall, TClassificationForm::Summary);
}

std::string FormatClassificationCsv(const std::vector<TClassificationRow>& rows, TCsvFor reader) {
  // The empty coverage is never written, as this form ends without totals.
  return Written(rows, {}, TClassificationForm::Csv, reader);
}

std::string FormatOverallCsv(const std::vector<TClassificationRow>& rows, const TOverallCoverage& overall) {
  return Written(rows, overall, TClassificationForm::OverallCsv);
}

}  // namespace lqas
