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
#include "report/rule_report.h"
#include "requests/request_checks.h"

namespace lqas {

namespace {

struct TSizeRange {
  std::int32_t First, Last;
};

// "19" or "12-30", sample sizes from 1 to 99, the first not above the last.
std::optional<TSizeRange> ParseSizes(const std::string& text) {
  const auto dash = text.find('-');
  const auto first = ReadWholeNumberText(text.substr(0, dash));
  const auto last = dash == std::string::npos ? first : ReadWholeNumberText(text.substr(dash + 1));
  if (!first || !last || *first < kMinAnySampleSize || *last > kMaxSampleSize || *first > *last)
    return std::nullopt;
  return TSizeRange{static_cast<std::int32_t>(*first), static_cast<std::int32_t>(*last)};
}

struct TTargets {
  std::int32_t From, To, Step;
};

// "FROM:TO:STEP" in percent, at most two decimals; targets above 0 and at
// most 99, as an upper standard may be, and a step of at least 0.01. The
// targets, or what is wrong with the text.
std::variant<TTargets, std::string> ReadTargets(const std::string& text) {
  const auto first = text.find(':');
  const auto second = first == std::string::npos ? first : text.find(':', first + 1);
  if (second == std::string::npos) return "must be FROM:TO:STEP in percent";
  const auto from = ParseHundredths(text.substr(0, first));
  const auto to = ParseHundredths(text.substr(first + 1, second - first - 1));
  const std::string stepText = text.substr(second + 1);
  const auto step = ParseHundredths(stepText);
  if (!step || *step < kMinStepHundredths)
    return "the step " + stepText + " must be 0.01 to 100 percent with at most two decimals";
  if (!from || !to || *from < kMinTargetHundredths || *to > kMaxStandardPercent * 100 || *from > *to)
    return "must be FROM:TO:STEP in percent, targets above 0 and at most " +
           std::to_string(kMaxStandardPercent) + ", FROM not above TO";
  return TTargets{*from, *to, *step};
}

CLI::Validator Checked(bool (*valid)(const std::string&), const std::string& message,
                       const std::string& name) {
  return CLI::Validator(
      [valid, message](const std::string& text) { return valid(text) ? std::string() : message; }, name);
}

}  // namespace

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
            const auto targets = ReadTargets(t);
            const auto* problem = std::get_if<std::string>(&targets);
            return problem ? *problem : std::string();
          },
          ""))
      ->type_name("FROM:TO:STEP");
  app.add_option("--gap", options.Gap,
                 "Points from the target down to the lower standard (default " +
                     std::string(kDefaultRuleGridGapText) + ")")
      ->check(Checked([](const std::string& t) { return ParseHundredths(t).has_value(); },
                      "must be 0 to 100 with at most two decimals", ""))
      ->type_name("G");
  AddErrorLevelOptions(app, options.UpperError, options.LowerError);
  AddPopulationOption(app, options.Population);
  AddRuleOption(app, options.Rule);
  AddFormatOption(app, options.Format, {"table", "csv"});
}

int RunRules(const TRulesOptions& options, const std::string& program, std::ostream& out, std::ostream& err) {
  const TSizeRange sizes = *ParseSizes(options.SampleSizes);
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
  auto grid = CalculateRuleGrid(request);
  if (const auto* fault = std::get_if<TFieldFault>(&grid)) return ReportFault(*fault, program, err);
  const std::vector<TRuleCell>& cells = std::get<std::vector<TRuleCell>>(grid);
  return Write(out, err, program,
               options.Format == "csv" ? FormatRuleCsv(cells) : FormatRuleTable(request, cells));
}

}  // namespace lqas
