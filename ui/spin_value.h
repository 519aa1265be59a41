#pragma once

#include <cstdint>
#include <string_view>

namespace lqas {

// The value an error-level spin field holds: the whole number written in it
// (leading spaces and a sign allowed), or its minimum of 1 when the text is
// not a whole number that fits 32 bits. Reading does not clamp to 1 … 20.
std::int32_t SpinFieldValue(std::string_view text);

// The typed value brought into 1 … 20, as the field does when it loses the
// focus; a text that is not a whole number is left alone (returns false).
bool ClampSpinFieldText(std::string_view text, std::int32_t& clamped);

inline constexpr std::int32_t kMinErrorLevel = 1;
inline constexpr std::int32_t kMaxErrorLevel = 20;
inline constexpr std::int32_t kDefaultErrorLevel = 10;

}  // namespace lqas
