// SPDX-License-Identifier: MIT
#pragma once

// Fields every report writes the same way.

#include <sstream>
#include <string>
#include <string_view>

namespace lqas {

// A proportion as a percent with two decimals, rounded once from the
// double to hundredths of a percent.
std::string PercentText(double proportion);

// RFC 4180: a field holding a separator, a quote or a line break is quoted.
std::string CsvField(std::string_view text);

// Right-aligned in width bytes.
std::string Padded(const std::string& text, std::size_t width);

// The text a writer of streamed output puts out, for the callers that
// want the whole report as one string.
template <class Writer>
std::string Formatted(Writer write) {
  std::ostringstream out;
  write(out);
  return out.str();
}

}  // namespace lqas
