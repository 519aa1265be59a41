// SPDX-License-Identifier: MIT
#include "plot/coverage_plot_layout.h"

#include <gtest/gtest.h>

namespace lqas {
namespace {

// A 100-pixel-high plotting area from y = 10 to 110, two slots of 100
// pixels from x = 40.
constexpr TPlotMargins kMargins{.Left = 40, .Top = 10, .Right = 10, .Bottom = 30};

// Within a few units in the last place: where a multiply and an add are
// fused differs between processors.
void ExpectAt(const TPlotPoint& point, double x, double y) {
  EXPECT_DOUBLE_EQ(point.X, x);
  EXPECT_DOUBLE_EQ(point.Y, y);
}

TEST(CoveragePlotLayout, PutsEachIndicatorInItsSlotAtItsCoverageAndInterval) {
  const TCoveragePlotLayout layout = LayOutCoveragePlot(
      {{.Overall = TOverallCoverage{.Coverage = 0.5, .Low = 0.25, .High = 0.75},
        .LowerStandard = 40,
        .UpperStandard = 80},
       {.Overall = TOverallCoverage{.Coverage = 0.9}, .LowerStandard = 0, .UpperStandard = 100}},
      250, 140, kMargins);
  EXPECT_DOUBLE_EQ(layout.Width, 200);
  EXPECT_DOUBLE_EQ(layout.Height, 100);
  ASSERT_EQ(layout.Marks.size(), 2U);
  const TCoverageMark& first = layout.Marks[0];
  EXPECT_DOUBLE_EQ(first.Center, 90);
  ASSERT_TRUE(first.Point);
  ExpectAt(*first.Point, 90, 60);
  ASSERT_TRUE(first.Interval);
  ExpectAt(first.Interval->From, 90, 85);
  ExpectAt(first.Interval->To, 90, 35);
  EXPECT_DOUBLE_EQ(first.LowerStandard.From.Y, 70);
  EXPECT_DOUBLE_EQ(first.UpperStandard.From.Y, 30);
  EXPECT_LT(first.LowerStandard.From.X, first.Center);
  EXPECT_GT(first.LowerStandard.To.X, first.Center);
  // An interval undefined (an area with n = 1) leaves the point alone.
  const TCoverageMark& second = layout.Marks[1];
  EXPECT_DOUBLE_EQ(second.Center, 190);
  ASSERT_TRUE(second.Point);
  ExpectAt(*second.Point, 190, 20);
  EXPECT_FALSE(second.Interval);
  EXPECT_DOUBLE_EQ(second.UpperStandard.From.Y, 10);
  EXPECT_DOUBLE_EQ(layout.YTicks.front().Position, 110);
  EXPECT_DOUBLE_EQ(layout.YTicks.back().Position, 10);
}

TEST(CoveragePlotLayout, AnIndicatorWithoutAreasHasAnEmptySlot) {
  const TCoveragePlotLayout layout =
      LayOutCoveragePlot({{.LowerStandard = 50, .UpperStandard = 80}}, 250, 140, kMargins);
  ASSERT_EQ(layout.Marks.size(), 1U);
  EXPECT_FALSE(layout.Marks[0].Point);
  EXPECT_FALSE(layout.Marks[0].Interval);
  EXPECT_DOUBLE_EQ(layout.Marks[0].SlotWidth, 200);
}

}  // namespace
}  // namespace lqas
