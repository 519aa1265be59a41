// SPDX-License-Identifier: MIT
#pragma once

// Files read as `lqas` reads them: through the core's byte source and
// within the core's bounds for their kind, so that a device or a FIFO that
// never ends, a file over its bound or one long line is refused as the
// command line refuses it, the reason worded in the workbench's language.

#include <QString>
#include <cstddef>
#include <functional>
#include <string>
#include <variant>

#include "calc/domain_limits.h"

namespace lqas {

struct TFileLimits {
  std::size_t MaxBytes = 0;
  // A line beyond it ends the reading, for the reader to refuse by its number.
  std::size_t MaxLineBytes = 0;
};

inline constexpr TFileLimits kSurveyTableFile{kMaxSurveyTableBytes, kMaxSurveyRowBytes};
inline constexpr TFileLimits kRecordsFile{kMaxRecordsFileBytes, kMaxRecordsRowBytes};
inline constexpr TFileLimits kIndicatorsFile{kMaxIndicatorsFileBytes, kMaxIndicatorsRowBytes};
inline constexpr TFileLimits kAreasFile{kMaxAreasFileBytes, kMaxAreasRowBytes};

// Why a file was not read, worded when shown, so that a switch of
// language words it again; the system's reason stays as it was given.
using TFileProblem = std::function<QString()>;

// Every byte of the file, or why not.
std::variant<std::string, TFileProblem> ReadWholeFile(const QString& path, TFileLimits limits);

}  // namespace lqas
