// SPDX-License-Identifier: MIT
#include "cli/design_options.h"

#include <algorithm>
#include <array>

#include "cli/command_support.h"
#include "requests/cluster_fields.h"
#include "requests/field_ranges.h"

namespace lqas {

namespace {

// Declares the options of cluster, curtailed and risk-rule designs on a CLI11 app and turns the
// parsed texts into a request's fields. The Add functions bind each option to a string of a
// TDesignOptions, which must live until the parse is over; ClusterFieldsOf, CurtailFieldsOf and
// RiskRuleOf read those strings afterwards. A cluster option counts as given by the app's own
// count, so the app that was parsed must be handed back, while curtailment and the risk rule go by
// text alone. HasAnyOption looks at raw arguments and needs no parse.
constexpr std::array<const char*, 9> kClusterOptions = {
    "--clusters",   "--per-cluster",   "--max-clusters",  "--max-per-cluster", "--icc",
    "--cluster-sd", "--design-effect", "--cluster-model", "--lot-clusters"};

// Given on app; a command may leave an option out (oc searches nothing).
bool Given(const CLI::App& app, const char* name) {
  // Gives null for an undeclared name, where get_option would throw: without search,
  // --max-clusters is never declared and may still be asked for here.
  const CLI::Option* option = app.get_option_no_throw(name);
  return option && option->count() > 0;
}

// Goes by the count, not by whether the text is empty, so an option typed with an empty value
// still yields a text, and only an absent one yields nothing.
std::optional<std::string> GivenText(const CLI::App& app, const char* name, const std::string& text) {
  return Given(app, name) ? std::optional(text) : std::nullopt;
}

}  // namespace

// Without search the two --max options are not declared, so typing them is a usage error. The
// three correlation parameters have no check here and go on to the request as typed.
void AddClusterOptions(CLI::App& app, TDesignOptions& options, bool search) {
  app.add_option("--per-cluster", options.PerCluster, "People per cluster m (lots of k clusters of m)")
      ->check(WholeNumberFor(TInputField::PerCluster))
      ->type_name("M");
  app.add_option(
         "--clusters", options.Clusters,
         search ? "Clusters k: search the people per cluster m instead (with --per-cluster, only that lot)"
                : "Clusters k")
      ->check(WholeNumberFor(TInputField::Clusters))
      ->type_name("K");
  if (search) {
    // Must come after --clusters is declared, since get_option throws for an unknown name. A
    // largest k means nothing once k is fixed, hence excludes; a largest m matters only when k is
    // fixed, hence needs.
    CLI::Option* clusters = app.get_option("--clusters");
    app.add_option("--max-clusters", options.MaxClusters,
                   "Largest k searched, with k x m at most " + std::to_string(kMaxLotSampleSize) +
                       " (default " + std::to_string(kDefaultMaxClusters) + ")")
        ->check(WholeNumberFor(TInputField::MaxClusters))
        ->excludes(clusters)
        ->type_name("K");
    app.add_option("--max-per-cluster", options.MaxPerCluster,
                   "Largest m searched with --clusters (default " + std::to_string(kDefaultMaxClusters) + ")")
        ->check(WholeNumberFor(TInputField::MaxPerCluster))
        ->needs(clusters)
        ->type_name("M");
  }
  app.add_option("--icc", options.Icc, "Intra-cluster correlation rho, 0 <= rho < 1")->type_name("R");
  app.add_option("--cluster-sd", options.ClusterSd,
                 "Standard deviation of cluster coverage in points, 0 to " +
                     std::to_string(kMaxClusterSdPoints) + ", turned into rho at each level")
      ->type_name("S");
  app.add_option("--design-effect", options.DesignEffect, "Design effect D >= 1, rho = (D - 1) / (m - 1)")
      ->type_name("D");
  app.add_option("--cluster-model", options.Model,
                 "How alike a cluster's people are: beta-binomial (default), binomial-scaled or effective")
      ->check(CLI::IsMember({"beta-binomial", "binomial-scaled", "effective"}))
      ->type_name("MODEL");
  app.add_option("--lot-clusters", options.LotClusters,
                 "Clusters C in the lot, for the effective model's f = 1 - k / C (default: f = 1)")
      ->check(WholeNumberFor(TInputField::LotClusters))
      ->type_name("C");
}

void AddCurtailOptions(CLI::App& app, TDesignOptions& options) {
  // The value is optional: a bare --curtail takes the default_str, "full". That default is not
  // written to options.Curtail unless the option is typed, so the string stays empty otherwise,
  // which CurtailGiven relies on.
  CLI::Option* curtail =
      app.add_option(
             "--curtail", options.Curtail,
             "Stop interviewing once the class is certain (full, the default), only once it is above, or "
             "only once it is below; adds the expected sample size E[N]")
          ->expected(0, 1)
          ->default_str("full")
          ->check(CLI::IsMember({"full", "above", "below"}))
          ->type_name("WHEN");
  // CurtailFieldsOf drops the check when there is no curtailment, so without needs a lone
  // --curtail-check would be ignored in silence.
  app.add_option("--curtail-check", options.CurtailCheck,
                 "When a curtailed team checks: after each person (default) or at a cluster's end")
      ->check(CLI::IsMember({"person", "cluster"}))
      ->needs(curtail)
      ->type_name("CHECK");
}

// With a level of 10, a risk of 10.4 % rounds to 10 and passes under whole-percent, but fails
// under exact because 0.104 > 0.10.
void AddRiskOption(CLI::App& app, TDesignOptions& options) {
  app.add_option("--risk", options.Risk,
                 "How a risk is held against its level: whole-percent (default), rounded to a whole percent "
                 "first; or exact, risk <= level / 100")
      ->check(CLI::IsMember({"whole-percent", "exact"}))
      ->type_name("RULE");
}

// Asks the app rather than the strings, because Model has a default text even when nothing was
// typed. An option missing from kClusterOptions would, given alone, leave ClusterFieldsOf with
// nothing.
bool ClusterOptionsGiven(const CLI::App& app) {
  return std::any_of(kClusterOptions.begin(), kClusterOptions.end(),
                     [&](const char* name) { return Given(app, name); });
}

bool CurtailGiven(const TDesignOptions& options) { return !options.Curtail.empty(); }

std::optional<TClusterFields> ClusterFieldsOf(const CLI::App& app, const TDesignOptions& options) {
  if (!ClusterOptionsGiven(app)) return std::nullopt;
  // MaxSearched holds the limit of whichever size is searched. "--clusters 10 --max-per-cluster
  // 20" gives "20", the limit of m; "--per-cluster 10 --max-clusters 30" gives "30", the limit of
  // k.
  const bool overPerCluster = Given(app, "--clusters");
  return TClusterFields{.Clusters = GivenText(app, "--clusters", options.Clusters),
                        .PerCluster = GivenText(app, "--per-cluster", options.PerCluster),
                        .MaxSearched = overPerCluster
                                           ? GivenText(app, "--max-per-cluster", options.MaxPerCluster)
                                           : GivenText(app, "--max-clusters", options.MaxClusters),
                        .Model = ClusterModelNamed(options.Model),
                        .Icc = GivenText(app, "--icc", options.Icc),
                        .ClusterSd = GivenText(app, "--cluster-sd", options.ClusterSd),
                        .DesignEffect = GivenText(app, "--design-effect", options.DesignEffect),
                        .LotClusters = GivenText(app, "--lot-clusters", options.LotClusters)};
}

std::optional<TCurtailFields> CurtailFieldsOf(const TDesignOptions& options) {
  if (!CurtailGiven(options)) return std::nullopt;
  // Full is the fallback for any other word; the IsMember check in AddCurtailOptions leaves only
  // "full" to reach it.
  const TCurtailment curtailment = options.Curtail == "above"   ? TCurtailment::Above
                                   : options.Curtail == "below" ? TCurtailment::Below
                                                                : TCurtailment::Full;
  return TCurtailFields{
      .Curtailment = curtailment,
      .Check = options.CurtailCheck == "cluster" ? TCurtailCheck::Cluster : TCurtailCheck::Person};
}

TRiskRule RiskRuleOf(const TDesignOptions& options) {
  return options.Risk == "exact" ? TRiskRule::Exact : TRiskRule::WholePercent;
}

bool HasAnyOption(const std::vector<std::string>& args, const std::vector<std::string>& names) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& arg) {
    // Without a '=', find gives npos and substr keeps the whole argument; "--icc=0.1" is cut to
    // "--icc". Names are then compared whole, so an abbreviation does not match.
    const std::string name = arg.substr(0, arg.find('='));
    return std::find(names.begin(), names.end(), name) != names.end();
  });
}

}  // namespace lqas
