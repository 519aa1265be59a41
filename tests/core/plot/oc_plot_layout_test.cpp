// SPDX-License-Identifier: MIT
#include "plot/oc_plot_layout.h"

#include <gtest/gtest.h>

#include "plot/axis_ticks.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks the geometry of the operating characteristic plot, from its axis ticks up to the placing
// of its texts. NiceTicks and TLinearScale are tested alone first, then PAboveAtLevel, which reads
// a curve between its points, and then LayOutOcPlot, which turns curves, standards and margins
// into pixels. The closing tests hand the layout the sizes of its labels and legend and check that
// the boxes it returns hide nothing. Pixel y grows downwards, so a higher probability has a
// smaller y.
struct TTicksRow : test_support::TNamedRow {
  double Low, High;
  int MaxTicks;
  std::vector<double> Expected;
};

class NiceTicksTest : public testing::TestWithParam<TTicksRow> {};

TEST_P(NiceTicksTest, GivesRoundStepsWithinTheLimit) {
  const TTicksRow& row = GetParam();
  const std::vector<double> ticks = NiceTicks(row.Low, row.High, row.MaxTicks);
  // Compared exactly, which holds the ticks to the nearest double of their decimal value: 3 * 0.2
  // computed in binary is 0.6000000000000001 and would fail against 0.6.
  EXPECT_EQ(ticks, row.Expected);
  // A limit below two is treated as two, room for both ends of the axis.
  EXPECT_LE(static_cast<int>(ticks.size()), std::max(row.MaxTicks, 2));
}

// The step grows until the ticks fit. From 13 to 47 a step of 5 would give seven ticks, 15 to 45,
// over the limit of five, so the step is 10 and the ticks are 20, 30 and 40.
INSTANTIATE_TEST_SUITE_P(
    Axes, NiceTicksTest,
    testing::Values(TTicksRow{"TenthsOfAHundred", 0, 100, 11, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                    TTicksRow{"FifthsWhenTenDoNotFit", 0, 100, 6, {0, 20, 40, 60, 80, 100}},
                    TTicksRow{"HalvesInANarrowPlot", 0, 100, 3, {0, 50, 100}},
                    TTicksRow{"EndsOnlyInATinyPlot", 0, 100, 2, {0, 100}},
                    TTicksRow{"DecimalStepsWithoutBinaryNoise", 0, 1, 6, {0, 0.2, 0.4, 0.6, 0.8, 1}},
                    TTicksRow{"AnOffsetIntervalStartsAtAMultiple", 13, 47, 5, {20, 30, 40}},
                    TTicksRow{"AnEmptyIntervalStillHasItsPoint", 5, 5, 5, {5}}),
    test_support::RowName());

TEST(LinearScale, MapsAndInvertsAReversedPixelRange) {
  // Values 0 to 100 onto pixels 300 to 20, upside down as on a y axis: 25 lies at 300 - 0.25 * 280
  // = 230.
  const TLinearScale y{0, 100, 300, 20};
  EXPECT_DOUBLE_EQ(y.Map(0), 300);
  EXPECT_DOUBLE_EQ(y.Map(100), 20);
  EXPECT_DOUBLE_EQ(y.Map(25), 230);
  EXPECT_DOUBLE_EQ(y.Invert(230), 25);
}

// Pixels need no exact bits: a fused multiply-add (ARM64) may move the
// last one.
void ExpectPoint(const TPlotPoint& point, double x, double y) {
  EXPECT_DOUBLE_EQ(point.X, x);
  EXPECT_DOUBLE_EQ(point.Y, y);
}

// Levels are in hundredths of a percent and probabilities in millionths, so {5000, 100'000} says
// 0.1 at 50 %.
const std::vector<TOcPoint> kCurve = {{0, 0}, {5000, 100'000}, {8000, 950'000}, {10'000, 1'000'000}};

TEST(PAboveAtLevel, ReadsPointsExactlyAndInterpolatesBetweenThem) {
  EXPECT_DOUBLE_EQ(PAboveAtLevel(kCurve, 50), 0.1);
  // 65 % is halfway from 50 % to 80 %, so the result is halfway from 0.1 to 0.95.
  EXPECT_DOUBLE_EQ(PAboveAtLevel(kCurve, 65), 0.525);
  EXPECT_DOUBLE_EQ(PAboveAtLevel(kCurve, 100), 1);
  // A curve without points has nothing to interpolate and yields 0.
  EXPECT_DOUBLE_EQ(PAboveAtLevel({}, 50), 0);
}

TEST(OcPlotLayout, PlacesCurvesStandardsAndErrorMarksInThePlottingArea) {
  const TPlotMargins margins{.Left = 40, .Top = 10, .Right = 10, .Bottom = 30};
  const TOcPlotMarks marks{
      .LowerStandard = 50, .UpperStandard = 80, .UpperErrorLevel = 10, .LowerErrorLevel = 5};
  // The margins leave 450 - 40 - 10 = 400 by 240 - 10 - 30 = 200 pixels. Hence x = 40 + 4 * level
  // in percent, and y = 210 - 200 * P.
  const TOcPlotLayout layout = LayOutOcPlot({kCurve}, marks, 450, 240, margins);
  EXPECT_DOUBLE_EQ(layout.Left, 40);
  EXPECT_DOUBLE_EQ(layout.Width, 400);
  EXPECT_DOUBLE_EQ(layout.Height, 200);
  // Level 0 % at the left of the area, P = 0 at its bottom.
  ASSERT_EQ(layout.Curves.size(), 1u);
  ExpectPoint(layout.Curves[0].front(), 40, 210);
  ExpectPoint(layout.Curves[0].back(), 440, 10);
  ASSERT_EQ(layout.StandardLines.size(), 2u);
  EXPECT_DOUBLE_EQ(layout.StandardLines[0].From.X, 240);
  EXPECT_DOUBLE_EQ(layout.StandardLines[1].From.X, 360);
  // The lower standard allows at most 5 % above, the upper at least 90 %.
  ASSERT_EQ(layout.ErrorMarks.size(), 2u);
  EXPECT_DOUBLE_EQ(layout.ErrorMarks[0].PAbovePercent, 5);
  EXPECT_DOUBLE_EQ(layout.ErrorMarks[0].Line.From.Y, 200);
  EXPECT_DOUBLE_EQ(layout.ErrorMarks[1].PAbovePercent, 90);
  EXPECT_DOUBLE_EQ(layout.ErrorMarks[1].Line.From.Y, 30);
  ASSERT_EQ(layout.Crossings.size(), 2u);
  // The crossings lie on the curve itself, not at the allowed errors: P is 0.1 at 50 %, so y = 210
  // - 20 = 190, and 0.95 at 80 %, so y = 20.
  ExpectPoint(layout.Crossings[0], 240, 190);
  ExpectPoint(layout.Crossings[1], 360, 20);
  EXPECT_EQ(layout.XTicks.size(), 11u);
}

TEST(OcPlotLayout, HasNoMarksWithoutStandardsAndSurvivesAPlotSmallerThanItsMargins) {
  // The left margin of 40 and the bottom margin of 30 exceed the 20-pixel plot, yet the area must
  // keep a positive size. The empty second curve keeps its place, so curves still match their
  // input by index.
  const TOcPlotLayout layout = LayOutOcPlot({kCurve, {}}, {}, 20, 20, {.Left = 40, .Bottom = 30});
  EXPECT_TRUE(layout.StandardLines.empty());
  EXPECT_TRUE(layout.ErrorMarks.empty());
  EXPECT_GT(layout.Width, 0);
  EXPECT_GT(layout.Height, 0);
  EXPECT_EQ(layout.Curves.size(), 2u);
  EXPECT_TRUE(layout.Curves[1].empty());
}

// The texts of a plot, sized as a painter with a 13-pixel line and
// 7-pixel letters measures them.
constexpr double kLine = 13, kLetter = 7;
TPlotSize TextSize(int letters) { return {letters * kLetter, kLine}; }

struct TTextPlacementRow : test_support::TNamedRow {
  std::vector<std::pair<std::int32_t, std::int32_t>> Plans;  // (n, d)
  TOcPlotMarks Marks;
  // The default plot size; a row that wants another one gives both numbers last.
  double Width = 520, Height = 360;
};

class TextPlacement : public testing::TestWithParam<TTextPlacementRow> {};

// Everything a text box must leave visible: the marks and standard lines,
// the crossings, the other boxes, the curves; and it stays in the area.
TEST_P(TextPlacement, HidesNoMarkLineCurveOrOtherText) {
  const TTextPlacementRow& row = GetParam();
  std::vector<std::vector<TOcPoint>> curves;
  for (const auto& [n, d] : row.Plans) curves.push_back(OperatingCharacteristic(n, d, 100));
  // The legend grows by one line per plan: three plans make it 3 * 13 + 8 = 47 pixels high and 30
  // + 10 * 7 = 100 wide.
  TOcPlotTextSizes texts{.MarkLabels = {},
                         .Legend = TPlotSize{30 + 10 * kLetter, kLine * row.Plans.size() + 8}};
  // A size is added just for a standard the row sets, lower before upper, because the layout
  // returns its label boxes in the same number and order.
  if (row.Marks.LowerStandard) texts.MarkLabels.push_back(TextSize(17));  // "lower 50 %: ≤ 10 %"
  if (row.Marks.UpperStandard) texts.MarkLabels.push_back(TextSize(17));
  const TOcPlotLayout layout = LayOutOcPlot(curves, row.Marks, row.Width, row.Height,
                                            {.Left = 50, .Top = 20, .Right = 14, .Bottom = 34}, texts);

  ASSERT_EQ(layout.MarkLabels.size(), texts.MarkLabels.size());
  // Must stop the test on failure, since the legend is dereferenced below.
  ASSERT_TRUE(layout.Legend.has_value());
  std::vector<TPlotBox> boxes = layout.MarkLabels;
  boxes.push_back(*layout.Legend);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Names the box in a failure: the last index is the legend, those before it are the mark
    // labels.
    SCOPED_TRACE(i);
    const TPlotBox& box = boxes[i];
    EXPECT_GE(box.Left, layout.Left);
    EXPECT_LE(box.Right(), layout.Left + layout.Width);
    EXPECT_GE(box.Top, layout.Top);
    EXPECT_LE(box.Bottom(), layout.Top + layout.Height);
    // Starting at i + 1 compares each pair of boxes once and no box with itself.
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(box, boxes[j])) << j;
    for (const TErrorMark& mark : layout.ErrorMarks) EXPECT_FALSE(Crosses(box, mark.Line.From, mark.Line.To));
    for (const TPlotLine& line : layout.StandardLines) EXPECT_FALSE(Crosses(box, line.From, line.To));
    // A curve is checked segment by segment, from point k - 1 to point k, so a line that passes
    // through a box without a point inside it is caught too.
    for (const std::vector<TPlotPoint>& curve : layout.Curves)
      for (std::size_t k = 1; k < curve.size(); ++k) EXPECT_FALSE(Crosses(box, curve[k - 1], curve[k])) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plots, TextPlacement,
    testing::Values(
        TTextPlacementRow{"OnePlanAtTheDefaultSize", {{19, 12}}, {.LowerStandard = 50, .UpperStandard = 80}},
        // A 5 % target puts the lower standard where the legend used to sit.
        TTextPlacementRow{
            "LowStandardsKeepTheirLineClear", {{19, 0}}, {.LowerStandard = 0, .UpperStandard = 5}},
        TTextPlacementRow{
            "HighStandardsKeepTheirLabelInside", {{19, 17}}, {.LowerStandard = 65, .UpperStandard = 95}},
        TTextPlacementRow{"ThreePlansInASmallPlot",
                          {{19, 12}, {30, 20}, {50, 33}},
                          {.LowerStandard = 50, .UpperStandard = 80},
                          360,
                          260},
        TTextPlacementRow{"NoStandardsOnlyTheLegend", {{12, 5}}, {}}),
    test_support::RowName());

TEST(TextPlacement, PrefersTheMarkLabelsUsualSidesWhenNothingIsInTheWay) {
  const TOcPlotMarks marks{.LowerStandard = 50, .UpperStandard = 80};
  const TOcPlotLayout layout =
      LayOutOcPlot({}, marks, 520, 360, {.Left = 50, .Top = 20, .Right = 14, .Bottom = 34},
                   {.MarkLabels = {TextSize(17), TextSize(17)}});
  ASSERT_EQ(layout.MarkLabels.size(), 2u);
  // The lower label right of and above its mark, the upper left and below.
  EXPECT_GT(layout.MarkLabels[0].Left, layout.ErrorMarks[0].Line.To.X);
  // Above means a smaller y, so the label's bottom edge must come before the mark's line.
  EXPECT_LT(layout.MarkLabels[0].Bottom(), layout.ErrorMarks[0].Line.From.Y);
  EXPECT_LT(layout.MarkLabels[1].Right(), layout.ErrorMarks[1].Line.From.X);
  EXPECT_GT(layout.MarkLabels[1].Top, layout.ErrorMarks[1].Line.From.Y);
  // No legend size was passed, so no box is laid out for one.
  EXPECT_FALSE(layout.Legend.has_value());
}

}  // namespace
}  // namespace lqas
