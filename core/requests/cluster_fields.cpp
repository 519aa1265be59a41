// SPDX-License-Identifier: MIT
#include "requests/cluster_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "input/standard_number.h"
#include "input/whole_number_text.h"
#include "requests/field_ranges.h"

namespace lqas {

// Reads typed cluster fields into a checked TClusterDesign, or returns the first fault met.
// ReadClusterDesign needs both k and m; ReadClusterSearch passes to it when both are given, and
// otherwise fixes the given one and reads a bound for the other. Counts go through ReadCount, and
// the parameter through ReadClusterParameter as an exact decimal, so its range is tested in
// integers without rounding. Parameter and lot clusters are read after the counts, because their
// checks depend on m and k. A model name not matched here becomes BetaBinomial, without a fault.
TClusterModel ClusterModelNamed(std::string_view name) {
  if (name == "binomial-scaled") return TClusterModel::BinomialScaled;
  if (name == "effective") return TClusterModel::Effective;
  return TClusterModel::BetaBinomial;
}

namespace {

constexpr TQuotedNumber Whole(std::int64_t value) { return {.Units = value}; }

// Integer arithmetic keeps the comparisons below exact. The result fits 64 bits up to 18 places.
std::int64_t PowerOfTen(std::int32_t places) {
  std::int64_t power = 1;
  for (std::int32_t k = 0; k < places; ++k) power *= 10;
  return power;
}

// value ≤ bound (or <, strictly), for a decimal against a whole number.
bool AtMost(const TExactDecimal& value, std::int64_t bound) {
  // Scales the bound up instead of dividing the value: 12.5 is 125 with one place, and against 12
  // the test is 125 <= 120, which fails.
  return value.Digits <= bound * PowerOfTen(value.Places);
}
// Equality fails here: against 1, 0.99 passes as 99 < 100, while 1 itself does not.
bool Below(const TExactDecimal& value, std::int64_t bound) {
  return value.Digits < bound * PowerOfTen(value.Places);
}

TFieldFault CountFault(TInputField field, TReason reason) {
  // The field must have a range, as the result is dereferenced untested. The two search bounds
  // share one message, but each shows its own limits.
  const TFieldRange range = *RangeOf(field);
  const TMessage message = field == TInputField::Clusters      ? TMessage::ClustersOutOfRange
                           : field == TInputField::PerCluster  ? TMessage::PerClusterOutOfRange
                           : field == TInputField::LotClusters ? TMessage::LotClustersOutOfRange
                                                               : TMessage::MaxSearchedOutOfRange;
  return FieldFault(field, reason, message, {.Min = Whole(range.Min), .Max = Whole(range.Max)});
}

// The default stands for both search bounds, MaxClusters and MaxPerCluster.
TReason OutOfRangeReason(TInputField field) {
  switch (field) {
    case TInputField::Clusters:
      return TReason::ClustersOutOfRange;
    case TInputField::PerCluster:
      return TReason::PerClusterOutOfRange;
    case TInputField::LotClusters:
      return TReason::LotClustersOutOfRange;
    default:
      return TReason::MaxSearchedOutOfRange;
  }
}

// A count's text, read and within its field's range; none when not given.
std::variant<std::optional<std::int64_t>, TFieldFault> ReadCount(const std::optional<std::string>& text,
                                                                 TInputField field) {
  // An absent count is a success with no value; whether that is acceptable is left to the caller.
  if (!text) return std::optional<std::int64_t>{};
  const std::optional<std::int64_t> value = ReadWholeNumberText(*text);
  // Unreadable text and a number out of range get the same message with the limits, and differ
  // only in the reason.
  if (!value) return CountFault(field, TReason::NotANumber);
  if (!WithinRange(field, *value)) return CountFault(field, OutOfRangeReason(field));
  return value;
}

// A count the request needs.
std::variant<std::int32_t, TFieldFault> ReadNeededCount(const std::optional<std::string>& text,
                                                        TInputField field) {
  auto read = ReadCount(text, field);
  if (auto* fault = std::get_if<TFieldFault>(&read)) return std::move(*fault);
  const auto value = std::get<std::optional<std::int64_t>>(read);
  // A needed count that is absent is reported just like one that cannot be read.
  if (!value) return CountFault(field, TReason::NotANumber);
  return static_cast<std::int32_t>(*value);
}

struct TParameterField {
  TClusterParameterKind Kind;
  TInputField Field;
  // Points into the caller's fields without owning the text, so an entry must not outlive them.
  const std::optional<std::string>* Text;
};

// The design effect leaves the switch and is handled by the last return, here and in the two
// functions below. A new kind without a case of its own would therefore be treated as a design
// effect.
TFieldFault ParameterFault(const TParameterField& given, TReason reason) {
  switch (given.Kind) {
    case TClusterParameterKind::Icc:
      return FieldFault(given.Field, reason, TMessage::IccOutOfRange);
    case TClusterParameterKind::ClusterSd:
      return FieldFault(given.Field, reason, TMessage::ClusterSdOutOfRange,
                        {.Min = Whole(0), .Max = Whole(kMaxClusterSdPoints)});
    case TClusterParameterKind::DesignEffect:
      break;
  }
  return FieldFault(given.Field, reason, TMessage::DesignEffectOutOfRange);
}

// An ICC must be below 1 and a standard deviation may equal its maximum. A design effect must be
// at least 1; its upper limit depends on m and is tested in CheckParameterAgainstPerCluster.
bool WithinOwnRange(const TClusterParameter& parameter) {
  switch (parameter.Kind) {
    case TClusterParameterKind::Icc:
      return Below(parameter.Value, 1);
    case TClusterParameterKind::ClusterSd:
      return AtMost(parameter.Value, kMaxClusterSdPoints);
    case TClusterParameterKind::DesignEffect:
      break;
  }
  return !Below(parameter.Value, 1);
}

TReason OutOfRangeReason(TClusterParameterKind kind) {
  switch (kind) {
    case TClusterParameterKind::Icc:
      return TReason::IccOutOfRange;
    case TClusterParameterKind::ClusterSd:
      return TReason::ClusterSdOutOfRange;
    case TClusterParameterKind::DesignEffect:
      break;
  }
  return TReason::DesignEffectOutOfRange;
}

// C only for the effective model, from 1 up and not below k.
std::optional<TFieldFault> ReadLotClusters(const TClusterFields& fields, TClusterDesign& design,
                                           bool clustersGiven) {
  if (!fields.LotClusters) return std::nullopt;
  // Tested before the text is read, so with another model even an unreadable count is reported as
  // needing the effective model.
  if (fields.Model != TClusterModel::Effective)
    return FieldFault(TInputField::LotClusters, TReason::LotClustersNeedEffective,
                      TMessage::LotClustersNeedEffective);
  auto read = ReadCount(fields.LotClusters, TInputField::LotClusters);
  if (auto* fault = std::get_if<TFieldFault>(&read)) return std::move(*fault);
  design.LotClusters = *std::get<std::optional<std::int64_t>>(read);
  // Compared only when k is known. Equality is allowed: of 10 lot clusters 10 may be sampled, but
  // 12 are refused.
  if (clustersGiven && design.Clusters > *design.LotClusters)
    return FieldFault(TInputField::Clusters, TReason::ClustersAboveLotClusters,
                      TMessage::ClustersAboveLotClusters, {},
                      TExceedance{.Larger = TInputField::Clusters, .Limit = TInputField::LotClusters});
  return std::nullopt;
}

// The parameter, and with m known what it asks of m.
std::optional<TFieldFault> ReadParameter(const TClusterFields& fields, TClusterDesign& design,
                                         bool perClusterGiven) {
  auto parameter = ReadClusterParameter(fields);
  if (auto* fault = std::get_if<TFieldFault>(&parameter)) return std::move(*fault);
  design.Parameter = std::get<TClusterParameter>(parameter);
  // While m is still open there is nothing to hold the parameter against, so only its own range
  // has been checked.
  if (perClusterGiven) return CheckParameterAgainstPerCluster(design.Parameter, design.PerCluster);
  return std::nullopt;
}

}  // namespace

std::variant<TClusterParameter, TFieldFault> ReadClusterParameter(const TClusterFields& fields) {
  const std::array<TParameterField, 3> all{{
      {TClusterParameterKind::Icc, TInputField::Icc, &fields.Icc},
      {TClusterParameterKind::ClusterSd, TInputField::ClusterSd, &fields.ClusterSd},
      {TClusterParameterKind::DesignEffect, TInputField::DesignEffect, &fields.DesignEffect},
  }};
  const TParameterField* given = nullptr;
  // Goes on after the first parameter found, so that a second one is noticed. The fault names the
  // later in this order: with an ICC and a design effect both given, the design effect.
  for (const TParameterField& field : all) {
    if (!field.Text->has_value()) continue;
    if (given)
      return FieldFault(field.Field, TReason::ClusterParametersExclusive,
                        TMessage::ClusterParametersExclusive);
    given = &field;
  }
  // When none is given, the fault is attached to the ICC, the first of the three.
  if (!given)
    return FieldFault(TInputField::Icc, TReason::ClusterParameterMissing, TMessage::ClusterParameterMissing);
  const std::optional<TExactDecimal> value = ExactStandardFromText(**given->Text);
  if (!value) return ParameterFault(*given, TReason::NotANumber);
  const TClusterParameter parameter{.Kind = given->Kind, .Value = *value};
  if (!WithinOwnRange(parameter)) return ParameterFault(*given, OutOfRangeReason(given->Kind));
  return parameter;
}

std::optional<TFieldFault> CheckParameterAgainstPerCluster(const TClusterParameter& parameter,
                                                           std::int32_t perCluster) {
  // Of the three kinds, only the design effect has limits that move with m.
  if (parameter.Kind != TClusterParameterKind::DesignEffect) return std::nullopt;
  // By the usual relation, design effect = 1 + (m - 1) x ICC, one case per cluster makes the
  // effect 1 whatever the ICC, so it could not tell one ICC from another.
  if (perCluster < 2)
    return FieldFault(TInputField::DesignEffect, TReason::DesignEffectNeedsTwoPerCluster,
                      TMessage::DesignEffectNeedsTwoPerCluster);
  // The same relation reaches m at an ICC of 1, which sets the upper limit: with m = 5, a design
  // effect of 5 passes and 5.01 is refused.
  if (!AtMost(parameter.Value, perCluster))
    return FieldFault(TInputField::DesignEffect, TReason::DesignEffectOutOfRange,
                      TMessage::DesignEffectOutOfRange);
  return std::nullopt;
}

std::variant<TClusterDesign, TFieldFault> ReadClusterDesign(const TClusterFields& fields) {
  TClusterDesign design{.Model = fields.Model};
  auto clusters = ReadNeededCount(fields.Clusters, TInputField::Clusters);
  if (auto* fault = std::get_if<TFieldFault>(&clusters)) return std::move(*fault);
  auto perCluster = ReadNeededCount(fields.PerCluster, TInputField::PerCluster);
  if (auto* fault = std::get_if<TFieldFault>(&perCluster)) return std::move(*fault);
  design.Clusters = std::get<std::int32_t>(clusters);
  design.PerCluster = std::get<std::int32_t>(perCluster);
  // Widened before multiplying, so that the product of two 32-bit counts cannot overflow before it
  // is compared with the limit.
  const std::int64_t n = std::int64_t{design.Clusters} * design.PerCluster;
  if (n > kMaxLotSampleSize)
    return FieldFault(TInputField::PerCluster, TReason::LotTooLarge, TMessage::LotTooLarge,
                      {.Max = Whole(kMaxLotSampleSize), .Value = Whole(n)});
  // With k and m both known, both flags are true and every cross-check runs.
  if (auto fault = ReadParameter(fields, design, true)) return std::move(*fault);
  if (auto fault = ReadLotClusters(fields, design, true)) return std::move(*fault);
  return design;
}

std::variant<TClusterSearch, TFieldFault> ReadClusterSearch(const TClusterFields& fields) {
  // With both counts given there is nothing to search: the result is a single lot, and MaxSearched
  // is not even read.
  if (fields.Clusters && fields.PerCluster) {
    auto design = ReadClusterDesign(fields);
    if (auto* fault = std::get_if<TFieldFault>(&design)) return std::move(*fault);
    return TClusterSearch{.Design = std::get<TClusterDesign>(design), .SingleLot = true};
  }
  // A given k means that m is searched. If neither count is given the flag is false, and the read
  // below reports the missing m.
  TClusterSearch search{.Design = {.Model = fields.Model}, .OverPerCluster = fields.Clusters.has_value()};
  const TInputField given = search.OverPerCluster ? TInputField::Clusters : TInputField::PerCluster;
  auto count = ReadNeededCount(search.OverPerCluster ? fields.Clusters : fields.PerCluster, given);
  if (auto* fault = std::get_if<TFieldFault>(&count)) return std::move(*fault);
  (search.OverPerCluster ? search.Design.Clusters : search.Design.PerCluster) = std::get<std::int32_t>(count);
  // The bound belongs to the unknown count: with k given it limits m, and with m given it limits
  // k.
  const TInputField bound = search.OverPerCluster ? TInputField::MaxPerCluster : TInputField::MaxClusters;
  auto max = ReadCount(fields.MaxSearched, bound);
  if (auto* fault = std::get_if<TFieldFault>(&max)) return std::move(*fault);
  // Without a bound the same default applies in both directions.
  search.MaxSearched =
      static_cast<std::int32_t>(std::get<std::optional<std::int64_t>>(max).value_or(kDefaultMaxClusters));
  // The flags say which count is known. The parameter is held against m and the lot clusters
  // against k, so just one of these cross-checks can apply: with k fixed at 30, lot clusters below
  // 30 are refused, while a design effect is not yet compared with m.
  if (auto fault = ReadParameter(fields, search.Design, !search.OverPerCluster)) return std::move(*fault);
  if (auto fault = ReadLotClusters(fields, search.Design, search.OverPerCluster)) return std::move(*fault);
  return search;
}

}  // namespace lqas
