// SPDX-License-Identifier: MIT
#include "report/oc_report.h"

#include "report/report_fields.h"

namespace lqas {

// Turns the points of an operating characteristic into a table for reading and into CSV for one
// curve, for several curves side by side and for the plans themselves. All figures come from
// integers: levels in hundredths of a percent and probabilities in millionths go through
// FixedPointText, so 630 becomes 6.30. Nothing is calculated here apart from r = d + 1; points and
// risks arrive ready in the arguments.
std::string OcLevelText(const TOcPoint& point) { return FixedPointText(point.LevelHundredths, 2) + "%"; }

std::string OcProbabilityText(const TOcPoint& point) { return FixedPointText(point.PAboveMillionths, 6); }

// Built by appending: GCC 12 reports a false -Wrestrict for a literal
// followed by std::string operator+ chains.
std::string FormatOcTable(const TOcHeading& heading, const std::vector<TOcPoint>& points) {
  const std::string n = std::to_string(heading.SampleSize), d = std::to_string(heading.DecisionRule);
  std::string out;
  out.append("Operating characteristic of the plan n = ").append(n).append(", d = ").append(d);
  // r is the smallest count that classifies an area above: with d = 12, "more than 12" in the next
  // sentence and r = 13 say the same.
  out.append(" (decision rule r = ").append(std::to_string(heading.DecisionRule + 1)).append(")\n");
  out.append("An area is classified above when more than ").append(d).append(" of the ").append(n);
  out.append(" sampled cases are positive.\n");
  if (heading.PopulationSize)
    out.append("Population size: ")
        .append(std::to_string(*heading.PopulationSize))
        .append(" (sampling without replacement)\n");
  else
    out.append("Population: infinite (binomial)\n");
  // Each standard is paired with the mistake possible there: an area at the lower standard
  // classified above, or one at the upper standard classified below.
  if (heading.Risks) {
    out.append("Lower standard ")
        .append(heading.Risks->LowerText)
        .append("%: lower risk (classified above) ");
    out.append(std::to_string(heading.Risks->LowerRisk)).append("%\n");
    out.append("Upper standard ")
        .append(heading.Risks->UpperText)
        .append("%: upper risk (classified below) ");
    out.append(std::to_string(heading.Risks->UpperRisk)).append("%\n");
  }
  // "Level" ends in column 8, the width the levels are padded to, and two spaces part it from the
  // probabilities.
  out.append("\n   Level  P(above)\n");
  for (const TOcPoint& point : points)
    out.append(Padded(OcLevelText(point), 8))
        .append("  ")
        .append(FixedPointText(point.PAboveMillionths, 6))
        .append("\n");
  return out;
}

std::string FormatOcCsv(const std::vector<TOcPoint>& points) {
  std::string out = "level,p_above\n";
  for (const TOcPoint& point : points)
    out.append(FixedPointText(point.LevelHundredths, 2))
        .append(",")
        .append(FixedPointText(point.PAboveMillionths, 6))
        .append("\n");
  return out;
}

std::string FormatOcPlansCsv(const std::vector<TOcHeading>& plans) {
  std::string out = "n,d,r,population,upper_risk,lower_risk\n";
  for (const TOcHeading& plan : plans) {
    // The population field is left empty for an infinite population, but its comma stays, so the
    // risks keep their columns. No comma follows it here, as both branches below begin with their
    // own.
    out.append(std::to_string(plan.SampleSize))
        .append(",")
        .append(std::to_string(plan.DecisionRule))
        .append(",")
        .append(std::to_string(plan.DecisionRule + 1))
        .append(",")
        .append(plan.PopulationSize ? std::to_string(*plan.PopulationSize) : std::string());
    if (plan.Risks)
      out.append(",")
          .append(std::to_string(plan.Risks->UpperRisk))
          .append(",")
          .append(std::to_string(plan.Risks->LowerRisk));
    else
      out.append(",,");
    out.append("\n");
  }
  return out;
}

// Plans name the columns and curves fill them, matched only by position, so both lists need the
// same length and order. A plan with n = 19, d = 12 and a population of 1000 heads its column
// n19_d12_N1000.
std::string FormatOcCurvesCsv(const std::vector<TOcHeading>& plans,
                              const std::vector<std::vector<TOcPoint>>& curves) {
  std::string out = "level";
  for (const TOcHeading& plan : plans) {
    out.append(",n")
        .append(std::to_string(plan.SampleSize))
        .append("_d")
        .append(std::to_string(plan.DecisionRule));
    if (plan.PopulationSize) out.append("_N").append(std::to_string(*plan.PopulationSize));
  }
  out.append("\n");
  // The first curve sets the rows and their levels. The others are read by index without comparing
  // levels, so all must be calculated at the same ones; points beyond the first curve's length are
  // not written.
  const std::size_t levels = curves.empty() ? 0 : curves.front().size();
  for (std::size_t i = 0; i < levels; ++i) {
    out.append(FixedPointText(curves.front()[i].LevelHundredths, 2));
    // A curve shorter than the first leaves an empty field, which keeps the later curves under
    // their own names.
    for (const std::vector<TOcPoint>& curve : curves)
      out.append(",").append(i < curve.size() ? FixedPointText(curve[i].PAboveMillionths, 6) : std::string());
    out.append("\n");
  }
  return out;
}

}  // namespace lqas
