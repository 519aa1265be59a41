// SPDX-License-Identifier: MIT
#include "requests/design_rule_grid.h"

#include <string>

#include "catalogue/quoted_number.h"
#include "requests/cluster_fields.h"
#include "requests/field_ranges.h"
#include "requests/request_checks.h"
#include "requests/request_defaults.h"
#include "requests/unread_fields.h"

namespace lqas {

namespace {

// Reads, checks and calculates a grid of decision rules whose rows are either sample sizes or
// numbers of clusters. A request without clusters is left to the simple grid's check, while one
// with clusters has its k range and largest lot checked here. Reading only stores the row range,
// and the check runs again at the start of the calculation, so a request built by hand meets the
// same limits.
std::optional<TFieldFault> CheckClusterRows(const TDesignRuleTableRequest& request) {
  const TFieldRange range = *RangeOf(TInputField::Clusters);
  for (const std::int32_t k : {request.FirstClusters, request.LastClusters})
    if (!WithinRange(TInputField::Clusters, k))
      return FieldFault(TInputField::Clusters, TReason::ClustersOutOfRange, TMessage::ClustersOutOfRange,
                        {.Min = TQuotedNumber{.Units = range.Min}, .Max = TQuotedNumber{.Units = range.Max}});
  if (request.FirstClusters > request.LastClusters)
    return FieldFault(TInputField::Clusters, TReason::ClustersReversed, TMessage::ClustersReversed);
  // The last k gives the largest lot, so testing it covers every row: k = 1 … 30 with m = 20 tests
  // 600. The product is taken in 64 bits because two 32-bit counts could overflow.
  const std::int64_t largest = std::int64_t{request.LastClusters} * request.Cluster->PerCluster;
  if (largest > kMaxLotSampleSize)
    return FieldFault(
        TInputField::Clusters, TReason::LotTooLarge, TMessage::LotTooLarge,
        {.Max = TQuotedNumber{.Units = kMaxLotSampleSize}, .Value = TQuotedNumber{.Units = largest}});
  return std::nullopt;
}

}  // namespace

std::optional<TFieldFault> CheckDesignRuleGridRequest(const TDesignRuleTableRequest& request) {
  if (!request.Cluster) return CheckRuleGridRequest(request.Grid);
  // The rows are clusters: the grid's own sample sizes stand aside.
  TRuleTableRequest grid = request.Grid;
  // A copy is given sample sizes at the range's own minimum and no population, so leftovers in
  // those fields cannot cause a fault in the shared check. The population is then refused below
  // from the original request.
  grid.FirstSampleSize = grid.LastSampleSize = kMinAnySampleSize;
  grid.PopulationSize.reset();
  if (auto fault = CheckRuleGridRequest(grid)) return fault;
  if (request.Grid.PopulationSize)
    return FieldFault(TInputField::Population, TReason::PopulationWithClusters,
                      TMessage::PopulationWithClusters);
  return CheckClusterRows(request);
}

TRequestResult<TDesignRuleTableRequest> ReadDesignRuleGrid(const TRuleTableRequest& grid,
                                                           const std::optional<TClusterFields>& cluster,
                                                           TRiskRule rule) {
  TDesignRuleTableRequest request{.Grid = grid, .Rule = rule};
  if (!cluster) return request;
  const TWholeRange rows =
      WholeRangeOrUnread(cluster->Clusters.value_or(std::string(kDefaultRuleGridClustersText)));
  request.FirstClusters = rows.First;
  request.LastClusters = rows.Last;
  TClusterFields fields = *cluster;
  // ReadClusterDesign takes a single k, so a typed "5-30" is replaced by "30" before the fields
  // are read.
  fields.Clusters = std::to_string(rows.Last);
  auto design = ReadClusterDesign(fields);
  if (const auto* fault = std::get_if<TFieldFault>(&design)) return TRequestFault{*fault};
  request.Cluster = std::get<TClusterDesign>(design);
  return request;
}

TRequestResult<std::vector<TDesignRuleCell>> CalculateDesignRuleGrid(const TDesignRuleTableRequest& request) {
  if (auto fault = CheckDesignRuleGridRequest(request)) return TRequestFault{std::move(*fault)};
  return DesignRuleTable(request);
}

}  // namespace lqas
