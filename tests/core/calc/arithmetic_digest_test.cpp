// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/arithmetic_pins.h"

namespace lqas::pins {
namespace {

// Recomputes the cumulative sums and compares them with values pinned in a text file, so that a
// change of even one bit shows up. Digests cover the whole grid, and a list of single sums near
// half percents is checked bit by bit.
struct TPinFile {
  TDigests Digests;
  std::vector<TPinnedSum> Sums;
};

// ASSERT needs a void function, so a failed parse is recorded with EXPECT and the caller still
// runs on whatever was read.
TPinFile ReadPinFile() {
  std::ifstream file(std::string(LQAS_GOLDEN_DIR) + "/arithmetic_pins.txt", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  TPinFile pins;
  EXPECT_TRUE(ParsePins(text.str(), pins.Digests, pins.Sums)) << "arithmetic_pins.txt is missing or damaged";
  return pins;
}

TEST(ArithmeticPins, EveryCumulativeSumOnTheHundredthGridMatchesThePinnedDigest) {
  const TPinFile pinned = ReadPinFile();
  const TDigests computed = DigestEverySum();
  for (std::size_t band = 0; band < kBandCount; ++band)
    EXPECT_EQ(computed.Bands[band], pinned.Digests.Bands[band])
        << "a sum drifted at a standard from " << band << ".00 to " << band << ".99";
  // Every sum has both a standard and a sample size, so the failing band and the failing size
  // together narrow down where a drift lies.
  for (std::size_t size = 0; size < kSizeCount; ++size)
    EXPECT_EQ(computed.Sizes[size], pinned.Digests.Sizes[size])
        << "a sum drifted at the sample size " << size + kMinSampleSize;
  EXPECT_EQ(computed.All, pinned.Digests.All);
}

TEST(ArithmeticPins, SumsNearestAHalfPercentKeepTheirPinnedBits) {
  for (const TPinnedSum& sum : ReadPinFile().Sums)
    EXPECT_EQ(SumBits(sum.Hundredths, sum.N, sum.D), sum.Bits)
        << "standard " << sum.Hundredths / 100.0 << ", n=" << sum.N << " d=" << sum.D;
}

}  // namespace
}  // namespace lqas::pins
