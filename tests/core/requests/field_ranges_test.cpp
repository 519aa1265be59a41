// SPDX-License-Identifier: MIT
#include "requests/field_ranges.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "requests/request_checks.h"
#include "requests/request_defaults.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using TCheck = std::function<std::optional<TFieldFault>(std::int32_t)>;

// A field's range is what its request's check takes: each end accepted,
// one beyond it refused at that field. The command lines check their
// options by the range alone, so a range wider or narrower than the check
// would let an option through that the request then refuses, or the
// reverse.
struct RangeRow : test_support::TNamedRow {
  // Both the field whose range is looked up and the one at which a refusal has to be reported.
  TInputField field;
  // Runs the request's real check with the given value in that field and the other fields
  // acceptable.
  TCheck check;
  bool maxIsOwn = true;  // false: what lies above is refused as another fault
};

// Returns a check that starts from an acceptable plan on each call, so nothing carries over from
// one value to the next. The setter is a plain function pointer, which the captureless lambdas in
// the rows convert to, and it is captured by value because the check outlives this call.
TCheck OcWith(void (*set)(TOcRequest&, std::int32_t)) {
  return [set](std::int32_t value) {
    TOcRequest request{.SampleSize = 50, .DecisionRule = 10, .StepHundredths = kDefaultCurveStepHundredths};
    set(request, value);
    return CheckOcRequest(request);
  };
}

// Does for the rule grid what OcWith does for a single plan, starting from a fresh copy of
// kDefaultRuleGrid.
TCheck GridWith(void (*set)(TRuleTableRequest&, std::int32_t)) {
  return [set](std::int32_t value) {
    TRuleTableRequest request = kDefaultRuleGrid;
    set(request, value);
    return CheckRuleGridRequest(request);
  };
}

class FieldRanges : public testing::TestWithParam<RangeRow> {};

TEST_P(FieldRanges, AreWhatTheChecksTake) {
  const RangeRow& row = GetParam();
  // Dereferenced without a test, so a row's field must have a range. The standards have none and
  // cannot be rows here.
  const TFieldRange range = *RangeOf(row.field);
  // A fault at another field counts as not refused here. Setters must therefore keep the
  // neighbouring fields in order, or an accepted end would prove nothing about its own field.
  const auto refusedHere = [&](std::int64_t value) {
    const auto fault = row.check(static_cast<std::int32_t>(value));
    return fault && fault->Field == row.field;
  };
  EXPECT_FALSE(refusedHere(range.Min)) << range.Min;
  EXPECT_TRUE(refusedHere(range.Min - 1)) << range.Min - 1;
  // The command lines' test has to agree with the request's check on the same value.
  EXPECT_FALSE(WithinRange(row.field, range.Min - 1));
  // Where a neighbouring field limits this one first, a value above the range is reported as that
  // conflict, so the upper end is not tested.
  if (row.maxIsOwn) {
    EXPECT_FALSE(refusedHere(range.Max)) << range.Max;
    EXPECT_TRUE(refusedHere(range.Max + 1)) << range.Max + 1;
    EXPECT_FALSE(WithinRange(row.field, range.Max + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldRanges,
    testing::Values(
        RangeRow{{"sample_size"}, TInputField::SampleSize, OcWith([](TOcRequest& r, std::int32_t v) {
                   r.SampleSize = v;
                   // The base rule of 10 would be above a small n and bring in a fault of its own;
                   // 0 fits whatever n is tried.
                   r.DecisionRule = 0;
                 })},
        RangeRow{{"decision_rule"}, TInputField::DecisionRule, OcWith([](TOcRequest& r, std::int32_t v) {
                   // With the base n of 50, a larger d would be refused for exceeding the lot
                   // before reaching the end of its own range.
                   r.SampleSize = kMaxSampleSize;
                   r.DecisionRule = v;
                 })},
        RangeRow{
            {"step"}, TInputField::Step, OcWith([](TOcRequest& r, std::int32_t v) { r.StepHundredths = v; })},
        RangeRow{{"first_sample_size"},
                 TInputField::FirstSampleSize,
                 GridWith([](TRuleTableRequest& r, std::int32_t v) {
                   r.FirstSampleSize = v;
                   // The last size is put at its largest so that the first does not pass it
                   // anywhere in its range.
                   r.LastSampleSize = kMaxSampleSize;
                 }),
                 false},
        RangeRow{{"last_sample_size"},
                 TInputField::LastSampleSize,
                 GridWith([](TRuleTableRequest& r, std::int32_t v) {
                   // Starting at 1 lets the last size go down to its own minimum without falling
                   // below the first.
                   r.FirstSampleSize = 1;
                   r.LastSampleSize = v;
                 })},
        RangeRow{{"first_target"},
                 TInputField::FirstTarget,
                 GridWith([](TRuleTableRequest& r, std::int32_t v) {
                   r.FirstTarget = v;
                   // Targets are in hundredths of a percent, hence the factor of 100.
                   r.LastTarget = kMaxStandardPercent * 100;
                   // A step of 100 is one whole point, which keeps the number of targets down over
                   // the widest span.
                   r.TargetStep = 100;
                 }),
                 false},
        RangeRow{{"last_target"}, TInputField::LastTarget, GridWith([](TRuleTableRequest& r, std::int32_t v) {
                   r.FirstTarget = kMinTargetHundredths;
                   r.LastTarget = v;
                   r.TargetStep = 100;
                 })},
        RangeRow{{"target_step"},
                 TInputField::TargetStep,
                 GridWith([](TRuleTableRequest& r, std::int32_t v) {
                   // Few enough targets even at the smallest step.
                   r.LastTarget = r.FirstTarget + 50;
                   // The span of 50 hundredths gives 51 targets at a step of 1.
                   r.TargetStep = v;
                 }),
                 false},
        RangeRow{
            {"gap"}, TInputField::Gap, GridWith([](TRuleTableRequest& r, std::int32_t v) { r.Gap = v; })},
        RangeRow{{"upper_error_level"},
                 TInputField::UpperErrorLevel,
                 [](std::int32_t v) { return CheckErrorLevels(v, kDefaultLowerErrorLevel); }},
        RangeRow{{"lower_error_level"},
                 TInputField::LowerErrorLevel,
                 [](std::int32_t v) { return CheckErrorLevels(kDefaultUpperErrorLevel, v); }},
        RangeRow{{"population"}, TInputField::Population, [](std::int32_t v) { return CheckPopulation(v); }}),
    test_support::RowName());

TEST(FieldRanges, StandardsHaveNoneOfTheirOwn) {
  // Read and checked as the classic window reads them, never by a range.
  EXPECT_FALSE(RangeOf(TInputField::LowerStandard).has_value());
  EXPECT_FALSE(RangeOf(TInputField::UpperStandard).has_value());
}

}  // namespace
}  // namespace lqas
