// SPDX-License-Identifier: MIT
#pragma once

// The effective model's binomial: n_eff = round(n / deff) people (at least
// one), a rule d read as d_eff = round(d / deff) (at most n_eff), and
// d_eff reported as round(d_eff × deff), as the published
// effective-sample-size designs are. Every rounding is to the nearest,
// halves up, in exact rationals.

#include <cstdint>

#include "designs/cluster_mixing.h"

namespace lqas {

std::int64_t EffectiveSampleSize(std::int32_t n, const TExactRational& designEffect);
std::int64_t EffectiveRule(std::int32_t d, std::int64_t effectiveSampleSize, const TExactRational& designEffect);
std::int32_t ReportedRule(std::int64_t effectiveRule, const TExactRational& designEffect);

}  // namespace lqas
