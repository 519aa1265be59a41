/*
 * Builds the plan report by appending to one string: FormatPlanReport writes the heading, then
 * either the plan table or the block saying that none were found. The helpers take that string by
 * reference and add to its end, so the order of the calls is the layout. Numbers go through
 * std::to_chars and padding is written as spaces, so no locale or stream state can shift a column.
 */
#include "report/plan_report.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "calc/binomial_risks.h"

namespace lqas {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kRule = "---------------------------";
// A row whose n has two digits: 2 + 5 + 2 + 5 + 9 + 9 = 32 characters before the line end. It
// serves to size the reserve in FormatPlanReport, so a longer row costs at most a reallocation.
constexpr std::size_t kRowLength = 32;

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

void AppendNumber(std::string& out, std::int64_t value) {
  // The longest std::int64_t takes 20 characters with its sign, so the buffer suffices and the
  // error code of to_chars can be ignored.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// A standard below 10 % (Q above 0.9) gets one space so that one- and
// two-digit standards end in the same column.
void AppendStandardLine(std::string& out, std::string_view label, Single q, const std::string& text) {
  out += label;
  // The single-precision number nearest 0.9 is about 0.89999998, just below 0.9L, so a standard of
  // 10 whose q rounds there gets no extra space.
  if (static_cast<Extended>(q) > 0.9L) out += ' ';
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

// Right-aligns a percentage in three places, then "%" and five spaces.
void AppendPercentField(std::string& out, std::int64_t percent) {
  if (percent < 10) out += "  ";
  else if (percent < 100) out += ' ';
  AppendNumber(out, percent);
  out += "%     ";
}

void AppendPlanRow(std::string& out, const TSamplingPlan& plan) {
  AppendNumber(out, plan.SampleSize);
  out += "     ";
  if (plan.DecisionRule < 10) out += ' ';
  AppendNumber(out, plan.DecisionRule);
  out += "     ";
  AppendPercentField(out, plan.UpperRisk);
  AppendPercentField(out, plan.LowerRisk);
  out += kLineEnd;
}

void AppendHeading(std::string& out, const TPlanCriteria& criteria) {
  AppendLine(out, "       Sampling Plans   ");
  AppendLine(out, "       -------- -----   ");
  AppendLine(out, "");
  AppendStandardLine(out, "    Lower standard : ", QFromStandard(criteria.LowerStandard), criteria.LowerText);
  AppendStandardLine(out, "    Upper standard : ", QFromStandard(criteria.UpperStandard), criteria.UpperText);
  AppendLimitLine(out, "    Upper error <= : ", criteria.UpperErrorLimit);
  AppendLimitLine(out, "    Lower error <= : ", criteria.LowerErrorLimit);
  AppendLine(out, "");
}

void AppendPlanTable(std::string& out, const TSamplingPlans& plans) {
  AppendLine(out, " n      d    Upper    Lower");
  AppendLine(out, kRule);
  for (const TSamplingPlan& plan : plans) AppendPlanRow(out, plan);
  AppendLine(out, kRule);
  AppendLine(out, "");
}

void AppendNoPlansBlock(std::string& out) {
  AppendLine(out, kRule);
  AppendLine(out, "");
  AppendLine(out, "      No plans found!");
  AppendLine(out, "");
  AppendLine(out, kRule);
}

}  // namespace

std::string FormatPlanReport(const TPlanCriteria& criteria, const TSamplingPlans& plans) {
  std::string out;
  out.reserve(512 + criteria.LowerText.size() + criteria.UpperText.size() + plans.size() * (kRowLength + 2));
  AppendHeading(out, criteria);
  if (plans.empty()) AppendNoPlansBlock(out);
  else AppendPlanTable(out, plans);
  return out;
}

}  // namespace lqas
