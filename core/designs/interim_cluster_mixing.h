// SPDX-License-Identifier: MIT
#pragma once

// Interim: ClusterMixingAt under a name of its own, so that a branch that
// also holds the lot tails' conversion links; dropped once that is in.

#include "designs/cluster_mixing.h"

namespace lqas {

TClusterMixing InterimClusterMixingAt(const TClusterDesign& design, const TExactDecimal& levelPercent);

}  // namespace lqas
