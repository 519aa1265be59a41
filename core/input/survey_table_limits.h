// SPDX-License-Identifier: MIT
#pragma once

// How much a survey table may hold. Every bound sits far above any
// national survey (a few thousand areas, names of a few dozen letters), so
// that a real table never meets one, while a runaway input (a device that
// never ends, a file that is one long line) is refused with a message
// instead of taking all the memory there is.

#include <cstddef>
#include <cstdint>

namespace lqas {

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

}  // namespace lqas
