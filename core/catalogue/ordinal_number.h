// SPDX-License-Identifier: MIT
#pragma once

// A count's ordinal as each catalogue language writes it in digits, for a
// masculine noun (positif, positivo): 13th, 13e, 13.º, 13.º.

#include <cstddef>
#include <cstdint>
#include <string>

namespace lqas {

// number ≥ 1.
std::string OrdinalInLanguage(std::int64_t number, std::size_t language);

}  // namespace lqas
