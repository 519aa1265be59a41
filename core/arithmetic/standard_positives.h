// SPDX-License-Identifier: MIT
#pragma once

// Counts at a standard worked out from its decimal text rather than from
// its Single value: 6.3 % of 1,000 is 63, where the Single 6.3 would give
// 64. Every count that a standard's text decides (positives in an area of
// N, the thresholds of a three-class rule) is made here.

#include <cstdint>
#include <string>
#include <string_view>

namespace lqas {

// A standard's text read once; each count then costs the same however long
// the text is, but for the rare count its first 40 digits leave open. For a
// text that reads as a valid standard from 0 to 99 (anything else counts
// as 0).
class StandardPositives {
 public:
  StandardPositives() = default;  // the standard 0
  explicit StandardPositives(std::string_view text);

  // ⌈N × s / 100⌉, at most N: the positives in an area of N at the standard.
  std::int64_t CeilingAt(std::int64_t count) const;
  // ⌊n × s / 100⌋, at most n.
  std::int64_t FloorAt(std::int64_t count) const;
  // Whether this standard's value, as its counts read it (anything not a
  // valid standard from 0 up being 0), is below the other's: exactly, so
  // that a smaller standard never gives a larger count.
  bool Below(const StandardPositives& other) const;

 private:
  std::string digits_;  // significant, no trailing zeros; empty: every count is 0
  std::int64_t power_ = 0;
  std::string head_, headUp_;  // the first 40 digits and one unit more, for a longer text
  std::int64_t headPower_ = 0;
};

// StandardPositives(text).CeilingAt(population), for a single count.
std::int64_t PositivesAtStandard(std::string_view text, std::int64_t population);

}  // namespace lqas
