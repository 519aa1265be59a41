// SPDX-License-Identifier: MIT
#include "report/design_figures.h"

#include "report/report_fields.h"

namespace lqas {

namespace {

using boost::multiprecision::cpp_int;

// The level a standard is shown at: "at 75 %".
std::string AtLevel(const std::string& text) { return " at " + text + " %"; }

std::string ParameterText(const TClusterParameter& parameter) {
  switch (parameter.Kind) {
    case TClusterParameterKind::Icc:
      return "ρ = " + DecimalText(parameter.Value);
    case TClusterParameterKind::ClusterSd:
      return "σ = " + DecimalText(parameter.Value) + " points";
    case TClusterParameterKind::DesignEffect:
      break;
  }
  // The design effect leaves the switch to end here, so every path returns a text.
  return "D = " + DecimalText(parameter.Value);
}

// "ρ = 0.053 at 75 %, 0.111 at 90 %", and η for the binomial-scaled model.
std::string MixingAtStandards(const TClusterDesign& design, const TStandardsShown& standards) {
  // A fixed σ gives a different ρ at each level, as ρ = σ² / (p(1 − p)): with σ = 10 points, 0.01
  // / 0.1875 = 0.053 at 75 % and 0.01 / 0.09 = 0.111 at 90 %.
  const TClusterMixing lower = ClusterMixingAt(design, standards.Lower);
  const TClusterMixing upper = ClusterMixingAt(design, standards.Upper);
  std::string line = "ρ = " + ThousandthsText(lower.Rho) + AtLevel(standards.LowerText) + ", " +
                     ThousandthsText(upper.Rho) + AtLevel(standards.UpperText);
  if (design.Model == TClusterModel::BinomialScaled)
    line += "; η = " + std::to_string(lower.Eta) + AtLevel(standards.LowerText) + ", " +
            std::to_string(upper.Eta) + AtLevel(standards.UpperText);
  return line;
}

}  // namespace

std::string DecimalText(const TExactDecimal& value) {
  std::int64_t digits = value.Digits;
  int places = value.Places;
  // Drops trailing zeros of the fraction only: 1500 with 3 places becomes 15 with 1, shown as 1.5.
  // Testing places keeps the zeros of a whole number such as 20 and ends the loop when digits is
  // 0.
  while (places > 0 && digits % 10 == 0) {
    digits /= 10;
    --places;
  }
  return places == 0 ? std::to_string(digits) : FixedPointText(digits, places);
}

std::string RiskText(const TDesignRisk& risk, TRiskRule rule) {
  // The figure has the precision its rule works in, and the caller adds the percent sign.
  return rule == TRiskRule::Exact ? FixedPointText(risk.TenthsUp, 1) : std::to_string(risk.WholePercent);
}

std::string ExpectedText(const TExpectedSampleSize& expected) { return FixedPointText(expected.Hundredths, 2); }

// Rounds to the nearest thousandth in whole numbers, ties to even, so no floating-point error can
// tip the last digit. It expects a value of zero or more, since the rounding only steps up.
std::string ThousandthsText(const TExactRational& value) {
  const cpp_int scaled = numerator(value) * 1000;
  const cpp_int& denominator = boost::multiprecision::denominator(value);
  cpp_int whole = scaled / denominator;
  // Twice the remainder against the denominator tests for a half without fractions. 1/16 gives 62
  // and a tie, and 62 is even, so 0.062; 3/16 gives 187 and a tie, and 187 is odd, so 0.188.
  const cpp_int twiceRest = 2 * (scaled - whole * denominator);
  if (twiceRest > denominator || (twiceRest == denominator && whole % 2 != 0)) ++whole;
  return FixedPointText(whole.convert_to<std::int64_t>(), 3);
}

std::string ModelName(TClusterModel model) {
  switch (model) {
    case TClusterModel::BetaBinomial:
      return "beta-binomial";
    case TClusterModel::BinomialScaled:
      return "binomial-scaled";
    case TClusterModel::Effective:
      break;
  }
  return "effective";
}

std::string RiskRuleLine(TRiskRule rule) {
  // The rules can disagree: a risk of 10.4 percent rounds to 10 and meets a level of 10, but fails
  // it under the exact rule.
  return rule == TRiskRule::Exact
             ? "Risk rule: exact (each risk at most its level; risks shown rounded up to a tenth of a percent)"
             : "Risk rule: whole percent (each risk rounded to a whole percent, then held against its level)";
}

std::string ModelLine(TClusterModel model) {
  switch (model) {
    case TClusterModel::BetaBinomial:
      return "Model: beta-binomial (a cluster's coverage varies as a beta distribution about the level)";
    case TClusterModel::BinomialScaled:
      return "Model: binomial-scaled (a cluster's coverage is Binomial(η, p) / η)";
    case TClusterModel::Effective:
      break;
  }
  return "Model: effective (binomial on n / deff people, the rule scaled back by deff)";
}

std::string ParameterLine(const TClusterDesign& design, const TStandardsShown& standards, bool perClusterKnown) {
  std::string line = ParameterText(design.Parameter) + ": ";
  // Without m a design effect has no single ρ: D = 2 means 0.1 for clusters of 11 but 0.05 for
  // clusters of 21. Returning here also keeps an unsettled cluster size out of the mixing figures.
  if (design.Parameter.Kind == TClusterParameterKind::DesignEffect && !perClusterKnown)
    return line + "ρ = (D − 1) / (m − 1) for each m";
  return line + MixingAtStandards(design, standards);
}

std::string LotDesignText(const TLotDesign& lot) {
  const std::string n = std::to_string(lot.SampleSize);
  // The population is shown only for a lot without clusters; a clustered one names its clusters in
  // the lot instead.
  if (!lot.Cluster) {
    if (lot.Population)
      return "n = " + n + ", population size " + std::to_string(*lot.Population) +
             " (sampling without replacement)";
    return "n = " + n + ", infinite population (binomial)";
  }
  const TClusterDesign& cluster = *lot.Cluster;
  // n is taken from the lot, not multiplied out here, so the caller must keep it in step: 10
  // clusters of 20 go with 200.
  std::string text = std::to_string(cluster.Clusters) + " clusters of " + std::to_string(cluster.PerCluster) +
                     " (n = " + n + "), " + ModelName(cluster.Model) + ", " + ParameterText(cluster.Parameter);
  if (cluster.LotClusters) text += ", " + std::to_string(*cluster.LotClusters) + " clusters in the lot";
  return text;
}

}  // namespace lqas
