// SPDX-License-Identifier: MIT
#include "report/shown_name.h"

#include <algorithm>
#include <cstdint>

namespace lqas {

namespace {

// Prepares names and messages for a terminal in two ways that share one UTF-8 decoder. ShownName
// puts a name on one line, counts its screen columns and cuts it to a limit; EscapedControls
// spells out the characters that would act on the terminal. Both decode at the current position
// and move on by the bytes taken, which is at least one, so malformed input is also walked to its
// end.
struct TCodePoint {
  std::uint32_t Value = 0;
  std::size_t Bytes = 1;
};

// The code point at the start of text; a byte that starts none is taken
// alone, as the code point of the same number.
TCodePoint DecodeAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The top bits of the first byte give the length; 0 marks a byte that can't start a sequence,
  // such as a stray continuation byte.
  std::size_t length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
  if (length == 0 || length > text.size()) return {lead, 1};
  // The mask drops the length bits: for "é", bytes C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
  // gives 0xE9.
  std::uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length};
}

std::size_t ColumnsOf(std::uint32_t c) {
  const auto in = [c](std::uint32_t low, std::uint32_t high) { return c >= low && c <= high; };
  if (in(0x0300, 0x036F) || in(0x1AB0, 0x1AFF) || in(0x1DC0, 0x1DFF) || in(0x200B, 0x200F) ||
      in(0x20D0, 0x20FF) || in(0xFE00, 0xFE0F) || in(0xFE20, 0xFE2F))
    return 0;
  if (in(0x1100, 0x115F) || in(0x2E80, 0x303E) || in(0x3041, 0x33FF) || in(0x3400, 0x4DBF) ||
      in(0x4E00, 0x9FFF) || in(0xA000, 0xA4CF) || in(0xAC00, 0xD7A3) || in(0xF900, 0xFAFF) ||
      in(0xFE30, 0xFE4F) || in(0xFF00, 0xFF60) || in(0xFFE0, 0xFFE6) || in(0x1F300, 0x1F64F) ||
      in(0x1F900, 0x1F9FF) || in(0x20000, 0x3FFFD))
    return 2;
  return 1;
}

bool ShownAsEscape(std::uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(std::uint32_t c, bool notUtf8) {
  constexpr char kDigits[] = "0123456789abcdef";
  constexpr std::string_view kLetters = "abtnvfr";  // for 0x07 … 0x0D
  if (!notUtf8 && c >= 0x07 && c <= 0x0D) return {'\\', kLetters[c - 0x07]};
  if (notUtf8 || c < 0x80) return {'\\', 'x', kDigits[c >> 4], kDigits[c & 0xF]};
  // Four digits are enough, as ShownAsEscape picks nothing above U+2069.
  std::string escape = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) escape += kDigits[(c >> shift) & 0xF];
  return escape;
}

}  // namespace

std::string EscapedControls(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const TCodePoint c = DecodeAt(text.substr(pos));
    // A code point from 0x80 up decodes from two bytes or more, so one byte with such a value is
    // not UTF-8.
    const bool notUtf8 = c.Bytes == 1 && c.Value >= 0x80;
    if (notUtf8 || ShownAsEscape(c.Value))
      shown += Escape(c.Value, notUtf8);
    else
      shown.append(text.substr(pos, c.Bytes));
    pos += c.Bytes;
  }
  return shown;
}

TShownName ShownName(std::string_view name, std::size_t maxColumns) {
  // Most names are short and printable ASCII: one column a byte.
  if (name.size() <= maxColumns &&
      std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; }))
    return {std::string(name), name.size()};
  TShownName shown;
  std::size_t cutBytes = 0, cutColumns = 0;  // where "…" would go
  for (std::size_t pos = 0; pos < name.size();) {
    if (name[pos] == '\t' || name[pos] == '\r' || name[pos] == '\n') {
      // A CR LF pair counts as one line break and gives one space, not two.
      const bool crlf = name[pos] == '\r' && pos + 1 < name.size() && name[pos + 1] == '\n';
      pos += crlf ? 2 : 1;
      shown.Text += ' ';
      ++shown.Columns;
    } else {
      const TCodePoint c = DecodeAt(name.substr(pos));
      shown.Text.append(name.substr(pos, c.Bytes));
      shown.Columns += ColumnsOf(c.Value);
      pos += c.Bytes;
    }
    // The cut moves on only while a column is left for "…". With a limit of 4, "abcde" sets it
    // after "c"; "d" fills the limit without moving it, and "e" passes the limit, so the result is
    // "abc…" in 4 columns.
    if (shown.Columns + 1 <= maxColumns) {
      cutBytes = shown.Text.size();
      cutColumns = shown.Columns;
    }
    if (shown.Columns > maxColumns) {
      shown.Text.resize(cutBytes);
      shown.Text += "…";
      shown.Columns = cutColumns + 1;
      return shown;
    }
  }
  return shown;
}

}  // namespace lqas
