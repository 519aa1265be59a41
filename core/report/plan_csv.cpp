// SPDX-License-Identifier: MIT
#include "report/plan_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "report/small_number_text.h"

namespace lqas {

namespace {

constexpr std::string_view kHeader = "n,d,upper_risk,lower_risk\n";
// "999,999,999,999\n"
constexpr std::size_t kMaxSmallLine = 16;

bool IsSmallLine(const TSamplingPlan& plan) {
  return IsSmallNumber(plan.SampleSize) && IsSmallNumber(plan.DecisionRule) &&
         IsSmallNumber(plan.UpperRisk) && IsSmallNumber(plan.LowerRisk);
}

// A small number's digits and a comma, as the four bytes copied for it.
struct TCsvField {
  std::array<char, 4> Text{};
  std::size_t Length = 0;
};

constexpr std::array<TCsvField, kSmallNumberCount> kCsvFields = [] {
  std::array<TCsvField, kSmallNumberCount> fields{};
  for (std::size_t value = 0; value < fields.size(); ++value) {
    const TSmallNumberText& text = kSmallNumberTexts[value];
    TCsvField& field = fields[value];
    for (std::size_t k = 0; k < text.Left.size(); ++k) field.Text[k] = text.Left[k];
    field.Text[text.Digits] = ',';
    field.Length = text.Digits + 1;
  }
  return fields;
}();

// Copies all four bytes and moves on by the field's length: no length
// goes into a copy, and the bytes beyond are written over next.
char* WriteSmall(char* at, std::int64_t value) {
  const TCsvField& field = kCsvFields[static_cast<std::size_t>(value)];
  std::memcpy(at, field.Text.data(), field.Text.size());
  return at + field.Length;
}

// "n,d,upper,lower\n" of a line of small numbers, at most 16 bytes, with
// room for 3 more after it.
char* WriteSmallLine(char* at, const TSamplingPlan& plan) {
  at = WriteSmall(at, plan.SampleSize);
  at = WriteSmall(at, plan.DecisionRule);
  at = WriteSmall(at, plan.UpperRisk);
  at = WriteSmall(at, plan.LowerRisk);
  at[-1] = '\n';
  return at;
}

void AppendNumber(std::string& out, std::int64_t value, char separator) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  out += separator;
}

void AppendLine(std::string& out, const TSamplingPlan& plan) {
  AppendNumber(out, plan.SampleSize, ',');
  AppendNumber(out, plan.DecisionRule, ',');
  AppendNumber(out, plan.UpperRisk, ',');
  AppendNumber(out, plan.LowerRisk, '\n');
}

}  // namespace

// Lines of small numbers (all a search gives) are laid out a batch at a
// time in a buffer that stays in the nearest cache, then appended; from the
// first other line on, each is appended as it is.
std::string FormatPlanCsv(const TSamplingPlans& plans) {
  std::string out;
  out.reserve(kHeader.size() + plans.size() * kMaxSmallLine);
  out += kHeader;
  constexpr std::size_t kBatchLines = 64;
  std::array<char, kBatchLines * kMaxSmallLine + 3> batch;
  std::size_t k = 0;
  while (k < plans.size() && IsSmallLine(plans[k])) {
    char* at = batch.data();
    for (const std::size_t end = std::min(k + kBatchLines, plans.size()); k < end && IsSmallLine(plans[k]);
         ++k)
      at = WriteSmallLine(at, plans[k]);
    out.append(batch.data(), at);
  }
  for (; k < plans.size(); ++k) AppendLine(out, plans[k]);
  return out;
}

}  // namespace lqas
