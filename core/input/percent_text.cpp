// SPDX-License-Identifier: MIT
#include "input/percent_text.h"

#include "calc/domain_limits.h"
#include "input/whole_number_text.h"

namespace lqas {

// Reads a percentage in whole numbers, so that no decimal is rounded: the text is split at its
// first point, each side is read apart, and the two are joined as hundredths.
std::optional<std::int32_t> ReadHundredthsText(std::string_view text) {
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  if ((whole.empty() && fraction.empty()) || fraction.size() > 2 || whole.size() > 3) return std::nullopt;
  const auto wholeValue = whole.empty() ? std::optional<std::int64_t>(0) : ReadWholeNumberText(whole);
  const auto fractionValue =
      fraction.empty() ? std::optional<std::int64_t>(0) : ReadWholeNumberText(fraction);
  if (!wholeValue || !fractionValue) return std::nullopt;
  // A single decimal counts tenths: "0.5" gives 0 * 100 + 5 * 10 = 50, and "12.25" gives 1225.
  const std::int64_t hundredths = *wholeValue * 100 + *fractionValue * (fraction.size() == 1 ? 10 : 1);
  if (hundredths > kWholeHundredths) return std::nullopt;
  return static_cast<std::int32_t>(hundredths);
}

}  // namespace lqas
