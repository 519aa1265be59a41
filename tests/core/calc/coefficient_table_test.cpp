// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>

#include "calc/binomial_coefficients.h"
#include "calc/coefficient_steps.h"
#include "tests/support/bit_cast.h"

namespace lqas {
namespace {

#if LQAS_HAS_X87
// The checked-in table is only as good as its agreement with the steps
// that define it, so every entry is recomputed on the hardware.
TEST(CoefficientTable, EveryEntryHasTheBitsTheX87StepsGive) {
  const TCoefficientTable computed = ComputeCoefficientTable();
  for (std::size_t k = 0; k < kLogFactorialCount; ++k)
    EXPECT_EQ(BitCast<std::uint64_t>(computed.LogFactorials[k]), BitCast<std::uint64_t>(kLogFactorials[k]))
        << "ln " << k << "!";
  for (std::int32_t n = 0; n < static_cast<std::int32_t>(kLogFactorialCount); ++n)
    for (std::int32_t i = 0; i <= n; ++i)
      EXPECT_EQ(computed.Coefficients[CoefficientIndex(n, i)],
                kBinomialCoefficientParts[CoefficientIndex(n, i)])
          << "C(" << n << ", " << i << ")";
}

TEST(CoefficientTable, LnOfTwoFactorialIsTheHardwareLnOfTwo) {
  EXPECT_EQ(LogFactorial(2), static_cast<double>(X87Ln(2)));
}
#endif

TEST(CoefficientTable, LogFactorialsFollowTheGammaFunction) {
  EXPECT_EQ(LogFactorial(0), 0.0);
  EXPECT_EQ(LogFactorial(1), 0.0);
  EXPECT_NEAR(LogFactorial(10), std::log(3628800.0), 1e-12);
  EXPECT_NEAR(LogFactorial(99), std::lgamma(100.0), 1e-10);
}

// ln n! carries an error of a few units in double's last place, which exp
// turns into a relative error of about 1e-14 at n = 99.
TEST(CoefficientTable, CoefficientsAreTheBinomialsToWithinTheLogarithmsRounding) {
  using boost::multiprecision::cpp_int;
  for (std::int32_t n = 0; n <= kMaxSampleSize; ++n) {
    cpp_int exact = 1;
    for (std::int32_t i = 0; i <= n; ++i) {
      if (i > 0) exact = exact * (n - i + 1) / i;
      const double expected = exact.convert_to<double>();
      const auto actual = static_cast<double>(BinomialCoefficients().At(n, i));
      ASSERT_NEAR(actual / expected, 1.0, 1e-13) << "C(" << n << ", " << i << ")";
    }
  }
}

TEST(CoefficientTable, TheOuterCoefficientsAreExactlyOne) {
  for (std::int32_t n = 0; n <= kMaxSampleSize; ++n) {
    EXPECT_EQ(BinomialCoefficients().At(n, 0), Extended(1)) << n;
    EXPECT_EQ(BinomialCoefficients().At(n, n), Extended(1)) << n;
  }
}

}  // namespace
}  // namespace lqas
