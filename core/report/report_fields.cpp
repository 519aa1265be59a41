// SPDX-License-Identifier: MIT
#include "report/report_fields.h"

#include <cmath>
#include <cstdint>

namespace lqas {

// Makes the text of single report fields from numbers and names. Numbers are rounded at most once
// and then split as integers, while text is quoted for CSV last, after any apostrophe for a
// spreadsheet.
std::string PercentText(double proportion) {
  const auto hundredths = static_cast<std::int64_t>(std::nearbyint(proportion * 10'000));
  std::string text = std::to_string(hundredths / 100) + ".";
  const std::int64_t fraction = hundredths % 100;
  if (fraction < 10) text += '0';
  return text + std::to_string(fraction);
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string CsvTextField(std::string_view text, TCsvFor reader) {
  const bool runs =
      !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
  // The apostrophe goes on before quoting, so it lands inside the quotes: =A,1 becomes "'=A,1".
  return reader == TCsvFor::Spreadsheets && runs ? CsvField("'" + std::string(text)) : CsvField(text);
}

std::string FixedPointText(std::int64_t scaled, int decimals) {
  std::string digits = std::to_string(scaled);
  const auto places = static_cast<std::size_t>(decimals);
  // Zeros in front leave one digit before the point: 5 with 2 decimals becomes "005", then "0.05".
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, '.');
  return digits;
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace lqas
