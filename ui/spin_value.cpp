/*
 * Reads error-level text through one strict parser shared by two callers: one replaces unreadable
 * text with the minimum, the other reports it and clamps what it can read.
 */
#include "ui/spin_value.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace lqas {

namespace {

std::optional<std::int32_t> ParseWholeNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);
  // from_chars takes "-" but not "+".
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this, "+-5" would read as -5, because from_chars accepts the minus left once the
    // plus is removed.
    if (text.starts_with('-') || text.starts_with('+')) return std::nullopt;
  }
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must consume the whole text, so "12a" and "12 " are refused, as is a number beyond 32
  // bits.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::int32_t SpinFieldValue(std::string_view text) { return ParseWholeNumber(text).value_or(kMinErrorLevel); }

bool ClampSpinFieldText(std::string_view text, std::int32_t& clamped) {
  const auto value = ParseWholeNumber(text);
  if (!value) return false;
  clamped = std::clamp(*value, kMinErrorLevel, kMaxErrorLevel);
  return true;
}

}  // namespace lqas
