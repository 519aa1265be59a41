// SPDX-License-Identifier: MIT
#include "calc/tabulation.h"

#include <algorithm>

namespace lqas {

namespace {

// Counts survey answers in compact rows and pairs them with decisions when a cell is read. A row
// is added before answers are counted into it. Decisions are kept per indicator under n and
// population, and must be added before a cell that needs one is asked for; the cell's own
// positives then give its class.
constexpr std::size_t kCellsPerBlock = std::size_t{1} << 18;

}  // namespace

// With 3 indicators a block takes 262,144 / 3 = 87,381 rows. The inner max prevents a division by
// zero, the outer one gives a very wide row a block to itself.
AnswerCountTable::AnswerCountTable(std::size_t indicators)
    : indicators_(indicators),
      rowsPerBlock_(std::max<std::size_t>(1, kCellsPerBlock / std::max<std::size_t>(indicators, 1))) {}

std::size_t AnswerCountTable::AddRow() {
  if (rows_ % rowsPerBlock_ == 0) {
    // The first block grows with a small table; the others are laid out whole.
    blocks_.emplace_back();
    if (rows_ > 0) blocks_.back().reserve(rowsPerBlock_ * indicators_);
  }
  blocks_.back().resize(blocks_.back().size() + indicators_);
  return rows_++;
}

// The byte counters wrap past 255, so the caller must watch the returned n and stop in time.
std::int64_t AnswerCountTable::AddPositive(std::size_t row, std::size_t indicator) {
  TCell& cell = CellAt(row, indicator);
  ++cell.Positives;
  return cell.Positives + cell.Negatives;
}

std::int64_t AnswerCountTable::AddNegative(std::size_t row, std::size_t indicator) {
  TCell& cell = CellAt(row, indicator);
  ++cell.Negatives;
  return cell.Positives + cell.Negatives;
}

void AnswerCountTable::AddExcluded(std::size_t row, std::size_t indicator) {
  TCell& cell = CellAt(row, indicator);
  if (cell.Excluded < kExcludedAside - 1) {
    ++cell.Excluded;
    return;
  }
  // The cell itself counts up to 65,534. The 65,535th answer turns it into the marker and starts
  // the map entry at that same number; later ones raise the entry alone.
  std::int64_t& aside = excludedAside_[row * indicators_ + indicator];
  if (cell.Excluded == kExcludedAside - 1) {
    cell.Excluded = kExcludedAside;
    aside = kExcludedAside;
  } else {
    ++aside;
  }
}

TAnswerCounts AnswerCountTable::At(std::size_t row, std::size_t indicator) const {
  const TCell& cell = CellAt(row, indicator);
  return {.Positives = cell.Positives,
          .Negatives = cell.Negatives,
          .Excluded = cell.Excluded == kExcludedAside ? excludedAside_.at(row * indicators_ + indicator)
                                                      : std::int64_t{cell.Excluded}};
}

const TAreaDecision* IndicatorRules::Find(std::int64_t n, std::optional<std::int64_t> population) const {
  if (population) {
    // n stays below 128, so keys cannot collide: N = 500 with n = 19 gives 64,019.
    const auto found = knownPopulation_.find(*population * 128 + n);
    return found == knownPopulation_.end() ? nullptr : &found->second;
  }
  const auto k = static_cast<std::size_t>(n);
  return k < unknownPopulation_.size() && unknownPopulation_[k] ? &*unknownPopulation_[k] : nullptr;
}

const TAreaDecision& IndicatorRules::Add(std::int64_t n, std::optional<std::int64_t> population,
                                         const TAreaDecision& decision) {
  // emplace keeps a decision already there, and a rehash leaves map elements in place, so returned
  // references stay valid.
  if (population) return knownPopulation_.emplace(*population * 128 + n, decision).first->second;
  // Laid out whole at once, so that what it holds never moves.
  if (unknownPopulation_.empty()) unknownPopulation_.resize(kMaxSampleSize + 1);
  std::optional<TAreaDecision>& slot = unknownPopulation_[static_cast<std::size_t>(n)];
  if (!slot) slot = decision;
  return *slot;
}

TAreaDecision IndicatorRules::For(std::int64_t n, std::optional<std::int64_t> population,
                                  std::int64_t positives) const {
  // Dereferenced unchecked, so Add must have run for this n and population. The class is set in a
  // copy, not in the shared decision.
  TAreaDecision decision = *Find(n, population);
  decision.Class = ClassUnder(decision, positives);
  return decision;
}

TTabulatedCell TTabulation::Cell(std::size_t area, std::size_t indicator) const {
  const TTabulatedArea& tabulated = Areas[area];
  // Row is 0 by default, which may be another area's row, so it must not be read here.
  if (!tabulated.Surveyed) return {};
  TTabulatedCell cell{.Counts = Counts.At(tabulated.Row, indicator)};
  if (const std::int64_t n = cell.Counts.SampleSize(); n > 0)
    cell.Decision = Rules[indicator].For(n, tabulated.PopulationSize, cell.Counts.Positives);
  return cell;
}

}  // namespace lqas
