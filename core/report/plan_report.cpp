// SPDX-License-Identifier: MIT
#include "report/plan_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "calc/standard_complement.h"
#include "report/small_number_text.h"

namespace lqas {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRule = "---------------------------";
constexpr std::size_t kRowLength = 32;
// A plan row before its numbers: the percent signs and the line end.
constexpr std::string_view kRowFrame = "                 %        %     \r\n";
static_assert(kRowFrame.size() == kRowLength + kLineEnd.size());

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

bool IsSmallRow(const TSamplingPlan& plan) {
  return plan.SampleSize < 100 && IsSmallNumber(plan.SampleSize) && IsSmallNumber(plan.DecisionRule) &&
         IsSmallNumber(plan.UpperRisk) && IsSmallNumber(plan.LowerRisk);
}

// Copies the text of a number below 1,000 so that its last digit stands
// just before end.
void WriteSmallRightAligned(char* end, std::int64_t value) {
  std::memcpy(end - 3, kSmallNumberTexts[static_cast<std::size_t>(value)].Right.data(), 3);
}

// Rows are the bulk of a large report, so each is laid out directly: n in
// columns 1-2, d ending in column 9, the percent signs in columns 18 and 27
// under "Upper" and "Lower", spaces everywhere else. Every row a search
// gives has numbers below 1,000, copied from a table.
void WritePlanRow(char* row, const TSamplingPlan& plan) {
  std::memcpy(row, kRowFrame.data(), kRowFrame.size());
  if (IsSmallRow(plan)) {
    std::memcpy(row, kSmallNumberTexts[static_cast<std::size_t>(plan.SampleSize)].Right.data() + 1, 2);
    WriteSmallRightAligned(row + 9, plan.DecisionRule);
    WriteSmallRightAligned(row + 17, plan.UpperRisk);
    WriteSmallRightAligned(row + 26, plan.LowerRisk);
  } else {
    WriteRightAligned(row + 2, plan.SampleSize);
    WriteRightAligned(row + 9, plan.DecisionRule);
    WriteRightAligned(row + 17, plan.UpperRisk);
    WriteRightAligned(row + 26, plan.LowerRisk);
  }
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
  // Rows are laid out a batch at a time in a buffer that stays in the
  // nearest cache, then appended (the report is reserved at its size).
  constexpr std::size_t kBatchRows = 64;
  std::array<char, kBatchRows * kRowFrame.size()> batch;
  for (std::size_t first = 0; first < plans.size(); first += kBatchRows) {
    const std::size_t count = std::min(kBatchRows, plans.size() - first);
    for (std::size_t k = 0; k < count; ++k)
      WritePlanRow(batch.data() + k * kRowFrame.size(), plans[first + k]);
    out.append(batch.data(), count * kRowFrame.size());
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
  out.reserve(512 + criteria.LowerText.size() + criteria.UpperText.size() + plans.size() * kRowFrame.size());
  AppendHeading(out, criteria, populationSize);
  if (plans.empty())
    AppendNoPlansBlock(out);
  else
    AppendPlanTable(out, plans);
  return out;
}

}  // namespace lqas
