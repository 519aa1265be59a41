// SPDX-License-Identifier: MIT
#include "designs/expected_interviews.h"

#include <cstddef>

#include "designs/stopping_rule.h"

namespace lqas {

namespace {

// The chance of each count of positives among the people before a block,
// for the lots still being interviewed; lowest and highest count held.
template <class T>
struct TBlockStart {
  std::vector<T> Mass;
  std::int32_t Lowest = 0, Highest = -1;
};

template <class T>
TBlockStart<T> Support(std::vector<T> mass) {
  TBlockStart<T> start{.Mass = std::move(mass)};
  for (std::int32_t s = 0; s < static_cast<std::int32_t>(start.Mass.size()); ++s)
    if (start.Mass[s] != 0) {
      if (start.Highest < 0) start.Lowest = s;
      start.Highest = s;
    }
  return start;
}

// One block's walk: mass by (positives before it − lowest, positives in it).
template <class T>
class BlockWalk {
 public:
  BlockWalk(const TBlockStart<T>& start, std::int32_t size)
      : lowest_(start.Lowest), width_(size + 1), mass_((start.Highest - start.Lowest + 1) * width_) {
    for (std::int32_t row = 0; row < Rows(); ++row) mass_[Cell(row, 0)] = start.Mass[lowest_ + row];
  }

  void DropStopped(const TCurtailedPlan& plan, std::int32_t interviewed, std::int32_t inBlock) {
    for (std::int32_t row = 0; row < Rows(); ++row)
      for (std::int32_t s = 0; s <= inBlock; ++s)
        if (StopsAfter(plan, interviewed, lowest_ + row + s)) mass_[Cell(row, s)] = T{};
  }

  T Alive(std::int32_t inBlock) const {
    T alive{};
    for (std::int32_t row = 0; row < Rows(); ++row)
      for (std::int32_t s = 0; s <= inBlock; ++s) alive += mass_[Cell(row, s)];
    return alive;
  }

  // The next interview, in place: the highest count first, as each count
  // passes its positives one up.
  void Interview(const TInterviewWalk<T>& walk, std::int32_t inBlock) {
    for (std::int32_t row = 0; row < Rows(); ++row)
      for (std::int32_t s = inBlock; s >= 0; --s) {
        T& here = mass_[Cell(row, s)];
        if (here == 0) continue;
        const std::size_t at = walk.At(s, inBlock);
        mass_[Cell(row, s + 1)] += here * walk.Positive[at];
        here *= walk.Negative[at];
      }
  }

  std::vector<T> End(std::size_t counts) const {
    std::vector<T> mass(counts);
    for (std::int32_t row = 0; row < Rows(); ++row)
      for (std::int32_t s = 0; s < width_; ++s) mass[lowest_ + row + s] += mass_[Cell(row, s)];
    return mass;
  }

 private:
  std::int32_t Rows() const { return static_cast<std::int32_t>(mass_.size()) / width_; }
  std::size_t Cell(std::int32_t row, std::int32_t s) const {
    return static_cast<std::size_t>(row) * width_ + s;
  }

  std::int32_t lowest_, width_;
  std::vector<T> mass_;
};

// E[N] as Sum / Scale: the mass after t interviews is held over the
// product of the scales of the steps so far, and so is the sum.
template <class T>
struct TScaledSum {
  T Sum{}, Scale{};
};

template <class T>
TScaledSum<T> ScaledExpectation(const TInterviewWalk<T>& walk, const TCurtailedPlan& plan) {
  const auto counts = static_cast<std::size_t>(plan.Lot.SampleSize) + 1;
  std::vector<T> first(counts);
  first[0] = T(1);
  TBlockStart<T> start = Support(std::move(first));
  TScaledSum<T> expected{.Scale = T(1)};
  for (std::int32_t block = 0; block < walk.Blocks && start.Highest >= 0; ++block) {
    BlockWalk<T> people(start, walk.BlockSize);
    for (std::int32_t inBlock = 0; inBlock < walk.BlockSize; ++inBlock) {
      const std::int32_t interviewed = block * walk.BlockSize + inBlock;
      if (interviewed % walk.CheckEvery == 0) people.DropStopped(plan, interviewed, inBlock);
      const T alive = people.Alive(inBlock);
      if (alive == 0) return expected;
      expected.Sum += alive;
      people.Interview(walk, inBlock);
      expected.Sum *= walk.Scale[inBlock];
      expected.Scale *= walk.Scale[inBlock];
    }
    start = Support(people.End(counts));
  }
  return expected;
}

}  // namespace

double ExpectedInterviews(const TInterviewWalk<double>& walk, const TCurtailedPlan& plan) {
  return ScaledExpectation(walk, plan).Sum;
}

TExactRational ExpectedInterviews(const TInterviewWalk<boost::multiprecision::cpp_int>& walk,
                                  const TCurtailedPlan& plan) {
  const auto expected = ScaledExpectation(walk, plan);
  return TExactRational(expected.Sum, expected.Scale);
}

}  // namespace lqas
