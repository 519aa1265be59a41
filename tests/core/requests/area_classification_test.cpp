// SPDX-License-Identifier: MIT
#include "calc/area_classification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "requests/classification_calculation.h"

namespace lqas {
namespace {

// Two areas of 19 with 15 and 9 positives: p = (15/19 + 9/19) / 2 = 12/19;
// variance ¼ (15·4/19² + 9·10/19²) / 18 = 150 / (4 · 361 · 18).
TEST(OverallCoverage, IsTheEquallyWeightedMeanWithItsInterval) {
  const TOverallCoverage overall = OverallCoverage({{19, 15}, {19, 9}});
  EXPECT_FALSE(overall.PopulationWeighted);
  EXPECT_DOUBLE_EQ(overall.Coverage, 12.0 / 19);
  const double half = 1.96 * std::sqrt(150.0 / (4 * 361 * 18));
  EXPECT_DOUBLE_EQ(*overall.Low, 12.0 / 19 - half);
  EXPECT_DOUBLE_EQ(*overall.High, 12.0 / 19 + half);
}

// Weights 1000/1300 and 300/1300, each variance term shrunk by 1 − n/N.
TEST(OverallCoverage, WeighsByPopulationWithTheFinitePopulationFactor) {
  const TOverallCoverage overall = OverallCoverage({{19, 15, 1000}, {19, 9, 300}});
  EXPECT_TRUE(overall.PopulationWeighted);
  const double w1 = 1000.0 / 1300, w2 = 300.0 / 1300, p1 = 15.0 / 19, p2 = 9.0 / 19;
  EXPECT_DOUBLE_EQ(overall.Coverage, w1 * p1 + w2 * p2);
  const double variance =
      w1 * w1 * (1 - 19.0 / 1000) * p1 * (1 - p1) / 18 + w2 * w2 * (1 - 19.0 / 300) * p2 * (1 - p2) / 18;
  EXPECT_NEAR(*overall.High - overall.Coverage, 1.96 * std::sqrt(variance), 1e-15);
}

// One area without a population, first or last, makes the weights equal;
// the other keeps its finite-population factor.
TEST(OverallCoverage, WeighsEquallyWhenAnyAreaHasNoPopulation) {
  const double p1 = 15.0 / 19, p2 = 9.0 / 19;
  const double variance = 0.25 * (1 - 19.0 / 1000) * p1 * (1 - p1) / 18 + 0.25 * p2 * (1 - p2) / 18;
  for (const std::vector<TAreaSample>& areas : {std::vector<TAreaSample>{{19, 15, 1000}, {19, 9}},
                                                std::vector<TAreaSample>{{19, 9}, {19, 15, 1000}}}) {
    const TOverallCoverage overall = OverallCoverage(areas);
    EXPECT_FALSE(overall.PopulationWeighted);
    EXPECT_DOUBLE_EQ(overall.Coverage, 12.0 / 19);
    EXPECT_NEAR(*overall.High - overall.Coverage, 1.96 * std::sqrt(variance), 1e-15);
  }
}

TEST(OverallCoverage, LeavesTheIntervalUndefinedWhenAnAreaHasOneCase) {
  const TOverallCoverage overall = OverallCoverage({{19, 15}, {1, 1}});
  EXPECT_FALSE(overall.Low.has_value());
  EXPECT_FALSE(overall.High.has_value());
}

TEST(OverallCoverage, ClampsTheIntervalToZeroAndOne) {
  const TOverallCoverage overall = OverallCoverage({{10, 10}, {10, 9}});
  EXPECT_EQ(*overall.High, 1.0);
}

TEST(ClassifySurvey, UsesTheRuleTableForEachAreasSampleSize) {
  const auto result = ClassifySurvey({.Standards = {.LowerStandard = "50", .UpperStandard = "80"},
                                      .Table = "area,n,positives\nNorth,19,13\nSouth,19,12\n"});
  const auto& areas = std::get<TClassification>(result).Areas;
  ASSERT_EQ(areas.size(), 2u);
  // n = 19 at 50 % / 80 %: d = 12, so 13 positives are above and 12 below.
  EXPECT_EQ(areas[0].Decision.Rule.DecisionRule, 12);
  EXPECT_EQ(areas[0].Decision.Class, TAreaClass::Above);
  EXPECT_EQ(areas[1].Decision.Class, TAreaClass::Below);
}

// The names are what the reports print and translations key on.
TEST(AreaClassName, IsStableForEveryClass) {
  EXPECT_EQ(AreaClassName(TAreaClass::Below), "below");
  EXPECT_EQ(AreaClassName(TAreaClass::Above), "above");
  EXPECT_EQ(AreaClassName(TAreaClass::NoRule), "no rule");
}

// At 10 % with the lower standard 0, the field-table convention has no rule
// for n = 19 (even d = 0 misses 14 % of areas): no class is guessed.
TEST(AreaClassifier, LeavesAnAreaWithoutARuleUnclassified) {
  AreaClassifier classifier({.Lower = 0, .Upper = 10, .Convention = TRuleConvention::Table});
  const TAreaDecision decision = classifier.Classify({.SampleSize = 19, .Positives = 0});
  EXPECT_FALSE(decision.Rule.DecisionRule.has_value());
  EXPECT_EQ(decision.Class, TAreaClass::NoRule);
}

// d is the most positives an area below may have: d itself is below, d + 1 above.
TEST(AreaClassifier, PutsAnAreaWithDPositivesBelowAndOneMoreAbove) {
  AreaClassifier classifier({.Lower = 50, .Upper = 80});
  const TAreaDecision atRule = classifier.Classify({.SampleSize = 19, .Positives = 12});
  EXPECT_EQ(atRule.Rule.DecisionRule, 12);
  EXPECT_EQ(atRule.Class, TAreaClass::Below);
  EXPECT_EQ(classifier.Classify({.SampleSize = 19, .Positives = 13}).Class, TAreaClass::Above);
}

TEST(ClassifySurvey, RejectsStandardsWithTheWindowsMessagesBeforeReadingTheTable) {
  const auto result =
      ClassifySurvey({.Standards = {.LowerStandard = "80", .UpperStandard = "50"}, .Table = ""});
  ASSERT_NE(FieldFaultOf(result), nullptr);
  EXPECT_EQ(FieldFaultOf(result)->Message, "Upper level may not be less than lower level.");
}

}  // namespace
}  // namespace lqas
