// SPDX-License-Identifier: MIT
#pragma once

// The text of every whole number 0 … 999, for rows of many small numbers
// (the plan table and CSV): one copy from this table instead of a division
// by 10 for each digit.

#include <array>
#include <cstddef>
#include <cstdint>

namespace lqas {

struct TSmallNumberText {
  std::array<char, 3> Right{};  // "  7", " 42", "100"
  std::array<char, 3> Left{};   // "7  ", "42 ", "100"
  std::size_t Digits = 0;
};

inline constexpr std::int64_t kSmallNumberCount = 1000;

inline constexpr bool IsSmallNumber(std::int64_t value) { return value >= 0 && value < kSmallNumberCount; }

inline constexpr std::array<TSmallNumberText, kSmallNumberCount> kSmallNumberTexts = [] {
  std::array<TSmallNumberText, kSmallNumberCount> texts{};
  for (std::size_t value = 0; value < texts.size(); ++value) {
    TSmallNumberText& text = texts[value];
    text.Digits = value < 10 ? 1 : value < 100 ? 2 : 3;
    text.Right = {' ', ' ', ' '};
    text.Left = {' ', ' ', ' '};
    for (std::size_t k = 0, rest = value; k < text.Digits; ++k, rest /= 10) {
      text.Right[2 - k] = static_cast<char>('0' + rest % 10);
      text.Left[text.Digits - 1 - k] = static_cast<char>('0' + rest % 10);
    }
  }
  return texts;
}();

}  // namespace lqas
