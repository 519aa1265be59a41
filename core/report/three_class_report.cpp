// SPDX-License-Identifier: MIT
#include "report/three_class_report.h"

#include "arithmetic/contract.h"
#include "report/report_fields.h"

namespace lqas {

namespace {

// Turns the integer results of a three-class operating characteristic into text: an aligned table
// under a heading, a CSV with the same columns, and a short summary. Table and CSV first check
// through ExpectOnePerPoint that the optional E[N] column fits, then walk the points by index, so
// points[i] and expected[i] share a row. Computed figures go through FixedPointText with a fixed
// number of places, six for probabilities and two for levels and E[N], so both formats show the
// same digits. Nothing is kept between calls.
constexpr std::size_t kLevelWidth = 8, kLowWidth = 8, kModerateWidth = 11, kHighWidth = 8, kExpectedWidth = 7;

// The integer counts millionths, so six places show it in full: 577181 becomes 0.577181.
std::string Probability(std::int64_t millionths) { return FixedPointText(millionths, 6); }

std::string ExpectedText(const TExpectedSampleSize& expected) {
  return FixedPointText(expected.Hundredths, 2);
}

// An empty vector asks for no E[N] column. Otherwise the lengths must agree, because the row loops
// read expected[i] with no further test.
void ExpectOnePerPoint(const std::vector<TThreeClassPoint>& points,
                       const std::vector<TExpectedSampleSize>& expected) {
  LQAS_EXPECTS(expected.empty() || expected.size() == points.size());
}

// Both thresholds belong to the class below them: with d_low = 4 and d_high = 15, 4 positives are
// low, 5 to 15 moderate and 16 high.
void AppendRule(std::string& out, const TThreeClassHeading& heading) {
  const std::string n = std::to_string(heading.SampleSize), low = std::to_string(heading.DLow),
                    high = std::to_string(heading.DHigh);
  out.append("Three-class operating characteristic of the plan n = ").append(n);
  out.append(", d_low = ").append(low).append(", d_high = ").append(high).append("\n");
  out.append("An area is classified low when at most ").append(low).append(" of the ").append(n);
  out.append(" sampled cases are positive, high when more than ").append(high);
  out.append(", and moderate otherwise.\n");
  // Needs both standards, and is left out when the thresholds were given directly. By the rule it
  // prints, n = 19 and a standard of 80% give 15.2, so a threshold of 15.
  if (heading.LowerText && heading.UpperText) {
    out.append("Lower standard ").append(*heading.LowerText).append("%, upper standard ");
    out.append(*heading.UpperText).append("%: each threshold is the whole part of n x standard / 100\n");
  }
}

void AppendDesign(std::string& out, const TThreeClassHeading& heading) {
  // Design lines take precedence: when there are any, a population size set beside them is not
  // printed.
  if (!heading.DesignLines.empty()) {
    for (const std::string& line : heading.DesignLines) out.append(line).append("\n");
  } else if (heading.PopulationSize) {
    out.append("Population size: ").append(std::to_string(*heading.PopulationSize));
    out.append(" (sampling without replacement)\n");
  } else {
    out.append("Population: infinite (binomial)\n");
  }
}

// "low 0.577181 over 30 levels", or "low (no level)".
std::string ClassAverage(std::string_view name, std::int64_t millionths, std::int32_t levels) {
  std::string text(name);
  // With no level there is nothing to average, so millionths is ignored rather than shown as a
  // zero.
  if (levels == 0) return text.append(" (no level)");
  return text.append(" ")
      .append(Probability(millionths))
      .append(" over ")
      .append(std::to_string(levels))
      .append(levels == 1 ? " level" : " levels");
}

}  // namespace

// Built by appending: GCC 12 reports a false -Wrestrict for a literal
// followed by std::string operator+ chains.
std::string FormatThreeClassTable(const TThreeClassHeading& heading,
                                  const std::vector<TThreeClassPoint>& points,
                                  const std::vector<TExpectedSampleSize>& expected) {
  ExpectOnePerPoint(points, expected);
  std::string out;
  AppendRule(out, heading);
  AppendDesign(out, heading);
  // Headings and rows use the same widths and two-space gaps, which keeps the columns in line.
  // Eight is the length of a probability such as 0.577181, eleven that of the heading P(moderate).
  out.append("\n").append(Padded("Level", kLevelWidth)).append("  ").append(Padded("P(low)", kLowWidth));
  out.append("  ")
      .append(Padded("P(moderate)", kModerateWidth))
      .append("  ")
      .append(Padded("P(high)", kHighWidth));
  if (!expected.empty()) out.append("  ").append(Padded("E[N]", kExpectedWidth));
  out.append("\n");
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TThreeClassPoint& point = points[i];
    // The percent sign is added before padding so that it counts towards the width: 100.00% fills
    // seven of the eight columns.
    out.append(Padded(FixedPointText(point.LevelHundredths, 2) + "%", kLevelWidth));
    out.append("  ").append(Padded(Probability(point.LowMillionths), kLowWidth));
    out.append("  ").append(Padded(Probability(point.ModerateMillionths), kModerateWidth));
    out.append("  ").append(Padded(Probability(point.HighMillionths), kHighWidth));
    if (!expected.empty()) out.append("  ").append(Padded(ExpectedText(expected[i]), kExpectedWidth));
    out.append("\n");
  }
  return out;
}

std::string FormatThreeClassCsv(const std::vector<TThreeClassPoint>& points,
                                const std::vector<TExpectedSampleSize>& expected) {
  ExpectOnePerPoint(points, expected);
  std::string out = "level,p_low,p_moderate,p_high";
  // The heading and the rows below decide on the last column by the same test, so every line has
  // the same number of fields.
  out.append(expected.empty() ? "\n" : ",expected_n\n");
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TThreeClassPoint& point = points[i];
    out.append(FixedPointText(point.LevelHundredths, 2)).append(",").append(Probability(point.LowMillionths));
    out.append(",")
        .append(Probability(point.ModerateMillionths))
        .append(",")
        .append(Probability(point.HighMillionths));
    if (!expected.empty()) out.append(",").append(ExpectedText(expected[i]));
    out.append("\n");
  }
  return out;
}

std::string FormatThreeClassSummary(const TThreeClassSummary& summary, std::string_view lowerText,
                                    std::string_view upperText) {
  std::string out = "True class: low up to ";
  // A level equal to a standard falls in the class below it: with 50 and 80, a level of 50% is
  // truly low and 80% truly moderate.
  out.append(lowerText).append("%, moderate above ").append(lowerText).append("% up to ").append(upperText);
  out.append("%, high above ").append(upperText).append("%\n");
  out.append("Correct classification, averaged over the levels 1-100%: ");
  out.append(ClassAverage("low", summary.LowCorrect, summary.LowLevels)).append(", ");
  out.append(ClassAverage("moderate", summary.ModerateCorrect, summary.ModerateLevels)).append(", ");
  out.append(ClassAverage("high", summary.HighCorrect, summary.HighLevels)).append(", overall ");
  out.append(Probability(summary.Overall)).append("\n");
  // Only truly low and truly high levels can be grossly misclassified, so the count is their sum:
  // 30 low and 20 high levels read "over 50 levels". Moderate levels are left out.
  out.append(ClassAverage("Gross misclassification (low for a true high level or high for a true low one):",
                          summary.GrossMisclassification, summary.LowLevels + summary.HighLevels));
  out.append("\n");
  return out;
}

}  // namespace lqas
