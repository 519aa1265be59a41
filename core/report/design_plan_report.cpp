// SPDX-License-Identifier: MIT
#include "report/design_plan_report.h"

#include <string_view>

#include "report/plan_report.h"
#include "report/report_fields.h"

namespace lqas {

namespace {

// Lays out the plans of a search in two forms, a text report with aligned columns and a CSV. The
// report runs through AppendHeading and then writes either the no-plans line or AppendColumnNames
// and one AppendRow per plan, all adding to one string. Names and figures are padded to the same
// widths, held here, so a change of width moves both together. The heading decides which columns
// are named, but each row decides which it fills, so a caller has to give both the same choice of
// clusters and curtailment.
constexpr std::size_t kCountWidth = 5, kRiskWidth = 7, kExpectedWidth = 11;

// OverPerCluster means that m was searched with k given, so the title can name only the number of
// clusters. Otherwise m is the fixed count and k differs by row.
std::string Title(const TDesignPlanHeading& heading) {
  if (!heading.Cluster) return "LQAS sampling plans, simple random samples";
  if (heading.OverPerCluster)
    return "LQAS sampling plans in " + std::to_string(heading.Cluster->Clusters) + " clusters";
  return "LQAS sampling plans in clusters of " + std::to_string(heading.Cluster->PerCluster);
}

std::string PopulationLine(const std::optional<std::int64_t>& population) {
  if (population) return "Population size: " + std::to_string(*population) + " (sampling without replacement)";
  return "Population: infinite (binomial)";
}

void AppendHeading(std::string& out, const TDesignPlanHeading& heading) {
  out.append(Title(heading)).append("\n");
  if (heading.Cluster) {
    out.append(ModelLine(heading.Cluster->Model)).append("\n");
    // When m is searched, no single cluster size holds for the whole report. The last argument
    // says so, since a design effect then has no one ρ to show.
    out.append(ParameterLine(*heading.Cluster, heading.Standards, !heading.OverPerCluster)).append("\n");
    if (heading.Cluster->LotClusters)
      out.append("Clusters in the lot: ").append(std::to_string(*heading.Cluster->LotClusters)).append("\n");
  } else {
    out.append(PopulationLine(heading.Population)).append("\n");
  }
  const TStandardsShown& standards = heading.Standards;
  out.append("Lower standard ").append(standards.LowerText).append(" %, upper standard ");
  out.append(standards.UpperText).append(" %\n");
  out.append("Upper error level ").append(std::to_string(heading.UpperErrorLevel));
  out.append(" %, lower error level ").append(std::to_string(heading.LowerErrorLevel)).append(" %\n");
  out.append(RiskRuleLine(heading.Rule)).append("\n\n");
}

// With clusters and curtailment the widths add up to 4 × 5 + 2 × 7 + 2 × 11 = 56 columns, and with
// neither to 2 × 5 + 2 × 7 = 24.
void AppendColumnNames(std::string& out, const TDesignPlanHeading& heading) {
  if (heading.Cluster) out.append(Padded("k", kCountWidth)).append(Padded("m", kCountWidth));
  out.append(Padded("n", kCountWidth)).append(Padded("d", kCountWidth));
  out.append(Padded("Upper", kRiskWidth)).append(Padded("Lower", kRiskWidth));
  if (heading.Curtailment)
    out.append(Padded("E[N] lower", kExpectedWidth)).append(Padded("E[N] upper", kExpectedWidth));
  out.append("\n");
}

void AppendRow(std::string& out, const TDesignPlanHeading& heading, const TDesignPlanRow& row) {
  const TLotDesign& lot = row.Plan.Lot;
  // Tested on the row's own lot, not on the heading: a row without a cluster under a clustered
  // heading would lack its first two columns.
  if (lot.Cluster)
    out.append(Padded(std::to_string(lot.Cluster->Clusters), kCountWidth))
        .append(Padded(std::to_string(lot.Cluster->PerCluster), kCountWidth));
  out.append(Padded(std::to_string(lot.SampleSize), kCountWidth));
  out.append(Padded(std::to_string(row.Plan.DecisionRule), kCountWidth));
  out.append(Padded(RiskText(row.Plan.UpperRisk, heading.Rule) + "%", kRiskWidth));
  out.append(Padded(RiskText(row.Plan.LowerRisk, heading.Rule) + "%", kRiskWidth));
  if (row.ExpectedAtLower && row.ExpectedAtUpper)
    out.append(Padded(ExpectedText(*row.ExpectedAtLower), kExpectedWidth))
        .append(Padded(ExpectedText(*row.ExpectedAtUpper), kExpectedWidth));
  out.append("\n");
}

}  // namespace

std::string FormatDesignPlanReport(const TDesignPlanHeading& heading, const std::vector<TDesignPlanRow>& rows) {
  std::string out;
  AppendHeading(out, heading);
  // The heading is already written, so a search without a plan still shows the standards and
  // levels it was held to.
  if (rows.empty()) return out.append(kNoPlansFound).append("\n");
  AppendColumnNames(out, heading);
  for (const TDesignPlanRow& row : rows) AppendRow(out, heading, row);
  return out;
}

// The flags take the place of the heading and fix the columns. With clusters set, every row's
// Lot.Cluster must hold a value, as it is read without a check. No rows give the header line
// alone.
std::string FormatDesignPlanCsv(bool clusters, TRiskRule rule, bool curtailed,
                                const std::vector<TDesignPlanRow>& rows) {
  std::string out = clusters ? "clusters,per_cluster,n,d,upper_risk,lower_risk" : "n,d,upper_risk,lower_risk";
  if (curtailed) out.append(",expected_n_lower,expected_n_upper");
  out.append("\n");
  for (const TDesignPlanRow& row : rows) {
    const TLotDesign& lot = row.Plan.Lot;
    if (clusters)
      out.append(std::to_string(lot.Cluster->Clusters))
          .append(",")
          .append(std::to_string(lot.Cluster->PerCluster))
          .append(",");
    out.append(std::to_string(lot.SampleSize)).append(",").append(std::to_string(row.Plan.DecisionRule));
    // No percent sign is added here, unlike in AppendRow, so the field stays a plain number: 7.4,
    // not 7.4%.
    out.append(",").append(RiskText(row.Plan.UpperRisk, rule));
    out.append(",").append(RiskText(row.Plan.LowerRisk, rule));
    if (curtailed && row.ExpectedAtLower && row.ExpectedAtUpper)
      out.append(",")
          .append(ExpectedText(*row.ExpectedAtLower))
          .append(",")
          .append(ExpectedText(*row.ExpectedAtUpper));
    out.append("\n");
  }
  return out;
}

}  // namespace lqas
