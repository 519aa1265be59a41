// SPDX-License-Identifier: MIT
#pragma once

// The LQAS tabulation as plain data: for every area and indicator the
// respondents with an answer (n), the positives and the excluded answers,
// and the area's class; for each indicator the overall coverage and the
// areas in each class. A cell is held as its counts alone, and only for
// an area some record names; its decision is its indicator's for its n
// and population, worked out once for all the cells that share them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/area_classification.h"
#include "calc/domain_limits.h"

namespace lqas {

struct TAnswerCounts {
  std::int64_t Positives = 0, Negatives = 0, Excluded = 0;  // a blank answer is excluded

  std::int64_t SampleSize() const { return Positives + Negatives; }

  friend bool operator==(const TAnswerCounts&, const TAnswerCounts&) = default;
};

// The counts of every surveyed area, a row of one cell per indicator, in
// four bytes a cell: n is at most kMaxSampleSize (the counter stops
// beyond), and an excluded count past 16 bits, which only an area of tens
// of thousands of records reaches, is held aside. Rows are laid out in
// blocks of about a mebibyte, so that the table grows without copying
// itself or taking twice its room.
class AnswerCountTable {
 public:
  AnswerCountTable() : AnswerCountTable(0) {}
  explicit AnswerCountTable(std::size_t indicators);

  // A new row of empty cells, and its number.
  std::size_t AddRow();
  std::size_t Rows() const { return rows_; }

  // One answer more in a cell; the first two give its n after it.
  std::int64_t AddPositive(std::size_t row, std::size_t indicator);
  std::int64_t AddNegative(std::size_t row, std::size_t indicator);
  void AddExcluded(std::size_t row, std::size_t indicator);

  TAnswerCounts At(std::size_t row, std::size_t indicator) const;

 private:
  struct TCell {
    std::uint8_t Positives = 0, Negatives = 0;
    std::uint16_t Excluded = 0;  // kExcludedAside: the count is in excludedAside_
  };
  static constexpr std::uint16_t kExcludedAside = 0xFFFF;

  TCell& CellAt(std::size_t row, std::size_t indicator) {
    return blocks_[row / rowsPerBlock_][(row % rowsPerBlock_) * indicators_ + indicator];
  }
  const TCell& CellAt(std::size_t row, std::size_t indicator) const {
    return blocks_[row / rowsPerBlock_][(row % rowsPerBlock_) * indicators_ + indicator];
  }

  std::size_t indicators_, rowsPerBlock_, rows_ = 0;
  std::vector<std::vector<TCell>> blocks_;
  std::unordered_map<std::size_t, std::int64_t> excludedAside_;  // by row × indicators + indicator
};

// An indicator's decisions by n and population, each worked out once: a
// cell takes the decision of its n and its area's population, with the
// class its positives give under it.
class IndicatorRules {
 public:
  // None until one is added; n from 1 to kMaxSampleSize. What is added
  // stays where it is.
  const TAreaDecision* Find(std::int64_t n, std::optional<std::int64_t> population) const;
  const TAreaDecision& Add(std::int64_t n, std::optional<std::int64_t> population,
                           const TAreaDecision& decision);

  // The decision for a cell of that n once it was added, with its class.
  TAreaDecision For(std::int64_t n, std::optional<std::int64_t> population, std::int64_t positives) const;

 private:
  std::vector<std::optional<TAreaDecision>> unknownPopulation_;      // by n
  std::unordered_map<std::int64_t, TAreaDecision> knownPopulation_;  // by N × 128 + n
};

struct TTabulatedIndicator {
  std::string Name;
  std::int32_t Classes = 2;
};

struct TTabulatedArea {
  std::string Name;
  std::optional<std::int64_t> PopulationSize{};
  bool Surveyed = false;  // some record names it
  std::size_t Row = 0;    // its row of counts, when surveyed
};

struct TTabulatedCell {
  TAnswerCounts Counts;
  std::optional<TAreaDecision> Decision{};  // none where n is 0
};

struct TIndicatorSummary {
  std::int64_t Areas = 0;                     // with n ≥ 1, those the coverage is over
  TClassCounts Classes{};                     // by TAreaClass
  std::optional<TOverallCoverage> Overall{};  // none when no area has n ≥ 1

  std::int64_t Count(TAreaClass areaClass) const { return Classes[static_cast<std::size_t>(areaClass)]; }
};

struct TTabulation {
  std::vector<TTabulatedIndicator> Indicators;
  std::vector<TTabulatedArea> Areas;
  AnswerCountTable Counts;            // the surveyed areas' rows
  std::vector<IndicatorRules> Rules;  // by indicator
  std::vector<TIndicatorSummary> Summaries;

  // Made when asked for, from the counts and the indicator's rules; all
  // zero for an area without records.
  TTabulatedCell Cell(std::size_t area, std::size_t indicator) const;
};

}  // namespace lqas
