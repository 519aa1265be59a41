// SPDX-License-Identifier: MIT
#include "report/design_curve_report.h"

#include "report/design_figures.h"
#include "report/report_fields.h"

namespace lqas {

namespace {

// Turns one plan's operating characteristic into text, as a table under a heading or as CSV.
// Levels and probabilities arrive as whole hundredths and millionths, so two and six decimals show
// them in full. Through Curtailed, the first point alone decides whether there is a column for
// E[N].
constexpr std::size_t kLevelWidth = 8, kExpectedWidth = 7;

bool Curtailed(const std::vector<TDesignCurvePoint>& points) {
  return !points.empty() && points.front().Expected.has_value();
}

void AppendRisk(std::string& out, const char* standard, const TStandardRisk& risk, const char* which) {
  out.append(standard).append(" standard ").append(risk.StandardText).append("%: ").append(which);
  // Tenths of 47 read as 4.7%.
  out.append(FixedPointText(risk.Tenths, 1)).append("%\n");
}

}  // namespace

std::string FormatDesignCurveTable(const TDesignCurveHeading& heading,
                                   const std::vector<TDesignCurvePoint>& points) {
  const std::string n = std::to_string(heading.Lot.SampleSize), d = std::to_string(heading.DecisionRule);
  std::string out;
  out.append("Operating characteristic of the plan ").append(LotDesignText(heading.Lot)).append(", d = ");
  out.append(d).append(" (decision rule r = ").append(std::to_string(heading.DecisionRule + 1)).append(")\n");
  out.append("An area is classified above when more than ").append(d).append(" of the ").append(n);
  out.append(" sampled cases are positive.\n");
  if (heading.Lot.Cluster) out.append(ModelLine(heading.Lot.Cluster->Model)).append("\n");
  if (heading.LowerRisk) AppendRisk(out, "Lower", *heading.LowerRisk, "lower risk (classified above) ");
  if (heading.UpperRisk) AppendRisk(out, "Upper", *heading.UpperRisk, "upper risk (classified below) ");
  const bool curtailed = Curtailed(points);
  // "   Level" is kLevelWidth characters long, and "P(above)" is as wide as 1.000000, so the
  // probabilities need no padding.
  out.append("\n   Level  P(above)");
  if (curtailed) out.append("  ").append(Padded("E[N]", kExpectedWidth));
  out.append("\n");
  for (const TDesignCurvePoint& point : points) {
    // The percent sign is added before padding so that it counts in the width: 100.00% takes 7 of
    // the 8 places.
    out.append(Padded(FixedPointText(point.LevelHundredths, 2) + "%", kLevelWidth)).append("  ");
    out.append(FixedPointText(point.PAboveMillionths, 6));
    // The second test keeps the dereference valid if a later point carries no E[N].
    if (curtailed && point.Expected) out.append("  ").append(Padded(ExpectedText(*point.Expected), kExpectedWidth));
    out.append("\n");
  }
  return out;
}

std::string FormatDesignCurveCsv(const std::vector<TDesignCurvePoint>& points) {
  const bool curtailed = Curtailed(points);
  // An empty curve gets the header without expected_n.
  std::string out = curtailed ? "level,p_above,expected_n\n" : "level,p_above\n";
  for (const TDesignCurvePoint& point : points) {
    out.append(FixedPointText(point.LevelHundredths, 2)).append(",");
    out.append(FixedPointText(point.PAboveMillionths, 6));
    if (curtailed && point.Expected) out.append(",").append(ExpectedText(*point.Expected));
    out.append("\n");
  }
  return out;
}

}  // namespace lqas
