// SPDX-License-Identifier: MIT
#pragma once

// Fields every report writes the same way.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace lqas {

// A proportion as a percent with two decimals, rounded once from the
// double to hundredths of a percent.
std::string PercentText(double proportion);

// RFC 4180: a field holding a separator, a quote or a line break is quoted.
std::string CsvField(std::string_view text);

// Whom a CSV is written for. A script takes every field as written. A
// spreadsheet runs a cell that begins with "=", "+", "-" or "@" (or a tab
// or a carriage return) as a formula, so a name that would is written
// after an apostrophe, which the spreadsheet shows as text.
enum class TCsvFor { Scripts, Spreadsheets };

// A text cell (a name, never a number) as CsvField writes it, after that
// apostrophe where it is for a spreadsheet and would run.
std::string CsvTextField(std::string_view text, TCsvFor reader);

// scaled / 10^decimals with all its decimals, from the integer alone so
// that no digit depends on a platform's printf: 630 and 2 give "6.30".
std::string FixedPointText(std::int64_t scaled, int decimals);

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
