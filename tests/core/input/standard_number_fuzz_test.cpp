// SPDX-License-Identifier: MIT
// Randomised inputs, a bounded number per run with a fixed seed, so that CI
// (and the sanitizer build) sees the same thousands of odd texts each time.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>
#include <regex>

#include "input/plan_criteria_reader.h"
#include "input/standard_number.h"

namespace lqas {
namespace {

// The accepted syntax, written independently of the hand-made scanner.
const std::regex kNumberSyntax(R"(^ *(?!$)([+-](?!$))?[0-9]*(\.[0-9]*)?([eE][+-]?[0-9]+)?$)");

// Builds a text of 0 to 14 characters, mostly from an alphabet close to the number syntax so that
// a fair share nearly matches it. About one character in twenty is an arbitrary byte instead, NUL
// included. The caller's generator is advanced, so successive calls differ.
std::string RandomText(std::mt19937& rng) {
  static constexpr std::string_view kAlphabet = "0123456789 +-.eE,x\t%";
  std::uniform_int_distribution<int> length(0, 14);
  // Both bounds are inclusive, hence the size less one.
  std::uniform_int_distribution<int> pick(0, kAlphabet.size() - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::bernoulli_distribution wild(0.05);
  std::string text(length(rng), ' ');
  for (char& c : text) c = wild(rng) ? static_cast<char>(anyByte(rng)) : kAlphabet[pick(rng)];
  return text;
}

TEST(StandardNumberFuzz, AcceptsExactlyTheTextsOfTheNumberSyntax) {
  std::mt19937 rng(20261216);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomText(rng);
    const bool syntax = std::regex_match(text, kNumberSyntax);
    // Overflow counts as accepted, since a text such as "9e999" fits the syntax and only its value
    // is too large.
    EXPECT_EQ(ReadStandardNumber(text).Status != TNumberStatus::NotANumber, syntax) << '"' << text << '"';
  }
}

// Builds a number that both readers accept: 1 to 30 digits on each side of a point, then perhaps
// an exponent from -60 to 60. The power of ten stays above -91, far from the ±5120 where
// ReadStandardNumber stops looking at the digits.
std::string RandomNumber(std::mt19937& rng) {
  std::uniform_int_distribution<int> digits(1, 30);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> exponent(-60, 60);
  std::bernoulli_distribution coin(0.5);
  std::string text = coin(rng) ? "-" : "";
  for (int k = digits(rng); k > 0; --k) text += static_cast<char>('0' + digit(rng));
  text += '.';
  for (int k = digits(rng); k > 0; --k) text += static_cast<char>('0' + digit(rng));
  if (coin(rng)) text.append("e").append(std::to_string(exponent(rng)));
  return text;
}

TEST(StandardNumberFuzz, RoundsLikeTheCLibraryWhereBothAccept) {
  // strtold takes its decimal point from the locale; under one that writes a comma it would stop
  // at the point.
  std::setlocale(LC_NUMERIC, "C");
  std::mt19937 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const std::string text = RandomNumber(rng);
    // Goes through long double on purpose: ReadStandardNumber also rounds to Extended before
    // Single, and strtof, rounding once, could differ on a tie.
    const float expected = static_cast<float>(std::strtold(text.c_str(), nullptr));
    const TNumberReading reading = ReadStandardNumber(text);
    if (std::isinf(expected)) {
      EXPECT_EQ(reading.Status, TNumberStatus::Overflow) << text;
    } else {
      ASSERT_EQ(reading.Status, TNumberStatus::Valid) << text;
      EXPECT_EQ(reading.Value, expected) << text;
    }
  }
}

TEST(StandardNumberFuzz, ReadsAnyPairOfTextsIntoAResultOrAFailure) {
  std::mt19937 rng(99);
  for (int i = 0; i < 5000; ++i) {
    const std::string lower = RandomText(rng);
    const std::string upper = RandomText(rng);
    const TCriteriaReading reading = ReadPlanCriteria({.LowerStandard = lower, .UpperStandard = upper});
    // A failure of any kind is fine here; only a successful reading must be ordered and within 0
    // to 99.
    if (const auto* criteria = std::get_if<TPlanCriteria>(&reading)) {
      EXPECT_LE(criteria->LowerStandard, criteria->UpperStandard);
      EXPECT_GE(criteria->LowerStandard, 0.0f);
      EXPECT_LE(criteria->UpperStandard, 99.0f);
    }
  }
}

}  // namespace
}  // namespace lqas
