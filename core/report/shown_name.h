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

// Text from outside (a file name, an option's value) as a message on a
// terminal quotes it, written so that it can neither steer the terminal
// nor turn the text after it around: C0 controls and DEL as \a, \b, \t,
// \n, \v, \f, \r or \x1b, C1 controls and the marks, embeddings,
// overrides and isolates of direction (U+200E, U+200F, U+202A … U+202E,
// U+2066 … U+2069) as \u0085 or \u202e, a byte that is not UTF-8 as \xff.
// Anything else, a backslash too, stays as it is.
std::string EscapedControls(std::string_view text);

}  // namespace lqas
