// SPDX-License-Identifier: MIT
#include "report/three_class_report.h"

#include <gtest/gtest.h>

namespace lqas {
namespace {

// A small curve, every level's figures given, one with a half-full row of
// digits so that the padding shows.
const std::vector<TThreeClassPoint> kPoints{
    {.LevelHundredths = 0, .LowMillionths = 1'000'000, .ModerateMillionths = 0, .HighMillionths = 0},
    {.LevelHundredths = 3000, .LowMillionths = 577'181, .ModerateMillionths = 422'819, .HighMillionths = 0},
    {.LevelHundredths = 5000, .LowMillionths = 8'295, .ModerateMillionths = 988'492, .HighMillionths = 3'213},
    {.LevelHundredths = 10'000, .LowMillionths = 0, .ModerateMillionths = 0, .HighMillionths = 1'000'000},
};

// Runs parallel to kPoints: entry i belongs to level i. Each entry holds the same size twice, as a
// number and in hundredths, so 35.5 goes with 3550.
const std::vector<TExpectedSampleSize> kExpected{{.Value = 29, .Hundredths = 2900},
                                                 {.Value = 35.5, .Hundredths = 3550},
                                                 {.Value = 40, .Hundredths = 4000},
                                                 {.Value = 13, .Hundredths = 1300}};

TEST(FormatThreeClassTable, NamesTheRuleAndTheStandardsAboveTheRows) {
  // No population is set, which gives the infinite, binomial line. The thresholds match the
  // standards: 40 x 30 / 100 = 12 and 40 x 70 / 100 = 28. Probabilities are in millionths and
  // padded with zeros to six decimals, so 8'295 becomes 0.008295. Without expected sizes there is
  // no E[N] column.
  EXPECT_EQ(FormatThreeClassTable(
                {.SampleSize = 40, .DLow = 12, .DHigh = 28, .LowerText = "30", .UpperText = "70"}, kPoints),
            "Three-class operating characteristic of the plan n = 40, d_low = 12, d_high = 28\n"
            "An area is classified low when at most 12 of the 40 sampled cases are positive, high when more "
            "than 28, "
            "and moderate otherwise.\n"
            "Lower standard 30%, upper standard 70%: each threshold is the whole part of n x standard / 100\n"
            "Population: infinite (binomial)\n"
            "\n"
            "   Level    P(low)  P(moderate)   P(high)\n"
            "   0.00%  1.000000     0.000000  0.000000\n"
            "  30.00%  0.577181     0.422819  0.000000\n"
            "  50.00%  0.008295     0.988492  0.003213\n"
            " 100.00%  0.000000     0.000000  1.000000\n");
}

TEST(FormatThreeClassTable, PutsTheDesignLinesInPlaceOfThePopulationAndAddsExpectedSizes) {
  // The population of 500 is set on purpose: the design lines take its place, so it must not
  // appear in the output. The standards' texts are left out, and with them the line that names the
  // standards.
  const TThreeClassHeading heading{.SampleSize = 40,
                                   .DLow = 12,
                                   .DHigh = 28,
                                   .PopulationSize = 500,
                                   .DesignLines = {"Clusters: 4 of 10", "Stop at the 29th positive"}};
  EXPECT_EQ(FormatThreeClassTable(heading, kPoints, kExpected),
            "Three-class operating characteristic of the plan n = 40, d_low = 12, d_high = 28\n"
            "An area is classified low when at most 12 of the 40 sampled cases are positive, high when more "
            "than 28, "
            "and moderate otherwise.\n"
            "Clusters: 4 of 10\n"
            "Stop at the 29th positive\n"
            "\n"
            "   Level    P(low)  P(moderate)   P(high)     E[N]\n"
            "   0.00%  1.000000     0.000000  0.000000    29.00\n"
            "  30.00%  0.577181     0.422819  0.000000    35.50\n"
            "  50.00%  0.008295     0.988492  0.003213    40.00\n"
            " 100.00%  0.000000     0.000000  1.000000    13.00\n");
}

TEST(FormatThreeClassTable, NamesAKnownPopulation) {
  const std::string table =
      FormatThreeClassTable({.SampleSize = 40, .DLow = 12, .DHigh = 28, .PopulationSize = 500}, {});
  // The line feeds around the text pin it to a line of its own with an empty line after it, where
  // the table begins.
  EXPECT_NE(table.find("\nPopulation size: 500 (sampling without replacement)\n\n"), std::string::npos)
      << table;
}

TEST(FormatThreeClassCsv, WritesOneRowPerLevel) {
  // Same figures as in the table, but without padding or percent signs: level 10'000 hundredths is
  // written as 100.00.
  EXPECT_EQ(FormatThreeClassCsv(kPoints),
            "level,p_low,p_moderate,p_high\n"
            "0.00,1.000000,0.000000,0.000000\n"
            "30.00,0.577181,0.422819,0.000000\n"
            "50.00,0.008295,0.988492,0.003213\n"
            "100.00,0.000000,0.000000,1.000000\n");
}

TEST(FormatThreeClassCsv, AddsTheExpectedSampleSizeWithTwoDecimals) {
  // The two lists are matched by position, so both take entry 1, the 30 % level with its expected
  // size of 35.50.
  EXPECT_EQ(FormatThreeClassCsv({kPoints[1]}, {kExpected[1]}),
            "level,p_low,p_moderate,p_high,expected_n\n"
            "30.00,0.577181,0.422819,0.000000,35.50\n");
}

TEST(FormatThreeClassSummary, GivesEachClassItsLevelsAndTheGrossMisclassification) {
  // The level counts follow from the standards: 1 to 30 is low, 31 to 70 moderate and 71 to 100
  // high. Overall is printed as given and not worked out again, since weighting the three class
  // figures by their levels would give 0.825303 and not 0.825000.
  const TThreeClassSummary summary{.LowCorrect = 912'345,
                                   .ModerateCorrect = 704'000,
                                   .HighCorrect = 899'999,
                                   .Overall = 825'000,
                                   .GrossMisclassification = 1'250,
                                   .LowLevels = 30,
                                   .ModerateLevels = 40,
                                   .HighLevels = 30};
  // Gross misclassification concerns only truly low and truly high areas, so its level count is 30
  // + 30 = 60.
  EXPECT_EQ(
      FormatThreeClassSummary(summary, "30", "70"),
      "True class: low up to 30%, moderate above 30% up to 70%, high above 70%\n"
      "Correct classification, averaged over the levels 1-100%: low 0.912345 over 30 levels, "
      "moderate 0.704000 over 40 levels, high 0.899999 over 30 levels, overall 0.825000\n"
      "Gross misclassification (low for a true high level or high for a true low one): 0.001250 over 60 "
      "levels\n");
}

TEST(FormatThreeClassSummary, SaysWhenAClassHasNoLevel) {
  // With a lower standard of 0.5 no whole level from 1 to 100 is low, levels 1 to 99 are moderate
  // and only 100 is high.
  const TThreeClassSummary summary{.LowCorrect = 0,
                                   .ModerateCorrect = 500'000,
                                   .HighCorrect = 1'000'000,
                                   .Overall = 502'500,
                                   .GrossMisclassification = 0,
                                   .LowLevels = 0,
                                   .ModerateLevels = 99,
                                   .HighLevels = 1};
  // A class without levels has no average, so "(no level)" replaces the figure; printing 0.000000
  // would read as a class that is always missed. A count of one also takes the singular "level",
  // both for the high class and for the gross figure, which covers 0 + 1 levels.
  EXPECT_EQ(FormatThreeClassSummary(summary, "0.5", "99"),
            "True class: low up to 0.5%, moderate above 0.5% up to 99%, high above 99%\n"
            "Correct classification, averaged over the levels 1-100%: low (no level), "
            "moderate 0.500000 over 99 levels, high 1.000000 over 1 level, overall 0.502500\n"
            "Gross misclassification (low for a true high level or high for a true low one): 0.000000 over 1 "
            "level\n");
}

}  // namespace
}  // namespace lqas
