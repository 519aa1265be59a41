// SPDX-License-Identifier: MIT
#include "calc/decision_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "report/rule_report.h"

namespace lqas {
namespace {

// An independent binomial in double: P(X ≤ d) for X ~ B(n, p).
double BinomialAtMost(int n, int d, double p) {
  double sum = 0;
  for (int x = 0; x <= d; ++x)
    sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(x + 1.0) - std::lgamma(n - x + 1.0) + x * std::log(p) +
                    (n - x) * std::log1p(-p));
  return sum;
}

// The classic n = 19 row, worked out from the binomial sums: for each
// target the smallest-sum rule with both risks within 10 %.
TEST(DecisionRuleTable, GivesTheRulesOfTheClassicRowForNineteen) {
  const std::vector<TRuleCell> cells = DecisionRuleTable(
      {.FirstSampleSize = 19, .LastSampleSize = 19, .FirstTarget = 5000, .LastTarget = 9500});
  ASSERT_EQ(cells.size(), 10u);
  for (const TRuleCell& cell : cells) {
    const double target = cell.Target / 10'000.0, lower = cell.Lower / 10'000.0;
    int best = -1;
    double bestSum = 0;
    for (int d = 0; d <= 19; ++d) {
      const double upperRisk = BinomialAtMost(19, d, target), lowerRisk = 1 - BinomialAtMost(19, d, lower);
      if (std::nearbyint(upperRisk * 100) > 10 || std::nearbyint(lowerRisk * 100) > 10) continue;
      if (best < 0 || upperRisk + lowerRisk < bestSum) best = d, bestSum = upperRisk + lowerRisk;
    }
    EXPECT_EQ(cell.DecisionRule, best) << cell.Target;
    EXPECT_TRUE(cell.Within) << cell.Target;
  }
  // The rules field manuals print for n = 19: 7 positives at 50 %, 13 at 80 %.
  EXPECT_EQ(cells[0].DecisionRule + 1, 7);
  EXPECT_EQ(cells[6].DecisionRule + 1, 13);
}

TEST(DecisionRuleTable, FlagsCellsWhereNoRuleKeepsBothRisksWithin) {
  const std::vector<TRuleCell> cells = DecisionRuleTable(
      {.FirstSampleSize = 12, .LastSampleSize = 12, .FirstTarget = 1000, .LastTarget = 1000});
  ASSERT_EQ(cells.size(), 1u);
  // At 10 % with the lower standard at 0 only d = 0 has no lower risk, and
  // it still misses 28 % of areas at the target.
  EXPECT_FALSE(cells[0].Within);
  EXPECT_EQ(cells[0].DecisionRule, 0);
  EXPECT_EQ(cells[0].LowerRisk, 0);
  EXPECT_EQ(cells[0].UpperRisk, 28);
}

TEST(DecisionRuleTable, InALargeAreaAgreesWithTheBinomialRules) {
  const TRuleTableRequest infinite{.FirstSampleSize = 19, .LastSampleSize = 19, .FirstTarget = 5000};
  TRuleTableRequest finite = infinite;
  finite.PopulationSize = 10'000'000;
  const std::vector<TRuleCell> a = DecisionRuleTable(infinite), b = DecisionRuleTable(finite);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].DecisionRule, b[k].DecisionRule) << a[k].Target;
}

TEST(RuleReport, WritesOneCsvRowPerCellWithTheRuleAsManualsCountIt) {
  const std::vector<TRuleCell> cells = {{.SampleSize = 19,
                                         .Target = 8000,
                                         .Lower = 5000,
                                         .DecisionRule = 12,
                                         .UpperRisk = 7,
                                         .LowerRisk = 8,
                                         .Within = true},
                                        {.SampleSize = 12, .Target = 1250, .Lower = 0, .UpperRisk = 28}};
  EXPECT_EQ(FormatRuleCsv(cells),
            "n,target,lower,d,r,upper_risk,lower_risk,within\n19,80,50,12,13,7,8,1\n12,12.5,0,0,1,28,0,0\n");
}

TEST(RuleReport, WritesPercentagesAsTheirShortestDecimals) {
  EXPECT_EQ(PercentFromHundredths(1000), "10");
  EXPECT_EQ(PercentFromHundredths(1250), "12.5");
  EXPECT_EQ(PercentFromHundredths(1205), "12.05");
  EXPECT_EQ(PercentFromHundredths(5), "0.05");
}

}  // namespace
}  // namespace lqas
