// SPDX-License-Identifier: MIT
// The soft backend against the x87 instructions on random operands: every
// operation the calculation performs, a million times each, compared bit for
// bit. Only x86 has the hardware to compare with.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "arithmetic/extended_arithmetic.h"
#include "arithmetic/extended_decimal.h"
#include "tests/support/bit_cast.h"

#if LQAS_HAS_X87

namespace lqas {
namespace {

constexpr int kOperandsPerOperation = 1'000'000;

struct TOperand {
  long double Hardware;
  SoftExtended Soft;
};

class RandomOperands {
 public:
  explicit RandomOperands(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Bits() { return engine_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }

  // A random value in [2^exponent, 2^(exponent+1)) of either sign.
  TOperand WithExponent(int exponent, std::uint64_t significand) {
    const TExtendedParts parts{
        .Negative = (Bits() & 1) != 0, .Exponent = exponent, .Significand = significand};
    return {X87FromParts(parts), SoftExtended::FromParts(parts)};
  }
  TOperand WithExponent(int exponent) { return WithExponent(exponent, Bits() | (1ull << 63)); }

  // Significands that end in a tie, or one unit either side of it, when
  // `kept` of their 64 bits are kept: where narrowing decides.
  std::uint64_t NearTie(int kept) {
    const int dropped = 64 - kept;
    const std::uint64_t tie = (Bits() | (1ull << 63)) & ~((1ull << dropped) - 1);
    return (tie | (1ull << (dropped - 1))) + static_cast<std::uint64_t>(Between(-1, 1));
  }

 private:
  std::mt19937_64 engine_;
};

::testing::AssertionResult SameBits(long double hardware, const SoftExtended& soft) {
  if (X87Parts(hardware) == soft.Parts()) return ::testing::AssertionSuccess();
  const TExtendedParts h = X87Parts(hardware), s = soft.Parts();
  return ::testing::AssertionFailure()
         << "x87 " << (h.Negative ? "-" : "+") << std::hex << h.Significand << " e" << std::dec << h.Exponent
         << ", soft " << (s.Negative ? "-" : "+") << std::hex << s.Significand << " e" << std::dec
         << s.Exponent;
}

// Exponent gaps 0 … 70 cover every alignment, the faulty gap of 65 included.
TEST(SoftExtendedAgainstX87, AddsAndSubtractsAtEveryExponentGap) {
  RandomOperands random(1);
  for (int k = 0; k < kOperandsPerOperation; ++k) {
    const int exponent = random.Between(-200, 200);
    const TOperand a = random.WithExponent(exponent),
                   b = random.WithExponent(exponent - random.Between(0, 70));
    ASSERT_TRUE(SameBits(a.Hardware + b.Hardware, a.Soft + b.Soft)) << "sum " << k;
    ASSERT_TRUE(SameBits(b.Hardware - a.Hardware, b.Soft - a.Soft)) << "difference " << k;
  }
}

// The lower risk is 1 − a Single sum, and 89,777 of the 49 million sums
// on the 0.01 grid of standards lie in [2^−65, 2^−64), 65 places below 1:
// the calculation does reach the faulty gap, so every Single there is tried.
TEST(SoftExtendedAgainstX87, SubtractsEverySingleAtTheFaultyGapFromOne) {
  for (float sum = 0x1p-65f; sum < 0x1p-64f; sum = std::nextafter(sum, 1.0f))
    ASSERT_TRUE(SameBits(1 - static_cast<long double>(sum), 1 - SoftExtended(sum))) << sum;
}

TEST(SoftExtendedAgainstX87, MultipliesAndDivides) {
  RandomOperands random(2);
  for (int k = 0; k < kOperandsPerOperation; ++k) {
    const TOperand a = random.WithExponent(random.Between(-2000, 2000));
    const TOperand b = random.WithExponent(random.Between(-2000, 2000));
    ASSERT_TRUE(SameBits(a.Hardware * b.Hardware, a.Soft * b.Soft)) << "product " << k;
    ASSERT_TRUE(SameBits(a.Hardware / b.Hardware, a.Soft / b.Soft)) << "quotient " << k;
  }
}

// Exponents reach below the normal range of each narrow format and above
// its largest value, where rounding meets denormals and infinity.
TEST(SoftExtendedAgainstX87, NarrowsToSingleAndDoubleAroundTies) {
  RandomOperands random(3);
  for (int k = 0; k < kOperandsPerOperation; ++k) {
    const TOperand single = random.WithExponent(random.Between(-155, 130), random.NearTie(24));
    ASSERT_EQ(BitCast<std::uint32_t>(static_cast<float>(single.Soft)),
              BitCast<std::uint32_t>(static_cast<float>(single.Hardware)))
        << k;
    const TOperand dbl = random.WithExponent(random.Between(-1080, 1025), random.NearTie(53));
    ASSERT_EQ(BitCast<std::uint64_t>(static_cast<double>(dbl.Soft)),
              BitCast<std::uint64_t>(static_cast<double>(dbl.Hardware)))
        << k;
  }
}

TEST(SoftExtendedAgainstX87, WidensSinglesAndDoublesExactly) {
  RandomOperands random(4);
  for (int k = 0; k < kOperandsPerOperation; ++k) {
    const auto single = BitCast<float>(static_cast<std::uint32_t>(random.Bits()) & 0x7F7FFFFFu);
    ASSERT_TRUE(SameBits(single, SoftExtended(single))) << single;
    const auto dbl = BitCast<double>(random.Bits() & 0x7FEFFFFFFFFFFFFFull);
    ASSERT_TRUE(SameBits(dbl, SoftExtended(dbl))) << dbl;
  }
}

TEST(SoftExtendedAgainstX87, RoundsToIntegersAsFistpDoes) {
  RandomOperands random(5);
  for (int k = 0; k < kOperandsPerOperation; ++k) {
    const int exponent = random.Between(-3, 64);
    const TOperand x = random.WithExponent(
        exponent, exponent < 1 ? random.Bits() | (1ull << 63) : random.NearTie(std::min(exponent, 63)));
    ASSERT_EQ(SoftRoundToInt64(x.Soft), X87RoundToInt64(x.Hardware)) << k;
  }
}

#if defined(__GLIBC__)
// The decimal reading against glibc's correctly rounded strtold, which
// long double from_chars calls. Big-integer work, so fewer cases; their
// digit counts and scales span what a standard field can hold, and a third
// are exact ties or one digit away from one, so that rounding decides.
std::optional<long double> CLibraryReading(const std::string& digits, std::int64_t scale) {
  const std::string text = digits + "e" + std::to_string(scale);
  long double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (scale + static_cast<std::int64_t>(digits.size()) > 1) return std::nullopt;
    return 0.0L;
  }
  return value;
}

TEST(SoftExtendedAgainstX87, ReadsDecimalsAsTheCLibraryDoes) {
  RandomOperands random(6);
  for (int k = 0; k < kOperandsPerOperation / 20; ++k) {
    std::string digits;
    std::int64_t scale = 0;
    if (k % 3 == 0) {
      // The midpoint between two neighbouring Extended values, written out
      // exactly, (2s + 1) × 2^−m = (2s + 1) × 5^m × 10^−m, or one unit of its
      // last digit either side.
      const int m = random.Between(1, 360);
      using boost::multiprecision::cpp_int;
      cpp_int midpoint =
          (cpp_int(random.Bits() | (1ull << 63)) * 2 + 1) * boost::multiprecision::pow(cpp_int(5), m);
      midpoint += random.Between(-1, 1);
      digits = midpoint.str();
      scale = -m;
    } else {
      const int length = random.Between(1, 40);
      for (int d = 0; d < length; ++d) digits += static_cast<char>('0' + random.Between(d == 0 ? 1 : 0, 9));
      scale = random.Between(-4950, 4930);
    }
    const std::optional<long double> library = CLibraryReading(digits, scale);
    const std::optional<TExtendedParts> read = DecimalToExtendedParts(digits, scale);
    ASSERT_EQ(library.has_value(), read.has_value()) << digits << "e" << scale;
    if (!library || *library < 0x1p-16382L) continue;  // the exact reading keeps no denormals
    ASSERT_EQ(X87Parts(*library), *read) << digits << "e" << scale;
  }
}
#endif

}  // namespace
}  // namespace lqas

#endif
