// SPDX-License-Identifier: MIT
#pragma once

// Just enough JSON writing for the page's calls: strings, numbers and
// arrays of them, appended to one text.

#include <cstdint>
#include <string>
#include <string_view>

namespace lqas {

inline void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out.append("\\u00").append(1, kHex[byte >> 4]).append(1, kHex[byte & 15]);
    } else {
      out += c;
    }
  }
  out += '"';
}

// Pixels to a tenth, enough for a drawing and much shorter than %g.
inline void AppendJsonPixels(std::string& out, double value) {
  const auto tenths = static_cast<std::int64_t>(value * 10 + (value < 0 ? -0.5 : 0.5));
  if (tenths < 0) out += '-';
  const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
  out.append(std::to_string(magnitude / 10));
  if (magnitude % 10 != 0) out.append(".").append(std::to_string(magnitude % 10));
}

}  // namespace lqas
