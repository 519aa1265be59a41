// SPDX-License-Identifier: MIT
#include "designs/exact_fractions.h"

#include "calc/hypergeometric_risks.h"

namespace lqas {

using boost::multiprecision::cpp_int;

// Turns typed decimals into exact rationals and takes whole counts from them without passing
// through binary floating point.
TExactRational DecimalValue(const TExactDecimal& decimal) {
  return TExactRational(cpp_int(decimal.Digits), boost::multiprecision::pow(cpp_int(10), decimal.Places));
}

TExactRational LevelFraction(const TExactDecimal& levelPercent) { return DecimalValue(levelPercent) / 100; }

std::int64_t PositivesAtLevel(std::int64_t population, const TExactDecimal& levelPercent) {
  // Up to two places, the level is a whole number of hundredths: 12.5 is held as 125 with one
  // place and becomes 1250.
  if (levelPercent.Places <= 2) {
    std::int64_t hundredths = levelPercent.Digits;
    for (std::int32_t i = levelPercent.Places; i < 2; ++i) hundredths *= 10;
    return PositivesAtHundredths(population, static_cast<std::int32_t>(hundredths));
  }
  const TExactRational positives = LevelFraction(levelPercent) * population;
  // Adding the denominator less one makes the truncating division a ceiling: 7/2 gives (7 + 1) / 2
  // = 4, and whole values stay put.
  cpp_int ceiling = (numerator(positives) + denominator(positives) - 1) / denominator(positives);
  return ceiling.convert_to<std::int64_t>();
}

std::int64_t RoundHalfUp(const TExactRational& r) {
  const TExactRational shifted = r + TExactRational(1, 2);
  const cpp_int floor = numerator(shifted) / denominator(shifted);  // shifted ≥ 0: truncation is the floor
  return floor.convert_to<std::int64_t>();
}

}  // namespace lqas
