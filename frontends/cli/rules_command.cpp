// SPDX-License-Identifier: MIT
#include "cli/rules_command.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/decision_rules.h"
#include "calc/hypergeometric_risks.h"
#include "calc/sampling_plan.h"
#include "cli/command_support.h"
#include "input/whole_number_text.h"
#include "report/design_rule_report.h"
#include "report/rule_report.h"
#include "requests/cluster_fields.h"
#include "requests/design_rule_grid.h"
#include "requests/field_ranges.h"
#include "requests/request_checks.h"
#include "requests/request_defaults.h"
#include "requests/unread_fields.h"

namespace lqas {

namespace {

// The first fault of the default grid with these sizes and targets: the
// options are checked as the request will be.
std::optional<TFieldFault> GridFault(std::int32_t firstSize, std::int32_t lastSize, std::int32_t firstTarget,
                                     std::int32_t lastTarget, std::int32_t targetStep) {
  // A copy, so the shared default stays as it is. Fields that are not passed in, such as the gap,
  // keep their default values during the check.
  TRuleTableRequest request = kDefaultRuleGrid;
  request.FirstSampleSize = firstSize;
  request.LastSampleSize = lastSize;
  request.FirstTarget = firstTarget;
  request.LastTarget = lastTarget;
  request.TargetStep = targetStep;
  return CheckRuleGridRequest(request);
}

// A fault at some other field gives false, so each validator refuses only for the fields it reads
// itself. What it passes over can still be reported when RunRules calculates the grid.
bool FaultAt(const std::optional<TFieldFault>& fault, TInputField first, TInputField last) {
  return fault && (fault->Field == first || fault->Field == last);
}

// Sample sizes as the grid's check takes them; a text that is no number
// is left for the check to refuse.
std::optional<TWholeRange> ParseSizes(const std::string& text) {
  const auto [first, last] = WholeRangeOrUnread(text);
  const TRuleTableRequest& grid = kDefaultRuleGrid;
  // The default targets fill the rest of the grid, so the answer depends on the sizes alone.
  if (FaultAt(GridFault(first, last, grid.FirstTarget, grid.LastTarget, grid.TargetStep),
              TInputField::FirstSampleSize, TInputField::LastSampleSize))
    return std::nullopt;
  return TWholeRange{first, last};
}

// Hundredths of a percent, so that two decimals fit whole numbers: "80:95:2.5" gives 8000, 9500
// and 250.
struct TTargets {
  std::int32_t From, To, Step;
};

// "FROM:TO:STEP" in percent, at most two decimals; targets above 0 and at
// most 99, as an upper standard may be, and a step of at least 0.01. The
// targets, or what is wrong with the text.
std::variant<TTargets, std::string> ReadTargets(const std::string& text) {
  // For "80:95:5" the colons are at 2 and 5, which cuts the text into "80", "95" and "5". With no
  // colon second is npos as well, so the one test below covers both a missing first and a missing
  // second colon. A third colon would stay in the step's text.
  const auto first = text.find(':');
  const auto second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) return "must be FROM:TO:STEP in percent";
  const auto from = ParseHundredths(text.substr(0, first));
  const auto to = ParseHundredths(text.substr(first + 1, second - first - 1));
  const std::string stepText = text.substr(second + 1);
  const auto step = ParseHundredths(stepText);
  // The step is tested before the ends because the grid check below dereferences it, and because
  // its message can then quote the step as typed.
  if (!step || !WithinRange(TInputField::TargetStep, *step))
    return "the step " + stepText + " must be 0.01 to 100 percent with at most two decimals";
  const TRuleTableRequest& grid = kDefaultRuleGrid;
  // Both ends are tested for a value before they are dereferenced; the order of the conditions
  // matters. The default sample sizes fill the rest of the grid.
  if (!from || !to ||
      FaultAt(GridFault(grid.FirstSampleSize, grid.LastSampleSize, *from, *to, *step),
              TInputField::FirstTarget, TInputField::LastTarget))
    return "must be FROM:TO:STEP in percent, targets above 0 and at most " +
           std::to_string(kMaxStandardPercent) + ", FROM not above TO";
  return TTargets{*from, *to, *step};
}

// CLI11 takes an empty string as acceptance and any other as the error text. The message is
// captured by value because the validator outlives this call, and valid is a plain function
// pointer, so only lambdas without captures can be passed.
CLI::Validator Checked(bool (*valid)(const std::string&), const std::string& message,
                       const std::string& name) {
  return CLI::Validator(
      [valid, message](const std::string& text) { return valid(text) ? std::string() : message; }, name);
}

}  // namespace

// The validators parse a text only to judge it and drop the value; RunRules parses the same text
// again and uses the result untested. A check and its later reading must therefore use the same
// function. Defaults already in options do not pass through the checks, so they have to be texts
// that parse too.
void DefineRulesOptions(CLI::App& app, TRulesOptions& options) {
  const std::string sizes = std::to_string(kMinAnySampleSize) + " to " + std::to_string(kMaxSampleSize);
  app.add_option("--n", options.SampleSizes,
                 "Sample size N or range A-B, " + sizes + " (default " +
                     std::string(kDefaultRuleGridSampleSizesText) + ")")
      ->check(Checked([](const std::string& t) { return ParseSizes(t).has_value(); },
                      "must be a sample size or a range A-B within " + std::to_string(kMinAnySampleSize) +
                          " to " + std::to_string(kMaxSampleSize),
                      ""))
      ->type_name("N|A-B");
  app.add_option("--targets", options.Targets,
                 "Coverage targets in percent FROM:TO:STEP (default " +
                     std::string(kDefaultRuleGridTargetsText) + ")")
      ->check(CLI::Validator(
          [](const std::string& t) {
            // ReadTargets words its own problem, so the message can say whether the form, the step
            // or the ends are wrong, which Checked with its one fixed message could not.
            const auto targets = ReadTargets(t);
            const auto* problem = std::get_if<std::string>(&targets);
            return problem ? *problem : std::string();
          },
          ""))
      ->type_name("FROM:TO:STEP");
  app.add_option("--gap", options.Gap,
                 "Points from the target down to the lower standard (default " +
                     std::string(kDefaultRuleGridGapText) + ")")
      ->check(Checked(
          [](const std::string& t) {
            // A text that does not parse and a number out of range are refused alike, with the
            // same message.
            const auto gap = ParseHundredths(t);
            return gap && WithinRange(TInputField::Gap, *gap);
          },
          "must be 0 to 100 with at most two decimals", ""))
      ->type_name("G");
  AddErrorLevelOptions(app, options.UpperError, options.LowerError);
  AddPopulationOption(app, options.Population);
  AddRuleOption(app, options.Rule);
  AddFormatOption(app, options.Format, {"table", "csv"});
  AddRiskOption(app, options.Risk);
  AddClusterOptions(app, options.Cluster);
  // No check is attached here: the text goes unread to ReadDesignRuleGrid, whose fault
  // RunDesignRules reports.
  app.add_option("--clusters", options.Clusters,
                 "With --per-cluster: the rows are K or A-B clusters (default " +
                     std::string(kDefaultRuleGridClustersText) + ")")
      ->type_name("K|A-B");
  // Rows are sample sizes or clusters, never both.
  app.get_option("--n")->excludes(app.get_option("--per-cluster"));
  // get_option throws for an unknown name, so these two lines must stay after the calls that add
  // the options.
  app.get_option("--clusters")->needs(app.get_option("--per-cluster"));
}

namespace {

// The grid under a cluster design or the exact risk rule: the design read
// and checked by the core, each fault a usage error naming its option.
int RunDesignRules(const TRulesOptions& options, const TRuleTableRequest& grid, const std::string& program,
                   std::ostream& out, std::ostream& err) {
  // Stays empty when only the exact risk rule was asked for; the grid is then read without a
  // cluster design.
  std::optional<TClusterFields> fields;
  if (ClusterOptionsGiven(options.Cluster)) {
    fields = ClusterFieldsOf(options.Cluster);
    // The cluster range is kept beside options.Cluster, not in it, so it is added by hand.
    fields->Clusters = options.Clusters;
  }
  auto read = ReadDesignRuleGrid(grid, fields, RiskRule(options.Risk));
  if (const TFieldFault* fault = FieldFaultOf(read)) return ReportFault(*fault, program, err);
  // Refers into read, which must live until the output is formatted.
  const TDesignRuleTableRequest& request = std::get<TDesignRuleTableRequest>(read);
  // Calculating can fail after the reading has succeeded, so the fault is looked for a second time
  // before the cells are taken.
  auto cells = CalculateDesignRuleGrid(request);
  if (const TFieldFault* fault = FieldFaultOf(cells)) return ReportFault(*fault, program, err);
  const auto& rules = std::get<std::vector<TDesignRuleCell>>(cells);
  return Write(
      out, err, program,
      options.Format == "csv" ? FormatDesignRuleCsv(request, rules) : FormatDesignRuleTable(request, rules));
}

}  // namespace

int RunRules(const TRulesOptions& options, const std::string& program, std::ostream& out, std::ostream& err) {
  // Sizes, targets and gap are taken without a test, which holds only once the validators of
  // DefineRulesOptions have accepted the texts. A caller that fills TRulesOptions itself must
  // supply texts that parse.
  const TWholeRange sizes = *ParseSizes(options.SampleSizes);
  const TTargets targets = std::get<TTargets>(ReadTargets(options.Targets));
  TRuleTableRequest request{
      .FirstSampleSize = sizes.First,
      .LastSampleSize = sizes.Last,
      .FirstTarget = targets.From,
      .LastTarget = targets.To,
      .TargetStep = targets.Step,
      .Gap = *ParseHundredths(options.Gap),
      .UpperErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.UpperError)),
      .LowerErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.LowerError)),
      .Convention = RuleConvention(options.Rule)};
  if (!options.Population.empty()) request.PopulationSize = CheckedWholeNumber(options.Population);
  // Branches only once the request is complete, population included, because the design grid is
  // built from this same request.
  if (ClusterOptionsGiven(options.Cluster) || RiskRule(options.Risk) == TRiskRule::Exact)
    return RunDesignRules(options, request, program, out, err);
  auto grid = CalculateRuleGrid(request);
  if (const TFieldFault* fault = FieldFaultOf(grid)) return ReportFault(*fault, program, err);
  const std::vector<TRuleCell>& cells = std::get<std::vector<TRuleCell>>(grid);
  // The CSV is made from the cells alone; the table also needs the request.
  return Write(out, err, program,
               options.Format == "csv" ? FormatRuleCsv(cells) : FormatRuleTable(request, cells));
}

}  // namespace lqas
