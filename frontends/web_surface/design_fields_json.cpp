// SPDX-License-Identifier: MIT
#include "web_surface/design_fields_json.h"

#include <nlohmann/json.hpp>
#include <string>

#include "requests/cluster_fields.h"
#include "web_surface/request_text.h"

namespace lqas {
namespace {

// A field left empty is one not given, as an option left out.
std::optional<std::string> Given(const nlohmann::json& request, std::string_view name) {
  std::string text = FieldText(request, name);
  if (text.empty()) return std::nullopt;
  return text;
}

TClusterModel ModelOf(const nlohmann::json& request) {
  return ClusterModelNamed(FieldText(request, "cluster-model"));
}

}  // namespace

std::optional<TClusterFields> ClusterFieldsOf(const nlohmann::json& request) {
  // Another design, or none, leaves the cluster fields unread even if the request still carries
  // them.
  if (FieldText(request, "design") != "clusters") return std::nullopt;
  // The figures are carried as typed, not parsed; only the model is turned into a value here.
  TClusterFields fields{.Clusters = Given(request, "clusters"),
                        .PerCluster = Given(request, "per-cluster"),
                        .MaxSearched = Given(request, "max-clusters"),
                        .Model = ModelOf(request),
                        .LotClusters = Given(request, "lot-clusters")};
  const std::string parameter = FieldText(request, "cluster-parameter");
  // The value goes to the kind chosen; an empty one is refused by the core
  // as no parameter at all.
  std::optional<std::string> value = Given(request, "cluster-value");
  // At most one of the three optionals is filled. A parameter other than the two names tested, an
  // empty one included, puts the value in Icc: "design-effect" with "1.5" sets DesignEffect to
  // "1.5" and leaves Icc empty.
  if (parameter == "cluster-sd")
    fields.ClusterSd = std::move(value);
  else if (parameter == "design-effect")
    fields.DesignEffect = std::move(value);
  else
    fields.Icc = std::move(value);
  return fields;
}

std::optional<TCurtailFields> CurtailFieldsOf(const nlohmann::json& request) {
  const std::string curtail = FieldText(request, "curtail");
  // Check is settled before the stopping rule is known. Without a recognised rule the whole struct
  // is dropped, so curtail-check alone has no effect.
  TCurtailFields fields{.Check = FieldText(request, "curtail-check") == "cluster" ? TCurtailCheck::Cluster
                                                                                  : TCurtailCheck::Person};
  if (curtail == "full")
    fields.Curtailment = TCurtailment::Full;
  else if (curtail == "above")
    fields.Curtailment = TCurtailment::Above;
  else if (curtail == "below")
    fields.Curtailment = TCurtailment::Below;
  else
    return std::nullopt;
  return fields;
}

TRiskRule RiskRuleOf(const nlohmann::json& request) {
  // Only the text "exact" picks the exact rule; an unknown one falls back to whole percents
  // without a fault.
  return FieldText(request, "risk") == "exact" ? TRiskRule::Exact : TRiskRule::WholePercent;
}

}  // namespace lqas
