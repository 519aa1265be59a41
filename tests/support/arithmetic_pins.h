// SPDX-License-Identifier: MIT
#pragma once

// Pins every single-precision cumulative sum the plan search can use: all
// 4,995 (n, d) pairs at every standard from 0.00 to 99.00 in steps of 0.01.
// A digest per whole-percent band, one per sample size (and one of
// everything) catch a drift of any bit and tell where it is; the sums nearest a half percent, where rounding
// decides, are kept bit for bit so that a drift there shows which plan moved.
// tests/golden/arithmetic_pins.txt holds the values of an x87 build; the
// lqas_arithmetic_pins program writes that file anew.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/sampling_plan.h"

namespace lqas::pins {

inline constexpr std::int32_t kGridSteps = 9900;  // standards k / 100 for k = 0 … 9900
inline constexpr std::size_t kBandCount = 100;    // [0, 1), …, [98, 99), and 99 alone

// The single nearest k / 100 %: the division of two exact singles is
// correctly rounded, as reading the decimal text is.
float GridStandard(std::int32_t hundredths);

inline constexpr std::size_t kSizeCount = 90;  // n = 10 … 99

struct TDigests {
  std::uint64_t All = 0;
  std::array<std::uint64_t, kBandCount> Bands{};
  std::array<std::uint64_t, kSizeCount> Sizes{};  // over every standard, by n
};

struct TPinnedSum {
  std::int32_t Hundredths = 0;
  std::int32_t N = 0;
  std::int32_t D = 0;
  std::uint32_t Bits = 0;
  friend bool operator==(const TPinnedSum&, const TPinnedSum&) = default;
};

TDigests DigestEverySum();

// The count sums closest to a half percent over the whole grid.
std::vector<TPinnedSum> SumsNearestHalfPercents(std::size_t count);

// The sum for the pinned standard and plan, computed anew.
std::uint32_t SumBits(std::int32_t hundredths, std::int32_t n, std::int32_t d);

// The text of the pin file, and reading it back.
std::string FormatPins(const TDigests& digests, const std::vector<TPinnedSum>& sums);
bool ParsePins(const std::string& text, TDigests& digests, std::vector<TPinnedSum>& sums);

}  // namespace lqas::pins
