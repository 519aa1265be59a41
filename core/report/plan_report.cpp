// SPDX-License-Identifier: MIT
#include "report/plan_report.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "calc/standard_complement.h"

namespace lqas {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRule = "---------------------------";
constexpr std::size_t kRowLength = 32;
constexpr std::string_view kBlankRow = "                                \r\n";
static_assert(kBlankRow.size() == kRowLength + kLineEnd.size());

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

void AppendNumber(std::string& out, std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// A standard below 10 % gets one space so that one- and two-digit
// standards end in the same column.
void AppendStandardLine(std::string& out, std::string_view label, float standard, const std::string& text) {
  out += label;
  if (IsBelowTenPercent(standard)) out += ' ';
  out += text;
  out += '%';
  out += kLineEnd;
}

void AppendLimitLine(std::string& out, std::string_view label, std::int32_t limit) {
  out += label;
  if (limit < 10) out += ' ';
  AppendNumber(out, limit);
  out += '%';
  out += kLineEnd;
}

// Writes the digits of value so that the last one stands just before end.
void WriteRightAligned(char* end, std::int64_t value) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
}

// Rows are the bulk of a large report, so each is laid out in place: n in
// columns 1-2, d ending in column 9, the percent signs in columns 18 and 27
// under "Upper" and "Lower", spaces everywhere else.
void WritePlanRow(char* row, const TSamplingPlan& plan) {
  std::memcpy(row, kBlankRow.data(), kBlankRow.size());
  WriteRightAligned(row + 2, plan.SampleSize);
  WriteRightAligned(row + 9, plan.DecisionRule);
  WriteRightAligned(row + 17, plan.UpperRisk);
  row[17] = '%';
  WriteRightAligned(row + 26, plan.LowerRisk);
  row[26] = '%';
}

void AppendHeading(std::string& out, const TPlanCriteria& criteria,
                   std::optional<std::int64_t> populationSize) {
  AppendLine(out, "       Sampling Plans   ");
  AppendLine(out, "       -------- -----   ");
  AppendLine(out, "");
  AppendStandardLine(out, "    Lower standard : ", criteria.LowerStandard, criteria.LowerText);
  AppendStandardLine(out, "    Upper standard : ", criteria.UpperStandard, criteria.UpperText);
  if (populationSize) {
    out += "    Population size : ";
    AppendNumber(out, *populationSize);
    out += kLineEnd;
  }
  AppendLimitLine(out, "    Upper error <= : ", criteria.UpperErrorLimit);
  AppendLimitLine(out, "    Lower error <= : ", criteria.LowerErrorLimit);
  AppendLine(out, "");
}

void AppendPlanTable(std::string& out, const TSamplingPlans& plans) {
  AppendLine(out, " n      d    Upper    Lower");
  AppendLine(out, kRule);
  std::size_t at = out.size();
  out.resize(at + plans.size() * kBlankRow.size());
  for (const TSamplingPlan& plan : plans) {
    WritePlanRow(out.data() + at, plan);
    at += kBlankRow.size();
  }
  AppendLine(out, kRule);
  AppendLine(out, "");
}

void AppendNoPlansBlock(std::string& out) {
  AppendLine(out, kRule);
  AppendLine(out, "");
  AppendLine(out, "      " + std::string(kNoPlansFound));
  AppendLine(out, "");
  AppendLine(out, kRule);
}

}  // namespace

std::string FormatPlanReport(const TPlanCriteria& criteria, const TSamplingPlans& plans,
                             std::optional<std::int64_t> populationSize) {
  std::string out;
  out.reserve(512 + criteria.LowerText.size() + criteria.UpperText.size() + plans.size() * kBlankRow.size());
  AppendHeading(out, criteria, populationSize);
  if (plans.empty())
    AppendNoPlansBlock(out);
  else
    AppendPlanTable(out, plans);
  return out;
}

}  // namespace lqas
