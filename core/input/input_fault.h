// SPDX-License-Identifier: MIT
#pragma once

// Why an input is refused: the field at fault, a reason code, the
// catalogue's message with the figures it quotes, and that message in
// English. The codes and their names are stable, so that a front end can
// key on them instead of on the message.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/message_id.h"
#include "catalogue/quoted_number.h"

namespace lqas {

// Every field a request reads. The first two are the plan's standards, as
// the calculator window has always named them.
enum class TInputField {
  LowerStandard,
  UpperStandard,
  UpperErrorLevel,
  LowerErrorLevel,
  Population,
  SampleSize,
  DecisionRule,
  Step,
  FirstSampleSize,
  LastSampleSize,
  FirstTarget,
  LastTarget,
  TargetStep,
  Gap,
  // Lots in clusters, three-class curves and curtailed sampling.
  Clusters,
  PerCluster,
  MaxClusters,
  MaxPerCluster,
  Icc,
  ClusterSd,
  DesignEffect,
  LotClusters,
  ClusterModel,
  DLow,
  DHigh,
  // SLEAC coverage.
  RecoveringFactor,
};
// The last of each enum, for code that walks them all: move it with each new value.
inline constexpr TInputField kLastInputField = TInputField::RecoveringFactor;

enum class TReason {
  NotANumber,  // a standard's text is not a number
  Overflow,    // a standard too large for Single
  UpperBelowLower,
  UpperAboveMaximum,  // above 99 %
  LowerBelowZero,
  ErrorLevelOutOfRange,
  PopulationOutOfRange,
  SampleSizeAbovePopulation,
  SampleSizeOutOfRange,
  DecisionRuleOutOfRange,  // below 0
  DecisionRuleAboveSampleSize,
  StepOutOfRange,
  SampleSizesReversed,
  TargetOutOfRange,
  TargetsReversed,
  TooManyTargets,
  GapOutOfRange,
  // Lots in clusters, three-class curves and curtailed sampling.
  ClustersOutOfRange,
  PerClusterOutOfRange,
  MaxSearchedOutOfRange,
  LotTooLarge,
  IccOutOfRange,
  ClusterSdOutOfRange,
  DesignEffectOutOfRange,
  DesignEffectNeedsTwoPerCluster,
  ClusterParameterMissing,
  ClusterParametersExclusive,
  LotClustersOutOfRange,
  ClustersAboveLotClusters,
  LotClustersNeedEffective,
  PopulationWithClusters,
  SampleSizeNotClusterLot,
  DLowNotBelowDHigh,
  DHighNotBelowSampleSize,
  CurtailedEffectiveModel,
  // SLEAC coverage.
  RecoveringFactorOutOfRange,
  // A rule grid whose rows are clusters.
  ClustersReversed,
};
inline constexpr TReason kLastReason = TReason::ClustersReversed;

// "lower-standard", "upper-below-lower": kebab case, never changed once
// released.
std::string_view FieldName(TInputField field);
std::string_view ReasonName(TReason reason);

// A fault that is one field's value beyond another's (d above n, n above
// the population): which is beyond which, so that a front end can word it
// with its own names for the two fields.
struct TExceedance {
  TInputField Larger, Limit;

  friend bool operator==(const TExceedance&, const TExceedance&) = default;
};

// The range a message names: "from {min} to {max}", "at most {max}".
struct TQuotedBounds {
  std::optional<TQuotedNumber> Min{}, Max{};
  std::optional<TQuotedNumber> Value{};  // "{value}": the figure refused, where the message quotes it

  friend bool operator==(const TQuotedBounds&, const TQuotedBounds&) = default;
};

struct TFieldFault {
  TInputField Field;
  TReason Reason;
  std::string Message;
  std::optional<TExceedance> Exceeds{};
  // What Message is worded from; none in a fault built by hand.
  std::optional<TMessage> MessageId{};
  TQuotedBounds Bounds{};

  // Two faults are the same when they refuse the same field for the same
  // reason in the same words: the id and bounds only make those words.
  friend bool operator==(const TFieldFault& a, const TFieldFault& b) {
    return a.Field == b.Field && a.Reason == b.Reason && a.Message == b.Message && a.Exceeds == b.Exceeds;
  }
};

// A fault with its English made from the catalogue.
TFieldFault FieldFault(TInputField field, TReason reason, TMessage message, TQuotedBounds bounds = {},
                       std::optional<TExceedance> exceeds = std::nullopt);

// The fault's words in a catalogue language (its column); a fault without an id has only
// its Message.
std::string FieldFaultWords(const TFieldFault& fault, std::size_t language);

}  // namespace lqas
