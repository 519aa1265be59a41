// SPDX-License-Identifier: MIT
#include "cli/oc_command.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/hypergeometric_risks.h"
#include "calc/sampling_plan.h"
#include "cli/command_support.h"
#include "report/oc_report.h"
#include "requests/oc_calculation.h"
#include "requests/request_checks.h"

namespace lqas {

void DefineOcOptions(CLI::App& app, TOcOptions& options) {
  app.add_option("--n", options.SampleSize, "Sample size")
      ->required()
      ->check(WholeNumberBetween(kMinAnySampleSize, kMaxSampleSize))
      ->type_name("N");
  app.add_option("--d", options.DecisionRule, "Decision rule: above when more than d are positive")
      ->required()
      ->check(WholeNumberBetween(0, kMaxSampleSize))
      ->type_name("D");
  AddPopulationOption(app, options.Population);
  CLI::Option* lower =
      app.add_option("--lower", options.LowerText, "Lower standard in percent, for the plan's risks")
          ->type_name("TEXT");
  CLI::Option* upper =
      app.add_option("--upper", options.UpperText, "Upper standard in percent")->type_name("TEXT");
  lower->needs(upper);
  upper->needs(lower);
  app.add_option(
         "--step", options.Step,
         "Step between levels in percent, 0.01 to 100 (default " + std::string(kDefaultCurveStepText) + ")")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return ParseHundredths(text).value_or(0) > 0 ? std::string()
                                                         : "must be 0.01 to 100 with at most two decimals";
          },
          ""))
      ->type_name("S");
  AddFormatOption(app, options.Format, {"table", "csv"});
}

int RunOc(const TOcOptions& options, const std::string& program, std::ostream& out, std::ostream& err) {
  TOcRequest request{.SampleSize = static_cast<std::int32_t>(CheckedWholeNumber(options.SampleSize)),
                     .DecisionRule = static_cast<std::int32_t>(CheckedWholeNumber(options.DecisionRule)),
                     .StepHundredths = *ParseHundredths(options.Step)};
  if (!options.Population.empty()) request.PopulationSize = CheckedWholeNumber(options.Population);
  if (!options.LowerText.empty() || !options.UpperText.empty()) {
    request.LowerStandard = options.LowerText;
    request.UpperStandard = options.UpperText;
  }
  const TStandardTexts texts{program, options.LowerText, options.UpperText};
  if (const auto fault = CheckOcRequest(request)) return ReportFault(*fault, program, err, texts);
  const TOcCalculationResult result = CalculateOperatingCharacteristic(request);
  if (ReportedRejection(result, err, texts)) return kRejectedInput;
  const auto& calculation = std::get<TOcCalculation>(result);
  const TOcHeading heading{.SampleSize = request.SampleSize,
                           .DecisionRule = request.DecisionRule,
                           .PopulationSize = request.PopulationSize,
                           .Risks = calculation.Risks};
  return Write(
      out, err, program,
      options.Format == "csv" ? FormatOcCsv(calculation.Points) : FormatOcTable(heading, calculation.Points));
}

}  // namespace lqas
