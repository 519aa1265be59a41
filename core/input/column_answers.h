// SPDX-License-Identifier: MIT
#pragma once

// The distinct answers of one records column with their counts, so that a
// front end can let the team say which are positive, negative or
// excluded. Answers are one when they fold to the same text
// (FoldedAnswer); each is shown as first spelled.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "input/csv_records.h"

namespace lqas {

struct TAnswerCount {
  std::string Answer;  // trimmed, as first met; empty for the blank answer
  std::string Folded;
  std::int64_t Count = 0;

  friend bool operator==(const TAnswerCount&, const TAnswerCount&) = default;
};

// In order of first appearance; a fault in the records, or a header
// without the column, as a fault. A read cancelled through the flag
// (looked at now and then) ends in a fault too; onProgress, at the same
// times, is given the share of the records read.
std::variant<std::vector<TAnswerCount>, TCsvFault> ColumnAnswers(
    std::string_view records, std::string_view column, const std::atomic<bool>* cancelled = nullptr,
    const std::function<void(double)>& onProgress = {});

}  // namespace lqas
