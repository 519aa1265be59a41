// SPDX-License-Identifier: MIT
#pragma once

// A name as a table in a terminal shows it: on one line, no longer than
// a column allows, and padded by the columns it takes on screen rather
// than by its bytes ("Ségou" takes five, whatever its UTF-8 length).

#include <cstddef>
#include <string>
#include <string_view>

namespace lqas {

// The table form shows names up to this many columns, cut with "…"
// beyond; the CSV keeps them whole.
inline constexpr std::size_t kMaxShownNameColumns = 40;

struct TShownName {
  std::string Text;         // tabs and line breaks as single spaces, cut to the limit
  std::size_t Columns = 0;  // on screen
};

// Wide (East Asian) characters take two columns, combining marks none;
// bytes that are not UTF-8 one each.
TShownName ShownName(std::string_view name, std::size_t maxColumns = kMaxShownNameColumns);

}  // namespace lqas
