// SPDX-License-Identifier: MIT
#include "cli/standard_text_hint.h"

#include <algorithm>
#include <optional>

#include "input/standard_number.h"

namespace lqas {

namespace {

// The text without its "%" signs, its one "," a point and without the
// spaces around it; none when it had neither or is no number so either.
std::optional<std::string> TidiedStandard(std::string_view text) {
  if (std::count(text.begin(), text.end(), ',') > 1) return std::nullopt;
  std::string tidied;
  for (const char c : text)
    if (c != '%') tidied += c == ',' ? '.' : c;
  if (tidied == text) return std::nullopt;
  const std::size_t first = tidied.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  tidied = tidied.substr(first, tidied.find_last_not_of(' ') - first + 1);
  if (ReadStandardNumber(tidied).Status != TNumberStatus::Valid) return std::nullopt;
  return tidied;
}

}  // namespace

std::string StandardTextHint(const TFieldFault& fault, const TStandardTexts& texts) {
  if (fault.Reason != TReason::NotANumber) return {};
  const bool lower = fault.Field == TInputField::LowerStandard;
  if (!lower && fault.Field != TInputField::UpperStandard) return {};
  const std::optional<std::string> tidied = TidiedStandard(lower ? texts.Lower : texts.Upper);
  if (!tidied) return {};
  return std::string(texts.Program) + ": write " + (lower ? "--lower=" : "--upper=") + *tidied +
         ": a number without %, with a point for decimals\n";
}

}  // namespace lqas
