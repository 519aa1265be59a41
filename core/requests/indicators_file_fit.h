// SPDX-License-Identifier: MIT
#pragma once

// Whether indicators defined in a front end, written as FormatIndicatorsFile
// writes them, read back as an indicators file: a records column may hold
// answers longer, and more of them, than an indicators file takes, so a
// front end refuses the marking that would make the file it writes one
// that no reader takes.

#include <cstddef>
#include <optional>
#include <vector>

#include "report/indicators_file.h"

namespace lqas {

enum class TIndicatorsFileLimit {
  Field,  // a field of one indicator's row, an answer list most often
  Row,    // one indicator's row
  File,   // the whole file
};

struct TIndicatorsFileOverflow {
  TIndicatorsFileLimit Limit = TIndicatorsFileLimit::Field;
  std::size_t Indicator = 0;  // the first that does not fit; 0 for the file
  std::size_t Bytes = 0;      // the limit passed

  friend bool operator==(const TIndicatorsFileOverflow&, const TIndicatorsFileOverflow&) = default;
};

// None when the file written of the indicators is read back within every
// limit of domain_limits.h; other faults (an empty list, a standard) are
// the tabulation's to name.
std::optional<TIndicatorsFileOverflow> IndicatorsFileOverflow(
    const std::vector<TWrittenIndicator>& indicators);

// Whether an indicator still lacks what the reader needs of every row: a
// column, a positive and a negative answer. A front end tabulates the
// others and marks this one, rather than refusing them all.
bool IndicatorIncomplete(const TWrittenIndicator& indicator);

}  // namespace lqas
