// SPDX-License-Identifier: MIT
#pragma once

// Answers as field teams spell them: "Yes", "yes " and "YES" are one
// answer. Spaces and tabs around it are dropped and letters compared
// without case: ASCII, and the Latin-1 letters (À … Þ) that French,
// Spanish and Portuguese labels use.

#include <string>
#include <string_view>

namespace lqas {

std::string FoldedAnswer(std::string_view text);

}  // namespace lqas
