// SPDX-License-Identifier: MIT
#include "calc/cumulative_binomial_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "calc/binomial_risks.h"
#include "tests/support/bit_cast.h"

namespace lqas {
namespace {

// Holds the tabulated cumulative sums to the uncached CumulativeBinomial, which acts as the
// reference. The table, the pair of tables built together and the single row must each give the
// same bits, so floats are compared through their bit patterns. That is stricter than ==, which
// treats 0 and −0 as equal and NaN as unequal to itself.
std::uint32_t Bits(float x) { return BitCast<std::uint32_t>(x); }

// Test names may hold only letters, digits and underscores, so 6.3 becomes standard_6_3. Names
// must also stay distinct within the suite.
std::string Name(float standard) {
  std::ostringstream name;
  name << "standard_" << standard;
  std::string text = name.str();
  for (char& c : text)
    if (c == '.' || c == '-') c = '_';
  return text;
}

// Each standard costs the uncached form about a second, so the grid is a
// parameterised suite that CTest can spread over the cores.
class TabulatedSumsMatchTheUncachedForm : public testing::TestWithParam<float> {};

TEST_P(TabulatedSumsMatchTheUncachedForm, ForAllPairsBitForBit) {
  const Single q = QFromStandard(GetParam());
  const CumulativeBinomialTable table(q);
  for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n)
    for (std::int32_t d = 0; d <= n; ++d)
      ASSERT_EQ(Bits(table.At(n, d)), Bits(CumulativeBinomial(n, d, q))) << "n=" << n << " d=" << d;
}

INSTANTIATE_TEST_SUITE_P(Grid, TabulatedSumsMatchTheUncachedForm,
                         testing::Values(0.0f, 0.001f, 0.5f, 1.0f, 2.75f, 5.0f, 6.3f, 9.99f, 10.0f, 12.5f,
                                         17.3f, 23.45f, 30.0f, 33.333f, 41.7f, 50.0f, 61.25f, 66.6f, 72.9f,
                                         80.0f, 88.8f, 95.0f, 98.76f, 99.0f),
                         [](const auto& info) { return Name(info.param); });

TEST(CumulativeBinomialTables, HaveTheBitsOfATableOfEachQAlone) {
  // The last pair has the same Q twice, so building both tables at once must also work when they
  // coincide.
  for (const auto& [first, second] :
       {std::pair{0.0f, 99.0f}, std::pair{6.3f, 30.0f}, std::pair{50.0f, 50.0f}}) {
    const TCumulativeBinomialTables both =
        CumulativeBinomialTables(QFromStandard(first), QFromStandard(second));
    const CumulativeBinomialTable firstAlone(QFromStandard(first));
    const CumulativeBinomialTable secondAlone(QFromStandard(second));
    // Sums() is compared as a flat array over all kPlanCount plans, without going through At.
    for (std::size_t k = 0; k < kPlanCount; ++k) {
      ASSERT_EQ(Bits(both.First.Sums()[k]), Bits(firstAlone.Sums()[k])) << first << " " << k;
      ASSERT_EQ(Bits(both.Second.Sums()[k]), Bits(secondAlone.Sums()[k])) << second << " " << k;
    }
  }
}

// One row holds the sums for d = 0 to n. A standard of 0 gives Q = 1, the edge where every sum is
// 1.
TEST(CumulativeBinomialRow, HasTheBitsOfTheUncachedSumForEveryDecisionRule) {
  for (const float q : {QFromStandard(6.3f), QFromStandard(50), QFromStandard(0), QFromStandard(99)})
    for (const std::int32_t n : {1, 12, 19, 30, 99}) {
      const auto row = CumulativeBinomialRow(n, q);
      for (std::int32_t d = 0; d <= n; ++d)
        ASSERT_EQ(Bits(row[d]), Bits(CumulativeBinomial(n, d, q))) << n << "," << d << "," << q;
    }
}

}  // namespace
}  // namespace lqas
