// SPDX-License-Identifier: MIT
#include "tests/support/arithmetic_pins.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <queue>
#include <sstream>
#include <tuple>

#include "calc/cumulative_binomial_table.h"
#include "calc/standard_complement.h"
#include "tests/support/bit_cast.h"

namespace lqas::pins {

namespace {

// FNV-1a, 64 bits, over each sum's four bytes from the lowest: a stable
// digest that needs no library and is the same on every platform.
class Fnv1a {
 public:
  // Takes the bytes by shifting the value, so the host's byte order has no effect. The xor must
  // come before the multiplication, and the product wraps modulo 2^64; changing either step would
  // invalidate each stored digest.
  void Add(std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte, word >>= 8) {
      hash_ ^= word & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Integer division groups the grid by whole percent: 9899 falls in band 98, and 9900 is the only
// step in band 99.
std::size_t BandOf(std::int32_t hundredths) { return static_cast<std::size_t>(hundredths / 100); }

template <typename Visit>
void ForEverySum(Visit visit) {
  // Both ends are included, which makes 9,901 tables. The visiting order of k, then n, then d is
  // part of the digests' meaning, because the hash depends on the order of its input.
  for (std::int32_t k = 0; k <= kGridSteps; ++k) {
    const CumulativeBinomialTable sums(QFromStandard(GridStandard(k)));
    for (std::int32_t n = kMinSampleSize; n <= kMaxSampleSize; ++n)
      for (std::int32_t d = 0; d <= n; ++d) visit(k, n, d, sums.At(n, d));
  }
}

// How far the sum, in percent, lies from the nearest half percent. The
// product of a single and 100 is exact in double.
double DistanceFromHalfPercent(float sum) {
  const double percent = static_cast<double>(sum) * 100;
  // The result runs from 0 to 0.5: 12.49 % lies 0.01 from 12.5, while 12 % lies 0.5 away.
  return std::fabs(percent - (std::floor(percent) + 0.5));
}

}  // namespace

float GridStandard(std::int32_t hundredths) { return static_cast<float>(hundredths) / 100.0f; }

TDigests DigestEverySum() {
  Fnv1a all;
  std::array<Fnv1a, kBandCount> bands;
  std::array<Fnv1a, kSizeCount> sizes;
  // One pass feeds each sum to three hashes. A single changed sum at step 1234 and n = 20 alters
  // the total, band 12 and the size entry at index 10, which narrows down the place.
  ForEverySum([&](std::int32_t k, std::int32_t n, std::int32_t, float sum) {
    const auto bits = BitCast<std::uint32_t>(sum);
    all.Add(bits);
    bands[BandOf(k)].Add(bits);
    sizes[static_cast<std::size_t>(n - kMinSampleSize)].Add(bits);
  });
  TDigests digests{.All = all.Value()};
  for (std::size_t b = 0; b < kBandCount; ++b) digests.Bands[b] = bands[b].Value();
  for (std::size_t i = 0; i < kSizeCount; ++i) digests.Sizes[i] = sizes[i].Value();
  return digests;
}

// Keeps a heap of at most count candidates instead of sorting some 49 million sums. The count must
// be at least 1, because a full heap is asked for its top.
std::vector<TPinnedSum> SumsNearestHalfPercents(std::size_t count) {
  struct Candidate {
    double distance;
    TPinnedSum sum;
    bool operator<(const Candidate& other) const {
      // Position breaks ties in distance, so the choice among equally near sums is fixed.
      return std::tie(distance, sum.Hundredths, sum.N, sum.D) <
             std::tie(other.distance, other.sum.Hundredths, other.sum.N, other.sum.D);
    }
  };
  std::priority_queue<Candidate> nearest;  // the farthest kept on top
  ForEverySum([&](std::int32_t k, std::int32_t n, std::int32_t d, float sum) {
    // Sums that are exactly 0 or 1 are far from every half percent.
    const Candidate candidate{DistanceFromHalfPercent(sum), {k, n, d, BitCast<std::uint32_t>(sum)}};
    if (nearest.size() < count) {
      nearest.push(candidate);
    } else if (candidate < nearest.top()) {
      nearest.pop();
      nearest.push(candidate);
    }
  });
  std::vector<TPinnedSum> sums;
  for (; !nearest.empty(); nearest.pop()) sums.push_back(nearest.top().sum);
  // The heap empties from the farthest to the nearest; sorting by position gives the file a stable
  // order.
  std::sort(sums.begin(), sums.end(), [](const TPinnedSum& a, const TPinnedSum& b) {
    return std::tie(a.Hundredths, a.N, a.D) < std::tie(b.Hundredths, b.N, b.D);
  });
  return sums;
}

// Builds a whole table for one sum, by the same calls as the grid pass, so the bits can be
// compared directly.
std::uint32_t SumBits(std::int32_t hundredths, std::int32_t n, std::int32_t d) {
  return BitCast<std::uint32_t>(CumulativeBinomialTable(QFromStandard(GridStandard(hundredths))).At(n, d));
}

std::string FormatPins(const TDigests& digests, const std::vector<TPinnedSum>& sums) {
  std::ostringstream out;
  char line[96];
  out << "# Cumulative sums of an x87 build: standards 0.00-99.00 by 0.01, every (n, d).\n"
         "# Written by lqas_arithmetic_pins; see tests/arithmetic_pins.h.\n";
  std::snprintf(line, sizeof line, "all %016" PRIx64 "\n", digests.All);
  out << line;
  for (std::size_t b = 0; b < kBandCount; ++b) {
    std::snprintf(line, sizeof line, "band %zu %016" PRIx64 "\n", b, digests.Bands[b]);
    out << line;
  }
  for (std::size_t i = 0; i < kSizeCount; ++i) {
    // Writes n itself, not the index: entry 0 becomes "size 10". ParsePins subtracts the minimum
    // again.
    std::snprintf(line, sizeof line, "size %zu %016" PRIx64 "\n", i + kMinSampleSize, digests.Sizes[i]);
    out << line;
  }
  out << "# standard(hundredths) n d sum(bits) sum(decimal)\n";
  for (const TPinnedSum& sum : sums) {
    // The bits are the value that counts; the decimal form is for readers, and ParsePins leaves it
    // unread.
    std::snprintf(line, sizeof line, "near %d %d %d %08" PRIx32 " %.9g\n", sum.Hundredths, sum.N, sum.D,
                  sum.Bits, static_cast<double>(BitCast<float>(sum.Bits)));
    out << line;
  }
  return out.str();
}

// Lines of an unknown kind, such as the # comments, are skipped. Results are stored while reading
// and sums are appended, so after a false return the outputs may be partly filled.
bool ParsePins(const std::string& text, TDigests& digests, std::vector<TPinnedSum>& sums) {
  std::istringstream in(text);
  std::string line;
  std::size_t bandsRead = 0;
  std::size_t sizesRead = 0;
  bool allRead = false;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    if (kind == "all") {
      allRead = static_cast<bool>(fields >> std::hex >> digests.All);
    } else if (kind == "band") {
      std::size_t band = 0;
      // The band is checked before it is used as an index. The switch to hex lasts only for this
      // line, as each line gets a new stream.
      if (!(fields >> band) || band >= kBandCount || !(fields >> std::hex >> digests.Bands[band]))
        return false;
      ++bandsRead;
    } else if (kind == "size") {
      std::size_t n = 0;
      // The lower bound comes first because the unsigned subtraction would wrap for a smaller n.
      if (!(fields >> n) || n < kMinSampleSize || n - kMinSampleSize >= kSizeCount ||
          !(fields >> std::hex >> digests.Sizes[n - kMinSampleSize]))
        return false;
      ++sizesRead;
    } else if (kind == "near") {
      TPinnedSum sum;
      if (!(fields >> sum.Hundredths >> sum.N >> sum.D >> std::hex >> sum.Bits)) return false;
      sums.push_back(sum);
    }
  }
  return allRead && bandsRead == kBandCount && sizesRead == kSizeCount && !sums.empty();
}

}  // namespace lqas::pins
