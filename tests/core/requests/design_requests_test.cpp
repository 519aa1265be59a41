// SPDX-License-Identifier: MIT
#include "requests/design_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Runs design plan searches and design curves from request to result, comparing CSV text, report
// phrases and risks with fixed numbers. Plan tests build a request with PlansAt, add cluster,
// curtailment or rule fields, and unwrap the answer through Plans. Curve tests call
// CalculateDesignCurve directly, and its refusals are checked by field and reason. The two halves
// share some lots, so a number such as the 13.66 expected samples of n = 19, d = 12 appears in
// both.
TDesignPlanRequest PlansAt(std::string_view lower, std::string_view upper) {
  return {.Standards = {.LowerStandard = lower, .UpperStandard = upper}};
}

// The reference points into the caller's result, so that result must be kept in a named variable
// for as long as the plans are read. ADD_FAILURE does not stop the test. It records the fault's
// message first, because std::get then throws on a refused request and would not say why.
const TDesignPlanCalculation& Plans(const TRequestResult<TDesignPlanCalculation>& result) {
  if (const TFieldFault* fault = FieldFaultOf(result)) ADD_FAILURE() << fault->Message;
  return std::get<TDesignPlanCalculation>(result);
}

TEST(DesignPlans, FindTheSmallestBinomialScaledLotOfTenPerCluster) {
  TDesignPlanRequest request = PlansAt("75", "90");
  request.Cluster =
      TClusterFields{.PerCluster = "10", .Model = TClusterModel::BinomialScaled, .ClusterSd = "10"};
  // FirstOnly keeps the CSV to its header and one plan, so the whole text can be compared.
  request.FirstOnly = true;
  const auto result = CalculateDesignPlans(request);
  const TDesignPlanCalculation& plans = Plans(result);
  EXPECT_EQ(plans.Csv, "clusters,per_cluster,n,d,upper_risk,lower_risk\n8,10,80,66,8,8\n");
  EXPECT_NE(plans.Report.find("σ = 10 points: ρ = 0.053 at 75 %, 0.111 at 90 %"), std::string::npos)
      << plans.Report;
}

// n = 19, d = 12 at 50/80 %: E[N] = 13.66 at 50 %, 15.97 at 80 %, with
// the stopping rule in words.
TEST(DesignPlans, GiveTheExpectedSampleSizeOfACurtailedPlanAtBothStandards) {
  TDesignPlanRequest request = PlansAt("50", "80");
  request.Curtail = TCurtailFields{};
  request.FirstOnly = true;
  const auto result = CalculateDesignPlans(request);
  const TDesignPlanCalculation& plans = Plans(result);
  // Fatal on purpose: front() on an empty list would be undefined.
  ASSERT_EQ(plans.Rows.size(), 1U);
  const TDesignPlanRow& row = plans.Rows.front();
  EXPECT_EQ(row.Plan.Lot.SampleSize, 19);
  EXPECT_EQ(row.Plan.DecisionRule, 12);
  // Expected sizes are held as whole hundredths, 1366 for 13.66, so they compare exactly without
  // floating point.
  EXPECT_EQ(row.ExpectedAtLower->Hundredths, 1366);
  EXPECT_EQ(row.ExpectedAtUpper->Hundredths, 1597);
  EXPECT_EQ(plans.Csv,
            "n,d,upper_risk,lower_risk,expected_n_lower,expected_n_upper\n19,12,7,8,13.66,15.97\n");
  // The stops follow from n and d: the 13th positive is d + 1 and settles the lot as above, while
  // the 7th negative is n − d = 19 − 12, after which at most 12 positives are possible.
  EXPECT_NE(plans.Report.find("stop above at the 13th positive, below at the 7th negative"),
            std::string::npos)
      << plans.Report;
}

// Under TRiskRule::Exact the CSV shows risks with one decimal, 9.1 and 8.7, where the other plan
// tests here show whole percents. The lot is 37 × 10 = 370.
TEST(DesignPlans, WriteRisksInTenthsRoundedUpUnderTheExactRule) {
  TDesignPlanRequest request = PlansAt("90", "95");
  request.Cluster = TClusterFields{.PerCluster = "10", .Icc = "0.1"};
  request.Rule = TRiskRule::Exact;
  request.FirstOnly = true;
  const auto result = CalculateDesignPlans(request);
  EXPECT_EQ(Plans(result).Csv, "clusters,per_cluster,n,d,upper_risk,lower_risk\n37,10,370,343,9.1,8.7\n");
}

// 6 × 10, d = 50 at 75/90 %: (upper, lower) risks under each model.
struct ModelRow : test_support::TNamedRow {
  // An empty value means a simple random sample, so n comes from the request's SampleSize alone.
  std::optional<TClusterFields> cluster;
  // Risks in tenths of a percent: 146 is 14.6 %.
  std::int64_t upperTenths, lowerTenths;
};

class SixClustersOfTen : public testing::TestWithParam<ModelRow> {};

// The upper risk is the chance of 50 or fewer positives at 90 %, the lower risk that of more than
// 50 at 75 %. Lot, rule and standards stay fixed, so a difference between rows comes from the
// cluster model alone. SampleSize 60 also agrees with 6 × 10, as a clustered request needs.
TEST_P(SixClustersOfTen, HaveThePublishedRisks) {
  // A step of 10'000 hundredths is 100 points, which keeps the curve to its ends. The risks are
  // taken at the standards, which need not be points of that grid.
  const TDesignCurveRequest request{.SampleSize = 60,
                                    .Cluster = GetParam().cluster,
                                    .DecisionRule = 50,
                                    .LowerStandard = "75",
                                    .UpperStandard = "90",
                                    .StepHundredths = 10'000};
  const auto result = CalculateDesignCurve(request);
  ASSERT_EQ(FaultOf(result), nullptr);
  const auto& curve = std::get<TDesignCurveCalculation>(result);
  EXPECT_EQ(curve.UpperRisk->Tenths, GetParam().upperTenths);
  EXPECT_EQ(curve.LowerRisk->Tenths, GetParam().lowerTenths);
}

// Clustering raises both risks of the same plan: from 7.3 % and 4.5 % for the plain binomial to
// 14.0 % and 11.3 % for the beta-binomial at ρ = 0.1.
INSTANTIATE_TEST_SUITE_P(Models, SixClustersOfTen,
                         testing::Values(ModelRow{{"binomial"}, std::nullopt, 73, 45},
                                         ModelRow{{"binomial_scaled_sd_10"},
                                                  TClusterFields{.Clusters = "6",
                                                                 .PerCluster = "10",
                                                                 .Model = TClusterModel::BinomialScaled,
                                                                 .ClusterSd = "10"},
                                                  146,
                                                  83},
                                         ModelRow{{"beta_binomial_icc_0_1"},
                                                  TClusterFields{
                                                      .Clusters = "6", .PerCluster = "10", .Icc = "0.1"},
                                                  140,
                                                  113}),
                         test_support::RowName());

// No thresholds are given, so they come from the standards: 40 × 30 % = 12 and 40 × 70 % = 28.
TEST(DesignCurve, GivesThreeClassesFromTheStandardsThresholds) {
  const auto result = CalculateDesignCurve(
      {.SampleSize = 40, .Classes = 3, .LowerStandard = "30", .UpperStandard = "70", .StepHundredths = 1000});
  ASSERT_EQ(FaultOf(result), nullptr);
  const auto& curve = std::get<TDesignCurveCalculation>(result);
  EXPECT_EQ(curve.DLow, 12);
  EXPECT_EQ(curve.DHigh, 28);
  // The line breaks on both sides make the search match a whole CSV row, not part of a longer one.
  // The columns after the level are the chances of low, moderate and high, which add up to 1.
  EXPECT_NE(curve.Csv.find("\n30.00,0.577181,0.422819,0.000000\n"), std::string::npos) << curve.Csv;
  // At 50 % the outer chances differ although the thresholds look symmetric: low takes in 12
  // itself, while high starts at 29, the mirror image of 11.
  EXPECT_NE(curve.Csv.find("\n50.00,0.008295,0.988492,0.003213\n"), std::string::npos) << curve.Csv;
}

// The ends of the curve can be checked by hand: at 0 % each answer is negative and sampling stops
// at the 7th, at 100 % it stops at the 13th positive. The 0.083534 at 50 % is the lower risk that
// the plan test above shows as 8.
TEST(DesignCurve, AddsTheExpectedSampleSizeColumnWhenCurtailed) {
  const auto result = CalculateDesignCurve(
      {.SampleSize = 19, .DecisionRule = 12, .StepHundredths = 5000, .Curtail = TCurtailFields{}});
  ASSERT_EQ(FaultOf(result), nullptr);
  EXPECT_EQ(std::get<TDesignCurveCalculation>(result).Csv,
            "level,p_above,expected_n\n0.00,0.000000,7.00\n50.00,0.083534,13.66\n100.00,1.000000,13.00\n");
}

struct CurveFaultRow : test_support::TNamedRow {
  TDesignCurveRequest request;
  TInputField field;
  TReason reason;
};

class DesignCurveFaults : public testing::TestWithParam<CurveFaultRow> {};

// Field and reason are compared by name so that a failure prints words, not enumerator values. The
// null check must be fatal, since the fault is dereferenced right after it.
TEST_P(DesignCurveFaults, NameTheFieldAndTheReason) {
  const auto result = CalculateDesignCurve(GetParam().request);
  const TFieldFault* fault = FieldFaultOf(result);
  ASSERT_NE(fault, nullptr);
  EXPECT_EQ(FieldName(fault->Field), FieldName(GetParam().field));
  EXPECT_EQ(ReasonName(fault->Reason), ReasonName(GetParam().reason));
}

// Gives n = 60 by itself, so rows may leave SampleSize out.
const TClusterFields kSixOfTen{.Clusters = "6", .PerCluster = "10", .Icc = "0.1"};

// Several rows sit exactly on a limit: d = 61 is one above the lot of 60, equal low and high
// thresholds of 20 are refused, and so is a high threshold of 40 with n = 40, which no count could
// exceed. The row with n = 50 contradicts 6 × 10.
INSTANTIATE_TEST_SUITE_P(
    Rows, DesignCurveFaults,
    testing::Values(CurveFaultRow{{"d_above_the_lot"},
                                  {.Cluster = kSixOfTen, .DecisionRule = 61},
                                  TInputField::DecisionRule,
                                  TReason::DecisionRuleAboveSampleSize},
                    CurveFaultRow{{"n_not_k_times_m"},
                                  {.SampleSize = 50, .Cluster = kSixOfTen, .DecisionRule = 40},
                                  TInputField::SampleSize,
                                  TReason::SampleSizeNotClusterLot},
                    CurveFaultRow{{"population_with_clusters"},
                                  {.Cluster = kSixOfTen, .Population = 1000, .DecisionRule = 40},
                                  TInputField::Population,
                                  TReason::PopulationWithClusters},
                    CurveFaultRow{{"d_low_not_below_d_high"},
                                  {.SampleSize = 40, .Classes = 3, .DLow = 20, .DHigh = 20},
                                  TInputField::DLow,
                                  TReason::DLowNotBelowDHigh},
                    CurveFaultRow{{"d_high_not_below_n"},
                                  {.SampleSize = 40, .Classes = 3, .DLow = 12, .DHigh = 40},
                                  TInputField::DHigh,
                                  TReason::DHighNotBelowSampleSize},
                    CurveFaultRow{{"curtailed_effective_model"},
                                  {.Cluster = TClusterFields{.Clusters = "6",
                                                             .PerCluster = "10",
                                                             .Model = TClusterModel::Effective,
                                                             .Icc = "0.1"},
                                   .DecisionRule = 40,
                                   .Curtail = TCurtailFields{}},
                                  TInputField::ClusterModel,
                                  TReason::CurtailedEffectiveModel}),
    test_support::RowName());

}  // namespace
}  // namespace lqas
