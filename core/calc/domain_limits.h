// SPDX-License-Identifier: MIT
#pragma once

// Every bound of the domain in one place: what the programs accept, what the
// searches walk and what the readers refuse beyond. Front ends ask here (the
// web page through its module) instead of writing the numbers again.

#include <cstddef>
#include <cstdint>

namespace lqas {

// Sample sizes: the plan search walks n from 10 to 99; a curve, a rule or
// a surveyed area may have any n from 1 to 99.
inline constexpr std::int32_t kMinSampleSize = 10;
inline constexpr std::int32_t kMaxSampleSize = 99;
inline constexpr std::int32_t kMinAnySampleSize = 1;

// Standards, percent: an upper standard may be at most 99.
inline constexpr std::int32_t kMaxStandardPercent = 99;

// Levels, targets and steps in hundredths of a percent: a curve's step and a
// grid's target step from 0.01 %, a target above 0, everything within 100 %.
inline constexpr std::int32_t kWholeHundredths = 10'000;
inline constexpr std::int32_t kMinStepHundredths = 1;
inline constexpr std::int32_t kMinTargetHundredths = 1;

// A rule grid wider than this is no longer a table to read (a step of
// 0.01 % would make 9,900 columns), and takes seconds to fill.
inline constexpr std::int32_t kMaxRuleTargets = 100;

// A finite population (an area of N households or people).
inline constexpr std::int64_t kMinPopulationSize = 1;
inline constexpr std::int64_t kMaxPopulationSize = 10'000'000;

// Error levels, whole percent.
inline constexpr std::int32_t kMinErrorLevel = 1;
inline constexpr std::int32_t kMaxErrorLevel = 20;
inline constexpr std::int32_t kDefaultErrorLevel = 10;

// Survey tables. Every bound sits far above any national survey (a few
// thousand areas, names of a few dozen letters), so that a real table never
// meets one, while a runaway input (a device that never ends, a file that
// is one long line) is refused with a message instead of taking all the
// memory there is.
// The whole table as read: 256 MiB.
inline constexpr std::size_t kMaxSurveyTableBytes = std::size_t{256} << 20;
// One row, from its first byte to its line end (quoted line breaks included).
inline constexpr std::size_t kMaxSurveyRowBytes = 4096;
// One field, an area's name included.
inline constexpr std::size_t kMaxSurveyFieldBytes = 1000;
// Areas in one table.
inline constexpr std::int64_t kMaxSurveyAreas = 2'000'000;
// At most this many bytes of a faulty field are quoted in a message.
inline constexpr std::size_t kQuotedFieldPrefixBytes = 24;

// Field records and their two companion files, for tabulation. A records
// file is one row per respondent, so it is far larger than a table of
// areas; a row may carry a few hundred questions and free-text answers.
inline constexpr std::size_t kMaxRecordsFileBytes = std::size_t{1} << 30;
inline constexpr std::size_t kMaxRecordsRowBytes = std::size_t{64} << 10;
inline constexpr std::size_t kMaxRecordsFieldBytes = kMaxRecordsRowBytes;
inline constexpr std::int64_t kMaxRecords = 20'000'000;
// A tabulation holds four bytes for each area with records and indicator,
// at most this many (400 MB): 100,000 areas of 1,000 indicators, 2,000,000
// of 50. An area without records costs nothing.
inline constexpr std::int64_t kMaxTabulationCells = 100'000'000;
// Indicators: a survey measures 10 to 30; each answer list fits a row.
inline constexpr std::size_t kMaxIndicatorsFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxIndicatorsRowBytes = 4096;
inline constexpr std::size_t kMaxIndicatorsFieldBytes = 1000;
inline constexpr std::int64_t kMaxIndicators = 1000;
// The areas file: as many areas as a table of areas may hold.
inline constexpr std::size_t kMaxAreasFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxAreasRowBytes = 4096;
inline constexpr std::size_t kMaxAreasFieldBytes = 1000;
inline constexpr std::int64_t kMaxAreas = 2'000'000;

}  // namespace lqas
