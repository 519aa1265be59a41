// SPDX-License-Identifier: MIT
#pragma once

// A cluster design's fields as typed, read and checked: k and m within
// their ranges and their lot within kMaxLotSampleSize, exactly one
// parameter within its range, and the lot's clusters C only where the
// effective model uses them. Each refusal names its field.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "designs/lot_design.h"
#include "input/input_fault.h"
#include "requests/design_requests.h"

namespace lqas {

// A model by the name every front end offers ("beta-binomial", "binomial-scaled",
// "effective"); any other name is the default, beta-binomial.
TClusterModel ClusterModelNamed(std::string_view name);

// The parameter given, within its own range (ρ < 1, σ ≤ 50 points, D ≥ 1).
std::variant<TClusterParameter, TFieldFault> ReadClusterParameter(const TClusterFields& fields);

// What a design effect asks of m: at least 2, and D ≤ m (ρ ≤ 1).
std::optional<TFieldFault> CheckParameterAgainstPerCluster(const TClusterParameter& parameter,
                                                           std::int32_t perCluster);

// One lot of k clusters of m: both given.
std::variant<TClusterDesign, TFieldFault> ReadClusterDesign(const TClusterFields& fields);

// A plan search: over k = 1 … K clusters of the m given, or, with k given,
// over m = 1 … M people in each; with both, over the rules of that one lot.
struct TClusterSearch {
  TClusterDesign Design{};      // the searched count is 1 here
  bool OverPerCluster = false;  // m searched; otherwise k
  bool SingleLot = false;       // k and m both given
  std::int32_t MaxSearched = kDefaultMaxClusters;
};

std::variant<TClusterSearch, TFieldFault> ReadClusterSearch(const TClusterFields& fields);

}  // namespace lqas
