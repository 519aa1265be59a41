// SPDX-License-Identifier: MIT
#include "calc/decision_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/hypergeometric_risks.h"
#include "calc/operating_characteristic.h"
#include "report/rule_report.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// An independent binomial in double: P(X ≤ d) for X ~ B(n, p).
double BinomialAtMost(int n, int d, double p) {
  // Each term is taken through logarithms, with lgamma(n + 1) as ln n!, so large factorials cannot
  // overflow. p must lie strictly between 0 and 1: at either end a zero count times an infinite
  // logarithm gives NaN.
  double sum = 0;
  for (int x = 0; x <= d; ++x)
    sum += std::exp(std::lgamma(n + 1.0) - std::lgamma(x + 1.0) - std::lgamma(n - x + 1.0) + x * std::log(p) +
                    (n - x) * std::log1p(-p));
  return sum;
}

// The classic n = 19 row, worked out from the binomial sums: for each
// target the smallest-sum rule with both risks within 10 %.
TEST(DecisionRuleTable, GivesTheRulesOfTheClassicRowForNineteen) {
  // Targets are in hundredths of a percent, so 5000 to 9500 is 50 % to 95 %; ten cells mean steps
  // of 5 %.
  const std::vector<TRuleCell> cells = DecisionRuleTable(
      {.FirstSampleSize = 19, .LastSampleSize = 19, .FirstTarget = 5000, .LastTarget = 9500});
  ASSERT_EQ(cells.size(), 10u);
  for (const TRuleCell& cell : cells) {
    // Dividing hundredths of a percent by 10,000 gives the proportion: 8000 becomes 0.8.
    const double target = cell.Target / 10'000.0, lower = cell.Lower / 10'000.0;
    int best = -1;
    double bestSum = 0;
    for (int d = 0; d <= 19; ++d) {
      const double upperRisk = BinomialAtMost(19, d, target), lowerRisk = 1 - BinomialAtMost(19, d, lower);
      // Risks are judged as rounded whole percents, so 10.4 % still passes a level of 10. The
      // choice by smallest sum is made only among rules that pass.
      if (std::nearbyint(upperRisk * 100) > 10 || std::nearbyint(lowerRisk * 100) > 10) continue;
      // The strict comparison keeps the earlier, smaller d when two sums are equal.
      if (best < 0 || upperRisk + lowerRisk < bestSum) best = d, bestSum = upperRisk + lowerRisk;
    }
    EXPECT_EQ(cell.DecisionRule, best) << cell.Target;
    EXPECT_TRUE(cell.Within) << cell.Target;
  }
  // The rules field manuals print for n = 19: 7 positives at 50 %, 13 at 80 %.
  EXPECT_EQ(cells[0].DecisionRule, 6);
  // Targets rise by 5 %, so index 6 is 80 %. The manuals count the positives needed to pass, which
  // is d + 1.
  EXPECT_EQ(cells[6].DecisionRule, 12);
}

TEST(DecisionRuleTable, FlagsCellsWhereNoRuleKeepsBothRisksWithin) {
  // The target is smaller than the default gap, so the lower standard stops at 0 instead of going
  // negative.
  const std::vector<TRuleCell> cells = DecisionRuleTable(
      {.FirstSampleSize = 12, .LastSampleSize = 12, .FirstTarget = 1000, .LastTarget = 1000});
  ASSERT_EQ(cells.size(), 1u);
  // At 10 % with the lower standard at 0 only d = 0 has no lower risk, and
  // it still misses 28 % of areas at the target.
  EXPECT_FALSE(cells[0].Within);
  // P(X ≤ d) grows with d, so d = 0 has the smallest upper risk of all rules. That risk is 0.9^12,
  // about 0.282, which is already over the level.
  EXPECT_EQ(cells[0].DecisionRule, 0);
  EXPECT_EQ(cells[0].LowerRisk, 0);
  EXPECT_EQ(cells[0].UpperRisk, 28);
}

TEST(DecisionRuleTable, InALargeAreaAgreesWithTheBinomialRules) {
  const TRuleTableRequest infinite{.FirstSampleSize = 19, .LastSampleSize = 19, .FirstTarget = 5000};
  // A copy with only the population changed, so a differing rule can come from nothing else.
  TRuleTableRequest finite = infinite;
  finite.PopulationSize = 10'000'000;
  const std::vector<TRuleCell> a = DecisionRuleTable(infinite), b = DecisionRuleTable(finite);
  ASSERT_EQ(a.size(), b.size());
  // With 19 drawn from ten million, sampling without replacement hardly differs from the binomial.
  // Only the rules are compared, not the risks.
  for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].DecisionRule, b[k].DecisionRule) << a[k].Target;
}

// Rules whose two risks add up to exactly the same sum: with the standards
// 100 % apart, d and n − 1 − d tie by the binomial (and hypergeometric)
// symmetry for every even n; with lower = upper every sum is 1. The smaller
// d wins, whatever the rounding of the floating sums and with or without a
// population.
struct TieRow {
  const char* name;
  // Target and gap are in hundredths of a percent: 6500 with a gap of 3000 puts the lower standard
  // at 35 %.
  std::int32_t n, target, gap;
  // Empty means the binomial; a value means sampling from an area of that many.
  std::optional<std::int64_t> population;
  // Whole percents, unlike the target and gap above.
  std::int32_t upperErrorLevel, lowerErrorLevel;
  std::int32_t d;
  bool within;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its messages
// instead of the raw contents of the struct.
void PrintTo(const TieRow& row, std::ostream* os) { *os << row.name; }

class ExactTies : public testing::TestWithParam<TieRow> {};

// First and last sample size are the same, as are first and last target, so the grid shrinks to a
// single cell.
TEST_P(ExactTies, GoToTheSmallerRule) {
  const TieRow& row = GetParam();
  const std::vector<TRuleCell> cells = DecisionRuleTable({.FirstSampleSize = row.n,
                                                          .LastSampleSize = row.n,
                                                          .FirstTarget = row.target,
                                                          .LastTarget = row.target,
                                                          .Gap = row.gap,
                                                          .UpperErrorLevel = row.upperErrorLevel,
                                                          .LowerErrorLevel = row.lowerErrorLevel,
                                                          .PopulationSize = row.population});
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].DecisionRule, row.d);
  EXPECT_EQ(cells[0].Within, row.within);
}

// At 65 % over 35 % the lower risk of d equals the upper risk of n − 1 − d, so swapping the two
// rules swaps their risks and keeps the sum. For n = 14 the tied pair is 6 and 7, and 6 is
// expected; for n = 30 it is 14 and 15. With a gap of 0 the risks are P(X ≤ d) and P(X > d) of one
// distribution, so all rules tie and d = 0 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactTies,
    testing::Values(TieRow{"n14_at_65_of_35", 14, 6500, 3000, {}, 10, 10, 6, false},
                    TieRow{"n16_at_65_of_35", 16, 6500, 3000, {}, 10, 10, 7, false},
                    TieRow{"n20_at_65_of_35", 20, 6500, 3000, {}, 10, 10, 9, false},
                    TieRow{"n28_at_65_of_35", 28, 6500, 3000, {}, 10, 10, 13, true},
                    TieRow{"n30_at_65_of_35", 30, 6500, 3000, {}, 10, 10, 14, true},
                    TieRow{"n12_at_65_of_35", 12, 6500, 3000, {}, 10, 10, 5, false},
                    TieRow{"n20_in_an_area_of_1000", 20, 6500, 3000, 1000, 10, 10, 9, false},
                    TieRow{"n14_in_an_area_of_100", 14, 6500, 3000, 100, 10, 10, 6, false},
                    TieRow{"n28_in_an_area_of_100", 28, 6500, 3000, 100, 10, 10, 13, true},
                    TieRow{"decimals_100_apart", 30, 6537, 3074, {}, 10, 10, 14, true},
                    TieRow{"gap_0_every_sum_is_1", 53, 4037, 0, {}, 2, 15, 0, false},
                    TieRow{"gap_0_in_an_area", 53, 9228, 0, 5000, 2, 15, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells of one n share each standard's exact terms: every cell must
// still be the rule chosen for it alone, ties among them (65 % over 35 %).
TEST(DecisionRuleTable, GivesEachCellTheRuleChosenForItAlone) {
  for (const std::optional<std::int64_t> population :
       {std::optional<std::int64_t>{}, std::optional<std::int64_t>{1000}}) {
    // Targets from 30 % to 70 % by 1 % with a gap of 30 % make each standard serve as the target
    // of some cells and the lower standard of others wherever the ranges overlap. The 65 % column
    // holds the exact ties.
    const TRuleTableRequest request{.FirstSampleSize = 10,
                                    .LastSampleSize = 40,
                                    .FirstTarget = 3000,
                                    .LastTarget = 7000,
                                    .TargetStep = 100,
                                    .Gap = 3000,
                                    .PopulationSize = population};
    for (const TRuleCell& cell : DecisionRuleTable(request)) {
      // Each standard goes in twice, as a floating level and as an exact decimal: {3500, 2} means
      // 3500 with two decimals, 35.00 %. The exact form lets ties be recognised that the rounded
      // levels would blur.
      TRuleStandards standards{.Lower = LevelFromHundredths(cell.Lower),
                               .Upper = LevelFromHundredths(cell.Target),
                               .LowerExact = TExactStandard{cell.Lower, 2},
                               .UpperExact = TExactStandard{cell.Target, 2}};
      // A finite area also needs each standard as a whole number of positives in that population.
      if (population) {
        standards.LowerPositives = PositivesAtHundredths(*population, cell.Lower);
        standards.UpperPositives = PositivesAtHundredths(*population, cell.Target);
      }
      // The last argument keeps its defaults, as do the request's error levels and convention. The
      // comparison holds only while those defaults agree, so a change to one side must be made on
      // the other.
      const TRuleChoice alone = ChooseDecisionRule(cell.SampleSize, standards, population, {});
      EXPECT_EQ(cell.DecisionRule, alone.DecisionRule) << cell.SampleSize << " at " << cell.Target;
      EXPECT_EQ(cell.Within, alone.Within) << cell.SampleSize << " at " << cell.Target;
    }
  }
}

// A window's worker shows how far a grid is and stops it when its inputs
// change: the shares rise to 1 by sample size, and a set flag ends the
// grid at the n it reached.
TEST(DecisionRuleTable, SaysHowFarItIsByEachSampleSize) {
  const TRuleTableRequest request{.FirstSampleSize = 10, .LastSampleSize = 13};
  std::vector<double> shares;
  const std::vector<TRuleCell> cells =
      DecisionRuleTable(request, nullptr, [&](double share) { shares.push_back(share); });
  // Four sample sizes give quarters, which are exact in binary, so the doubles can be compared for
  // equality.
  EXPECT_EQ(shares, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));
  // Asking for progress must not alter the cells themselves.
  EXPECT_EQ(cells, DecisionRuleTable(request));
}

TEST(DecisionRuleTable, StopsAtTheSampleSizeReachedOnceCancelled) {
  const TRuleTableRequest request{.FirstSampleSize = 10, .LastSampleSize = 13};
  std::atomic<bool> cancelled{false};
  // The flag is raised from inside the progress callback, once the second of four sample sizes is
  // done. The grid must notice it before starting the third.
  const std::vector<TRuleCell> cells = DecisionRuleTable(request, &cancelled, [&](double share) {
    if (share >= 0.5) cancelled = true;
  });
  const std::vector<TRuleCell> whole = DecisionRuleTable(request);
  // An ASSERT, because std::equal below takes no end for the second range and would read past it
  // if cells were the longer vector.
  ASSERT_EQ(static_cast<std::int64_t>(cells.size()), RuleTableCellCount(request) / 2);
  // What was finished before the stop must be a true prefix of the full grid, in the same order.
  EXPECT_TRUE(std::equal(cells.begin(), cells.end(), whole.begin()));
}

struct CellCountRow : test_support::TNamedRow {
  TRuleTableRequest request;
  std::int64_t cells;
};

class RuleTableCellCounts : public testing::TestWithParam<CellCountRow> {};

TEST_P(RuleTableCellCounts, AreThoseTheTableGives) {
  const CellCountRow& row = GetParam();
  // The count is worked out from the request alone, so it has to agree with what the table really
  // produces.
  EXPECT_EQ(RuleTableCellCount(row.request), row.cells);
  // Requests that count to zero are checked only for their count; the table is not built from
  // them.
  if (row.cells > 0) {
    EXPECT_EQ(static_cast<std::int64_t>(DecisionRuleTable(row.request).size()), row.cells);
  }
}

// The default grid is 19 sample sizes by 18 targets, 10 % to 95 % in steps of 5 %. From 1000 to
// 1999 by 500 only 1000 and 1500 fit, since 2000 is past the last target. A reversed range and a
// step of zero both count as no cells.
INSTANTIATE_TEST_SUITE_P(Cases, RuleTableCellCounts,
                         testing::Values(CellCountRow{{"the_default_grid"}, {}, 19 * 18},
                                         CellCountRow{{"a_step_past_the_last_target"},
                                                      {.FirstSampleSize = 5,
                                                       .LastSampleSize = 6,
                                                       .FirstTarget = 1000,
                                                       .LastTarget = 1999,
                                                       .TargetStep = 500},
                                                      2 * 2},
                                         CellCountRow{{"the_largest_grid"},
                                                      {.FirstSampleSize = 1,
                                                       .LastSampleSize = 99,
                                                       .FirstTarget = 100,
                                                       .LastTarget = 9900,
                                                       .TargetStep = 100},
                                                      99 * 99},
                                         CellCountRow{{"sample_sizes_the_wrong_way"},
                                                      {.FirstSampleSize = 30, .LastSampleSize = 12},
                                                      0},
                                         CellCountRow{{"a_step_of_zero"}, {.TargetStep = 0}, 0}),
                         test_support::RowName());

TEST(ChooseDecisionRule, TiesTheSameWayForAStandardTypedWithDecimals) {
  // 34.63 % and 65.37 % add up to 100 %, though their Single values do not.
  const TRuleChoice choice = ChooseDecisionRule(30,
                                                {.Lower = 34.63f,
                                                 .Upper = 65.37f,
                                                 .LowerExact = TExactStandard{3463, 2},
                                                 .UpperExact = TExactStandard{6537, 2}},
                                                std::nullopt, {});
  // The rule tied with 14 is 30 − 1 − 14 = 15. Without the exact standards, rounding in the Single
  // levels could tip the choice either way.
  EXPECT_EQ(choice.DecisionRule, 14);
}

// The n = 19 row of each convention, targets 10 % to 95 % by 5, gap 30,
// levels 10 %, as r = d + 1 (0 for none) and whether the cell is within.
TEST(DecisionRuleTable, GivesTheNineteenRowOfEachConvention) {
  // r holds one entry for each target from 10 % upwards, and within is read at the same index.
  struct Row {
    TRuleConvention convention;
    std::vector<int> r;
    std::vector<bool> within;
  };
  const std::vector<bool> fromFifteen(18, true);
  std::vector<bool> balancedWithin = fromFifteen, tableWithin = fromFifteen;
  // At 10 % even d = 0 has an upper risk of 0.9^19, about 13.5 %, so neither convention can be
  // within.
  balancedWithin[0] = tableWithin[0] = false;
  // The conventions part where no rule qualifies: at 10 % Balanced still names d = 0, while Table
  // names none. At 95 % Table goes up to r = 17 because it looks only at the upper risk, where
  // Balanced stops at 16 for the smaller sum.
  for (const Row& row : {Row{TRuleConvention::Balanced,
                             {1, 1, 1, 1, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                             balancedWithin},
                         Row{TRuleConvention::Table,
                             {0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17},
                             tableWithin}}) {
    const std::vector<TRuleCell> cells =
        DecisionRuleTable({.FirstSampleSize = 19, .LastSampleSize = 19, .Convention = row.convention});
    ASSERT_EQ(cells.size(), 18u);
    for (std::size_t k = 0; k < cells.size(); ++k) {
      // DecisionRule is optional, and 0 can stand for none because an existing rule has r of at
      // least 1.
      EXPECT_EQ(cells[k].DecisionRule ? *cells[k].DecisionRule + 1 : 0, row.r[k]) << cells[k].Target;
      EXPECT_EQ(cells[k].Within, row.within[k]) << cells[k].Target;
    }
  }
}

// The table convention from its definition, on independent double sums:
// the largest d whose upper risk rounds to at most the level.
TEST(DecisionRuleTable, TableConventionTakesTheLargestRuleWithTheUpperRiskWithin) {
  // The level of 5 differs from the 10 used elsewhere, so a table that ignored the requested level
  // would fail.
  const std::vector<TRuleCell> cells = DecisionRuleTable({.FirstSampleSize = 10,
                                                          .LastSampleSize = 40,
                                                          .UpperErrorLevel = 5,
                                                          .Convention = TRuleConvention::Table});
  for (const TRuleCell& cell : cells) {
    int expected = -1;
    // The upper risk never falls as d grows, so the last d that passes is the largest. If none
    // passes, expected stays at −1, which value_or below matches with an empty rule.
    for (int d = 0; d <= cell.SampleSize; ++d)
      if (std::nearbyint(BinomialAtMost(cell.SampleSize, d, cell.Target / 10'000.0) * 100) <= 5) expected = d;
    EXPECT_EQ(cell.DecisionRule.value_or(-1), expected) << cell.SampleSize << " " << cell.Target;
    // A cell without a rule must not be reported as within its levels.
    if (!cell.DecisionRule) {
      EXPECT_FALSE(cell.Within);
    }
  }
}

TEST(RuleReport, WritesOneCsvRowPerCellWithTheRuleAsManualsCountIt) {
  // The three cells cover a rule within its levels, a rule outside them with a fractional target,
  // and a cell with no rule.
  const std::vector<TRuleCell> cells = {
      {.SampleSize = 19,
       .Target = 8000,
       .Lower = 5000,
       .DecisionRule = 12,
       .UpperRisk = 7,
       .LowerRisk = 8,
       .Within = true},
      {.SampleSize = 12, .Target = 1250, .Lower = 0, .DecisionRule = 0, .UpperRisk = 28},
      {.SampleSize = 19, .Target = 1000, .Lower = 0}};
  // r is d + 1, so 12 prints as 12,13. Without a rule the columns for d, r and both risks stay
  // empty, but their commas remain so that within keeps its place as the eighth column.
  EXPECT_EQ(FormatRuleCsv(cells),
            "n,target,lower,d,r,upper_risk,lower_risk,within\n19,80,50,12,13,7,8,1\n12,12.5,0,0,1,28,0,0\n"
            "19,10,0,,,,,0\n");
}

// Trailing zeros go, but zeros that hold a place must stay: 1205 is 12.05, not 12.5, and 5 is
// 0.05.
TEST(RuleReport, WritesPercentagesAsTheirShortestDecimals) {
  EXPECT_EQ(PercentFromHundredths(1000), "10");
  EXPECT_EQ(PercentFromHundredths(1250), "12.5");
  EXPECT_EQ(PercentFromHundredths(1205), "12.05");
  EXPECT_EQ(PercentFromHundredths(5), "0.05");
}

}  // namespace
}  // namespace lqas
