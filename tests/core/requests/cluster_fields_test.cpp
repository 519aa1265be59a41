// SPDX-License-Identifier: MIT
#include "requests/cluster_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks how typed cluster fields are read into a design or a search, and which fault comes back
// when they break a rule. The fault rows start from one valid set of fields, spoil it in a small
// way, and compare the field blamed, the reason and the message. The tests after them read valid
// fields and look at the stored values, including which of the two cluster numbers a search
// varies.
struct TExpected {
  TInputField Field;
  TReason Reason;
  const char* Message;
};

struct FieldsRow : test_support::TNamedRow {
  TClusterFields fields;
  TExpected expected;
};

// Six clusters of ten with σ = 10 points, which each row then spoils.
TClusterFields SixOfTen() { return {.Clusters = "6", .PerCluster = "10", .ClusterSd = "10"}; }

// Takes the fields by value, so the change is made to a copy. The change may be any callable that
// accepts the fields by reference.
TClusterFields With(TClusterFields fields, auto change) {
  change(fields);
  return fields;
}

// Shared by rows with different reasons: 0 is out of range and 2.5 is not a whole number, yet both
// give this message.
constexpr const char* kPerCluster = "The number of people per cluster m must be a whole number from 1 to 1000.";
constexpr const char* kIcc = "The intra-cluster correlation must be a number from 0 up to but not including 1.";
constexpr const char* kSd = "The standard deviation of cluster coverage must be a number of points from 0 to 50.";
constexpr const char* kDesignEffect =
    "The design effect must be a number from 1 to the number of people per cluster m.";
// Given when more than one of the three parameters is set. Rows that try another parameter
// therefore reset the standard deviation that SixOfTen sets.
constexpr const char* kExclusive =
    "The intra-cluster correlation, the standard deviation of cluster coverage and the design effect exclude "
    "one another.";

class ClusterDesignFaults : public testing::TestWithParam<FieldsRow> {};

TEST_P(ClusterDesignFaults, NameTheFieldTheReasonAndTheMessage) {
  const auto read = ReadClusterDesign(GetParam().fields);
  // Gives null when the fields were read as a valid design. The pointer refers into read, which
  // has to outlive it.
  const TFieldFault* fault = std::get_if<TFieldFault>(&read);
  ASSERT_NE(fault, nullptr);
  // Names are compared instead of enum values, so that a failure prints readable text.
  EXPECT_EQ(FieldName(fault->Field), FieldName(GetParam().expected.Field));
  EXPECT_EQ(ReasonName(fault->Reason), ReasonName(GetParam().expected.Reason));
  EXPECT_EQ(fault->Message, GetParam().expected.Message);
}

// Limits are tried just outside: 50.01 points, design effects of 0.99 and of 10.5 with ten people
// per cluster. 40 and 30 are each allowed, but their product of 1200 is too large, and the people
// per cluster are blamed. A negative correlation counts as not a number, not as out of range. A
// missing parameter is reported on the correlation field. With one person per cluster, a design
// effect of 1 lies within its range but is still refused. Too few lot clusters are blamed on the
// clusters sampled.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClusterDesignFaults,
    testing::Values(
        FieldsRow{{"no_clusters"},
                  With(SixOfTen(), [](auto& f) { f.Clusters.reset(); }),
                  {TInputField::Clusters, TReason::NotANumber,
                   "The number of clusters k must be a whole number from 1 to 1000."}},
        FieldsRow{{"per_cluster_zero"},
                  With(SixOfTen(), [](auto& f) { f.PerCluster = "0"; }),
                  {TInputField::PerCluster, TReason::PerClusterOutOfRange, kPerCluster}},
        FieldsRow{{"per_cluster_not_whole"},
                  With(SixOfTen(), [](auto& f) { f.PerCluster = "2.5"; }),
                  {TInputField::PerCluster, TReason::NotANumber, kPerCluster}},
        FieldsRow{{"lot_above_1000"},
                  With(SixOfTen(), [](auto& f) { f.Clusters = "40", f.PerCluster = "30"; }),
                  {TInputField::PerCluster, TReason::LotTooLarge, "n = K × M = 1200 is above 1000"}},
        FieldsRow{{"no_parameter"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd.reset(); }),
                  {TInputField::Icc, TReason::ClusterParameterMissing,
                   "A cluster design needs its intra-cluster correlation, its standard deviation of cluster "
                   "coverage or its design effect."}},
        FieldsRow{{"two_parameters"},
                  With(SixOfTen(), [](auto& f) { f.DesignEffect = "2"; }),
                  {TInputField::DesignEffect, TReason::ClusterParametersExclusive, kExclusive}},
        FieldsRow{{"icc_one"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd.reset(), f.Icc = "1"; }),
                  {TInputField::Icc, TReason::IccOutOfRange, kIcc}},
        FieldsRow{{"icc_negative"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd.reset(), f.Icc = "-0.1"; }),
                  {TInputField::Icc, TReason::NotANumber, kIcc}},
        FieldsRow{{"sd_above_50"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd = "50.01"; }),
                  {TInputField::ClusterSd, TReason::ClusterSdOutOfRange, kSd}},
        FieldsRow{{"sd_empty"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd = ""; }),
                  {TInputField::ClusterSd, TReason::NotANumber, kSd}},
        FieldsRow{{"design_effect_below_one"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd.reset(), f.DesignEffect = "0.99"; }),
                  {TInputField::DesignEffect, TReason::DesignEffectOutOfRange, kDesignEffect}},
        FieldsRow{{"design_effect_above_m"},
                  With(SixOfTen(), [](auto& f) { f.ClusterSd.reset(), f.DesignEffect = "10.5"; }),
                  {TInputField::DesignEffect, TReason::DesignEffectOutOfRange, kDesignEffect}},
        FieldsRow{{"design_effect_with_one_per_cluster"},
                  With(SixOfTen(), [](auto& f) { f.PerCluster = "1", f.ClusterSd.reset(), f.DesignEffect = "1"; }),
                  {TInputField::DesignEffect, TReason::DesignEffectNeedsTwoPerCluster,
                   "A design effect needs at least 2 people per cluster."}},
        FieldsRow{{"lot_clusters_beyond_the_effective_model"},
                  With(SixOfTen(), [](auto& f) { f.LotClusters = "20"; }),
                  {TInputField::LotClusters, TReason::LotClustersNeedEffective,
                   "The number of clusters in the lot applies only to the effective model."}},
        FieldsRow{{"lot_clusters_below_k"},
                  With(SixOfTen(), [](auto& f) { f.Model = TClusterModel::Effective, f.LotClusters = "5"; }),
                  {TInputField::Clusters, TReason::ClustersAboveLotClusters,
                   "The clusters sampled k may not exceed the clusters in the lot C."}}),
    test_support::RowName());

TEST(ClusterDesign, KeepsTheDecimalsAsTyped) {
  // The lot has as many clusters as are sampled, six, which is the smallest number allowed. A lot
  // size also requires the effective model.
  const auto read = ReadClusterDesign(
      {.Clusters = "6", .PerCluster = "10", .Model = TClusterModel::Effective, .Icc = "0.10", .LotClusters = "6"});
  ASSERT_TRUE(std::holds_alternative<TClusterDesign>(read));
  const auto& design = std::get<TClusterDesign>(read);
  EXPECT_EQ(design.Clusters, 6);
  EXPECT_EQ(design.PerCluster, 10);
  EXPECT_EQ(design.Parameter.Kind, TClusterParameterKind::Icc);
  // The value is held as a whole number and a count of decimal places. "0.10" becomes 1 with one
  // place, so the trailing zero is dropped.
  EXPECT_EQ(design.Parameter.Value.Digits, 1);
  EXPECT_EQ(design.Parameter.Value.Places, 1);
  EXPECT_EQ(design.LotClusters, 6);
}

TEST(ClusterSearch, SearchesKUnlessKIsGiven) {
  // Clusters is left unset, so the search runs over the number of clusters, up to the default
  // limit.
  const auto byClusters = ReadClusterSearch({.PerCluster = "10", .ClusterSd = "10"});
  ASSERT_TRUE(std::holds_alternative<TClusterSearch>(byClusters));
  EXPECT_FALSE(std::get<TClusterSearch>(byClusters).OverPerCluster);
  EXPECT_EQ(std::get<TClusterSearch>(byClusters).MaxSearched, kDefaultMaxClusters);
  // With the clusters fixed at 6 the search runs over the people per cluster instead, and the
  // typed limit of 30 replaces the default.
  const auto byPerCluster = ReadClusterSearch({.Clusters = "6", .MaxSearched = "30", .DesignEffect = "2"});
  ASSERT_TRUE(std::holds_alternative<TClusterSearch>(byPerCluster));
  EXPECT_TRUE(std::get<TClusterSearch>(byPerCluster).OverPerCluster);
  EXPECT_EQ(std::get<TClusterSearch>(byPerCluster).MaxSearched, 30);
  // 1001 is one above the largest number of clusters a design may have.
  const auto tooFar = ReadClusterSearch({.PerCluster = "10", .MaxSearched = "1001", .Icc = "0.1"});
  ASSERT_TRUE(std::holds_alternative<TFieldFault>(tooFar));
  // The search limit itself is blamed, not the number of clusters, which was not given.
  EXPECT_EQ(std::get<TFieldFault>(tooFar).Field, TInputField::MaxClusters);
}

}  // namespace
}  // namespace lqas
