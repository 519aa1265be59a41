// SPDX-License-Identifier: MIT
#include "requests/field_ranges.h"

#include <limits>

#include "calc/domain_limits.h"
#include "designs/lot_design.h"
#include "designs/sleac.h"

namespace lqas {

// Maps each input field to the inclusive range its value must lie in, built from the limits of the
// calculation. WithinRange applies that range, and request checks also quote it in their faults.
// Relations between fields are left to the callers.
std::optional<TFieldRange> RangeOf(TInputField field) {
  switch (field) {
    case TInputField::UpperErrorLevel:
    case TInputField::LowerErrorLevel:
      return TFieldRange{kMinErrorLevel, kMaxErrorLevel};
    case TInputField::Population:
      return TFieldRange{kMinPopulationSize, kMaxPopulationSize};
    case TInputField::SampleSize:
    case TInputField::FirstSampleSize:
    case TInputField::LastSampleSize:
      return TFieldRange{kMinAnySampleSize, kMaxSampleSize};
    case TInputField::DecisionRule:
      // The upper bound is that of the largest sample; whether d fits the n actually given is a
      // separate check.
      return TFieldRange{0, kMaxSampleSize};
    case TInputField::Step:
      return TFieldRange{kMinStepHundredths, kWholeHundredths};
    case TInputField::FirstTarget:
    case TInputField::LastTarget:
      // Targets are in hundredths of a percent, so the limit in percent is multiplied by 100: a
      // limit of 90 would become 9000.
      return TFieldRange{kMinTargetHundredths, kMaxStandardPercent * 100};
    case TInputField::TargetStep:
      // Its largest is whatever still gives one target.
      return TFieldRange{kMinStepHundredths, std::numeric_limits<std::int32_t>::max()};
    case TInputField::Gap:
      return TFieldRange{0, kWholeHundredths};
    case TInputField::Clusters:
    case TInputField::PerCluster:
    case TInputField::MaxClusters:
    case TInputField::MaxPerCluster:
      return TFieldRange{1, kMaxLotSampleSize};
    case TInputField::LotClusters:
      return TFieldRange{1, kMaxPopulationSize};
    case TInputField::ClusterSd:
      // Points; at 50 every level's p(1 − p) ≤ σ², whole clusters alike.
      return TFieldRange{0, kMaxClusterSdPoints};
    case TInputField::DLow:
    case TInputField::DHigh:
      return TFieldRange{0, kMaxLotSampleSize};
    case TInputField::RecoveringFactor:
      return TFieldRange{kMinRecoveringFactor, kMaxRecoveringFactor};
    case TInputField::LowerStandard:
    case TInputField::UpperStandard:
      break;  // read and checked as the window reads them
    case TInputField::Icc:
    case TInputField::DesignEffect:
    case TInputField::ClusterModel:
      break;  // exact decimals with an open or a relative bound, or a choice
  }
  // The switch has no default, so a field added to TInputField without a case also ends here.
  return std::nullopt;
}

// Both ends are accepted. A field without a range passes with any value, so true does not prove
// that a bound was checked.
bool WithinRange(TInputField field, std::int64_t value) {
  const std::optional<TFieldRange> range = RangeOf(field);
  return !range || (value >= range->Min && value <= range->Max);
}

}  // namespace lqas
