// SPDX-License-Identifier: MIT
#pragma once

// How a decision rule reads wherever a page shows one: the manuals' rule
// r = d + 1 first, the d the core works with after it, and the sentence
// that says which of the two is the threshold.

#include <QString>
#include <cstdint>

namespace lqas {

// "13 (d 12)" for d = 12; the same in every language.
QString RuleCellText(std::int32_t decisionRule);

// Says once, in words, what r and d mean for a class.
QString RuleReadingSentence();

}  // namespace lqas
