// SPDX-License-Identifier: MIT
#include "report/design_rule_report.h"

#include <cstdint>

#include "report/design_figures.h"
#include "report/rule_report.h"

namespace lqas {

namespace {

// Writes a grid of decision rules as a text table and as CSV, for simple samples or for clusters.
// The small text helpers put the sampling design into words, which the table passes to the shared
// grid heading; the CSV carries no such heading. Both writers take the cells in the order given
// and look nothing up, so the cells have to come row by row, with the targets of a row in the
// order of the request. The request decides the header, while each cell's lot decides whether
// cluster figures are written, so the two must agree.
std::string GridModelName(TClusterModel model) {
  switch (model) {
    case TClusterModel::BinomialScaled:
      return "binomial-scaled";
    case TClusterModel::Effective:
      return "effective sample size";
    case TClusterModel::BetaBinomial:
      break;
  }
  return "beta-binomial";
}

// The value is written in the unit it was given in, without conversion to a correlation: an SD of
// 10 stays "10 points". The Icc case leaves the switch for the last return, which also catches a
// value outside the enumerators.
std::string ParameterText(const TClusterParameter& parameter) {
  switch (parameter.Kind) {
    case TClusterParameterKind::ClusterSd:
      return "SD of cluster coverage " + DecimalText(parameter.Value) + " points";
    case TClusterParameterKind::DesignEffect:
      return "design effect " + DecimalText(parameter.Value);
    case TClusterParameterKind::Icc:
      break;
  }
  return "intra-cluster correlation " + DecimalText(parameter.Value);
}

std::string SamplingText(const TDesignRuleTableRequest& request) {
  std::string text;
  if (request.Cluster) {
    text = "Clusters of " + std::to_string(request.Cluster->PerCluster) + ", " +
           GridModelName(request.Cluster->Model) + ", " + ParameterText(request.Cluster->Parameter);
    if (request.Cluster->LotClusters)
      text.append(", ").append(std::to_string(*request.Cluster->LotClusters)).append(" clusters in the lot");
    text.append(".\n");
  } else {
    text = PopulationText(request.Grid.PopulationSize);
  }
  // Added straight after the text so far, which therefore has to end its own line. The
  // whole-percent rule gets no sentence.
  if (request.Rule == TRiskRule::Exact)
    text.append("A risk is within its level when it is at most the level exactly, unrounded.\n");
  return text;
}

// In clusters the rows run over k, not n, so the range is given in clusters and the formula lets a
// reader get n: 6 clusters of 10 make 60. The singular is used only when the range is exactly one
// cluster; 1 to 6 still takes the plural.
std::string RowsText(const TDesignRuleTableRequest& request) {
  if (!request.Cluster)
    return SampleSizesText(request.Grid.FirstSampleSize, request.Grid.LastSampleSize, "sample sizes ",
                           "the sample size ");
  const std::int32_t m = request.Cluster->PerCluster;
  const std::string rows = SampleSizesText(request.FirstClusters, request.LastClusters, "", "");
  return rows +
         (request.FirstClusters == request.LastClusters && request.FirstClusters == 1 ? " cluster"
                                                                                      : " clusters") +
         " of " + std::to_string(m) + " (n = k × " + std::to_string(m) + ")";
}

}  // namespace

std::string DesignRiskText(const TDesignRisk& risk, TRiskRule rule) { return RiskText(risk, rule); }

std::string ClusterDesignText(const TClusterDesign& design) {
  return GridModelName(design.Model) + ", " + ParameterText(design.Parameter);
}

// TargetStep must be above zero, or the loop over the column heads would not end. Cells are placed
// by position alone, so a missing cell would shift the rest of its row to the left.
std::string FormatDesignRuleTable(const TDesignRuleTableRequest& request,
                                  const std::vector<TDesignRuleCell>& cells) {
  const TRuleTableRequest& grid = request.Grid;
  std::string out;
  AppendRuleGridHeading(out, grid, RowsText(request), SamplingText(request));
  // These heads are 8 and 3 characters wide, matching the row labels below: 3 for k and 5 for n,
  // or 3 for n alone.
  out.append(request.Cluster ? "  k    n" : "  n");
  for (std::int32_t target = grid.FirstTarget; target <= grid.LastTarget; target += grid.TargetStep)
    out.append(PaddedLeft(PercentFromHundredths(target) + "% ", kRuleCellWidth));
  out.append("\n");
  // No sample size equals -1, so the first cell opens a row without a line end before it, and a
  // grid without cells gets no empty line at the end.
  std::int32_t row = -1;
  for (const TDesignRuleCell& cell : cells) {
    // A change of n starts a new row. This serves clusters too, because m is fixed for the grid:
    // with m = 10, going from k = 6 to 7 moves n from 60 to 70.
    if (cell.Lot.SampleSize != row) {
      if (row >= 0) out.append("\n");
      row = cell.Lot.SampleSize;
      if (cell.Lot.Cluster) out.append(PaddedLeft(std::to_string(cell.Lot.Cluster->Clusters), 3));
      out.append(PaddedLeft(std::to_string(row), cell.Lot.Cluster ? 5 : 3));
    }
    out.append(PaddedLeft(RuleCellText(cell.Choice.DecisionRule, cell.Choice.Within), kRuleCellWidth));
  }
  if (row >= 0) out.append("\n");
  return out;
}

std::string FormatDesignRuleCsv(const TDesignRuleTableRequest& request,
                                const std::vector<TDesignRuleCell>& cells) {
  std::string out = request.Cluster ? "clusters,per_cluster," : "";
  out.append("n,target,lower,d,r,upper_risk,lower_risk,within\n");
  for (const TDesignRuleCell& cell : cells) {
    if (cell.Lot.Cluster)
      out.append(std::to_string(cell.Lot.Cluster->Clusters))
          .append(",")
          .append(std::to_string(cell.Lot.Cluster->PerCluster))
          .append(",");
    out.append(std::to_string(cell.Lot.SampleSize)).append(",").append(PercentFromHundredths(cell.Target));
    // The comma after the lower standard already opens the field for d, so three more are enough
    // to leave d, r and both risks empty.
    out.append(",").append(PercentFromHundredths(cell.Lower)).append(",");
    const TDesignRuleChoice& choice = cell.Choice;
    // No rule: d, r and the risks are left empty.
    if (choice.DecisionRule)
      out.append(std::to_string(*choice.DecisionRule))
          .append(",")
          .append(std::to_string(*choice.DecisionRule + 1))
          .append(",")
          .append(DesignRiskText(choice.UpperRisk, request.Rule))
          .append(",")
          .append(DesignRiskText(choice.LowerRisk, request.Rule));
    else
      out.append(",,,");
    // Written for every cell, with or without a rule, so each line ends in 1 or 0.
    out.append(",").append(choice.Within ? "1" : "0").append("\n");
  }
  return out;
}

}  // namespace lqas
