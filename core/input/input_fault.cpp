// SPDX-License-Identifier: MIT
#include "input/input_fault.h"

#include <array>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/message_filling.h"

namespace lqas {

// Gives input faults their stable code names and their words. FieldName and ReasonName map the two
// enums to kebab-case names. FieldFault builds a fault and has FieldFaultWords make its English
// message; the fault keeps the message id and the bounds, so the same function can word it later
// in another language.
std::string_view FieldName(TInputField field) {
  // There is no default case, so that a compiler which warns of unhandled enumerators can point at
  // a field added without a name.
  switch (field) {
    case TInputField::LowerStandard:
      return "lower-standard";
    case TInputField::UpperStandard:
      return "upper-standard";
    case TInputField::UpperErrorLevel:
      return "upper-error-level";
    case TInputField::LowerErrorLevel:
      return "lower-error-level";
    case TInputField::Population:
      return "population";
    case TInputField::SampleSize:
      return "sample-size";
    case TInputField::DecisionRule:
      return "decision-rule";
    case TInputField::Step:
      return "step";
    case TInputField::FirstSampleSize:
      return "first-sample-size";
    case TInputField::LastSampleSize:
      return "last-sample-size";
    case TInputField::FirstTarget:
      return "first-target";
    case TInputField::LastTarget:
      return "last-target";
    case TInputField::TargetStep:
      return "target-step";
    case TInputField::Gap:
      return "gap";
    case TInputField::Clusters:
      return "clusters";
    case TInputField::PerCluster:
      return "per-cluster";
    case TInputField::MaxClusters:
      return "max-clusters";
    case TInputField::MaxPerCluster:
      return "max-per-cluster";
    case TInputField::Icc:
      return "icc";
    case TInputField::ClusterSd:
      return "cluster-sd";
    case TInputField::DesignEffect:
      return "design-effect";
    case TInputField::LotClusters:
      return "lot-clusters";
    case TInputField::ClusterModel:
      return "cluster-model";
    case TInputField::DLow:
      return "d-low";
    case TInputField::DHigh:
      return "d-high";
    case TInputField::RecoveringFactor:
      return "recovering-factor";
  }
  // Reached only by a value without a case above; the caller then gets an empty name.
  return {};
}

// Works as FieldName does. The names are string literals, so the returned view stays valid for the
// whole run and may be kept.
std::string_view ReasonName(TReason reason) {
  switch (reason) {
    case TReason::NotANumber:
      return "not-a-number";
    case TReason::Overflow:
      return "overflow";
    case TReason::UpperBelowLower:
      return "upper-below-lower";
    case TReason::UpperAboveMaximum:
      return "upper-above-maximum";
    case TReason::LowerBelowZero:
      return "lower-below-zero";
    case TReason::ErrorLevelOutOfRange:
      return "error-level-out-of-range";
    case TReason::PopulationOutOfRange:
      return "population-out-of-range";
    case TReason::SampleSizeAbovePopulation:
      return "sample-size-above-population";
    case TReason::SampleSizeOutOfRange:
      return "sample-size-out-of-range";
    case TReason::DecisionRuleOutOfRange:
      return "decision-rule-out-of-range";
    case TReason::DecisionRuleAboveSampleSize:
      return "decision-rule-above-sample-size";
    case TReason::StepOutOfRange:
      return "step-out-of-range";
    case TReason::SampleSizesReversed:
      return "sample-sizes-reversed";
    case TReason::TargetOutOfRange:
      return "target-out-of-range";
    case TReason::TargetsReversed:
      return "targets-reversed";
    case TReason::TooManyTargets:
      return "too-many-targets";
    case TReason::GapOutOfRange:
      return "gap-out-of-range";
    case TReason::ClustersOutOfRange:
      return "clusters-out-of-range";
    case TReason::PerClusterOutOfRange:
      return "per-cluster-out-of-range";
    case TReason::MaxSearchedOutOfRange:
      return "max-searched-out-of-range";
    case TReason::LotTooLarge:
      return "lot-too-large";
    case TReason::IccOutOfRange:
      return "icc-out-of-range";
    case TReason::ClusterSdOutOfRange:
      return "cluster-sd-out-of-range";
    case TReason::DesignEffectOutOfRange:
      return "design-effect-out-of-range";
    case TReason::DesignEffectNeedsTwoPerCluster:
      return "design-effect-needs-two-per-cluster";
    case TReason::ClusterParameterMissing:
      return "cluster-parameter-missing";
    case TReason::ClusterParametersExclusive:
      return "cluster-parameters-exclusive";
    case TReason::LotClustersOutOfRange:
      return "lot-clusters-out-of-range";
    case TReason::ClustersAboveLotClusters:
      return "clusters-above-lot-clusters";
    case TReason::LotClustersNeedEffective:
      return "lot-clusters-need-effective";
    case TReason::PopulationWithClusters:
      return "population-with-clusters";
    case TReason::SampleSizeNotClusterLot:
      return "sample-size-not-cluster-lot";
    case TReason::DLowNotBelowDHigh:
      return "d-low-not-below-d-high";
    case TReason::DHighNotBelowSampleSize:
      return "d-high-not-below-sample-size";
    case TReason::CurtailedEffectiveModel:
      return "curtailed-effective-model";
    case TReason::RecoveringFactorOutOfRange:
      return "recovering-factor-out-of-range";
    case TReason::ClustersReversed:
      return "clusters-reversed";
  }
  // As in FieldName, an empty name stands for a value without a case.
  return {};
}

TFieldFault FieldFault(TInputField field, TReason reason, TMessage message, TQuotedBounds bounds,
                       std::optional<TExceedance> exceeds) {
  // Message starts empty because its words are made from the id and bounds, which must be in the
  // fault first. The initialisers have to follow the order in which TFieldFault declares its
  // members.
  TFieldFault fault{.Field = field,
                    .Reason = reason,
                    .Message = {},
                    .Exceeds = exceeds,
                    .MessageId = message,
                    .Bounds = std::move(bounds)};
  // The id was set just above, so this takes the catalogue's words and not the still empty
  // Message. Equality of faults compares Message, so it has to be filled before the fault is
  // handed out.
  fault.Message = FieldFaultWords(fault, kEnglishColumn);
  return fault;
}

// Words are made afresh on each call from the id and bounds; the fault itself is left unchanged,
// so one fault can be worded in several languages.
std::string FieldFaultWords(const TFieldFault& fault, std::size_t language) {
  // A fault built by hand has no id to look up: its Message is given as it stands, whatever the
  // language. The dereference of the id below relies on this return.
  if (!fault.MessageId) return fault.Message;
  // One slot for each of Min, Max and Value; a further bound needs a larger array as well as its
  // own line below.
  std::array<TMessageValue, 3> values;
  std::size_t count = 0;
  // Only the bounds that are present are passed on, packed from the front. With Max alone, "max"
  // goes to slot 0 and count is 1; with Min and Value, "min" takes slot 0 and "value" slot 1. The
  // names are those the message templates use in braces.
  if (fault.Bounds.Min) values[count++] = {.Name = "min", .Value = *fault.Bounds.Min};
  if (fault.Bounds.Max) values[count++] = {.Name = "max", .Value = *fault.Bounds.Max};
  if (fault.Bounds.Value) values[count++] = {.Name = "value", .Value = *fault.Bounds.Value};
  // The span covers just the filled slots, so an unused one is never taken for a value.
  return FilledMessage(*fault.MessageId, language, std::span(values.data(), count));
}

}  // namespace lqas
